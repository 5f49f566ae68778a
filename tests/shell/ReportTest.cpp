// File > Save report as PDF… in-process under the offscreen platform: the
// panel proposes the report's name, and the PDF's text (as poppler's
// pdftotext reads it) holds the report's title, the date of
// SOURCE_DATE_EPOCH, the model, the fit's source and range, the inputs and
// Kt as the main window shows them; with both fatigue windows showing a
// result, their inputs and every line they show, in the user's language
// (the German run is its own process: see CMakeLists.txt).
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <fstream>
#include <set>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "ExportTesting.h"
#include "RealWindowFixture.h"
#include "model/CalculationFile.h"
#include "model/NotchModels.h"
#include "model/SafetyFactorLines.h"
#include "shell/CalculationJson.h"
#include "shell/Messages.h"
#include "shell/NotchLayout.h"
#include "shell/QuitQuestion.h"
#include "shell/SafetyLayout.h"

using namespace kit_testing;
using namespace export_testing;

namespace {

class ReportTest : public RealWindowFixture {
protected:
  void SetUp() override
  {
    setenv("SOURCE_DATE_EPOCH", "1714521600", 1);  // 2024-05-01 00:00 UTC
    RealWindowFixture::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  // The PDF's text in reading order, or "" when pdftotext fails.
  static QString PdfText(const QString& path)
  {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
      return {};
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  QTemporaryDir folder;
};

// The PDF's text with every run of white space one space, as the lines are
// compared: pdftotext's layout spaces words as they stand on the page; and
// in compatibility form, since it reads the font's ligatures (fi, fl) as
// their own characters.
QString Spaced(const QString& text)
{
  return text.normalized(QString::NormalizationForm_KC).simplified();
}

// The language of the process's run and what its report says in it.
struct LanguageRow {
  const char* language;  // LANGUAGE as the run sets it
  const char* title;
  const char* notchHeading;
  const char* safetyHeading;
  const char* criterionLine;
  const char* notchSource;
};

constexpr LanguageRow kLanguageRows[] = {
    {"en", "Tarvex calculation report", "Fatigue notch factor Kf", "Safety factor n",
     "Chosen criterion: DE-Goodman", "Source: Neuber's notch sensitivity after Shigley"},
    {"de", "Tarvex-Berechnungsbericht", "Kerbwirkungszahl Kf bei Ermüdung", "Sicherheitsfaktor n",
     "Gewähltes Kriterium: GEH-Goodman", "Quelle: Kerbempfindlichkeit nach Neuber, nach Shigley"},
};

class ReportOfEveryWindowTest : public ReportTest {
protected:
  void TearDown() override
  {
    // The calculation opened is not asked about; only the application's end
    // quits the fatigue windows, so the test ends them by hand.
    SetQuitAsksMainWindow(false);
    auto& registry = BPrivate::WindowRegistry::Instance();
    for (BWindow* live : registry.LiveWindows()) {
      if (live != window)
        live->Quit();
    }
    EXPECT_TRUE(PumpUntil([&] { return registry.LiveWindows().size() <= 1; }));
    ReportTest::TearDown();
  }

  // The live window other than the main one that holds a view of that name.
  BWindow* WindowWith(const char* viewName) const
  {
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (live != window && live->FindView(viewName) != nullptr)
        return live;
    }
    return nullptr;
  }

  static QString LineOf(BWindow* owner, const char* name)
  {
    auto* label = qobject_cast<QLabel*>(WidgetOf(owner->FindView(name)));
    return label != nullptr ? label->text() : QString();
  }

  // A field's line as the report writes it: its label, then its text.
  static QString FieldLineOf(BWindow* owner, const char* name)
  {
    QWidget* field = WidgetOf(owner->FindView(name));
    auto* label = field->findChild<QLabel*>();
    auto* edit = field->findChild<QLineEdit*>();
    return (label != nullptr ? label->text() : QString()) + (edit != nullptr ? edit->text() : QString());
  }
};

TEST_F(ReportTest, TheReportHoldsTheInputsTheResultAndTheChart)
{
  Enter("0.1", "1.2");
  PressCalculate();
  window->PostMessage(MSG_SAVE_REPORT_PDF);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr) << "no save panel";
  const QString proposed = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
  EXPECT_EQ(proposed, QStringLiteral("report-shoulder-axial-Dd-1_2.pdf"));
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(AnswerSavePanel(path, 0));
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }, 20000));

  const QString text = PdfText(path);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
  for (const char* wanted :
       {"Tarvex calculation report", "Date: 2024-05-01", "Program: Tarvex 1.0.0",
        "Model: Circular Sect. - Force", "1.01 ≤ D/d ≤ 3.00", "r/d : 0.10", "D/d : 1.20",
        "Kt : 1.69", "Kt = 1.69 (r/d 0.1, D/d 1.2, axial force;"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
  }
}

// The reference shaft: a shoulder in bending, both fatigue windows open and
// calculated from an opened file; the report holds each window's part after
// the main one's, in menu order, with every input and line as shown.
TEST_F(ReportOfEveryWindowTest, EveryWindowsPartIsInTheReportInTheUsersLanguage)
{
  const char* language = std::getenv("LANGUAGE");
  const LanguageRow* row = nullptr;
  for (const LanguageRow& candidate : kLanguageRows) {
    if (language != nullptr && std::string(language) == candidate.language)
      row = &candidate;
  }
  ASSERT_NE(row, nullptr) << "no row for LANGUAGE=" << (language != nullptr ? language : "");

  Calculation calculation = DefaultCalculation(*FindNotchModel(NotchModels(), "shoulder-bending"));
  calculation.sections[0].texts = {"0.1", "1.2"};
  calculation.sections[1].open = true;
  calculation.sections[1].texts = {"30", "690", ""};
  calculation.sections[2].open = true;
  calculation.sections[2].texts = {"30", "690", "580", "20", "150", "0", "0", "120", ""};
  calculation.sections[2].choices = {"machined", "99", "goodman"};
  const std::string file = folder.filePath(QStringLiteral("shaft.tarvex")).toStdString();
  std::ofstream(file, std::ios::binary) << CalculationText(calculation);
  BMessage open(MSG_OPEN_CALCULATION_FILE);
  open.AddString("path", file);
  window->PostMessage(new BMessage(open));
  // The main window makes the fatigue windows while it opens the file; once
  // it is at rest they are whole, and their views may be looked up from here.
  SettleWindow(window);

  // Both windows show their results once their last lines hold numbers.
  BWindow* notch = nullptr;
  BWindow* safety = nullptr;
  const QRegularExpression digit(QStringLiteral("[0-9]"));
  ASSERT_TRUE(PumpUntil(
      [&] {
        notch = WindowWith(kNotchChartName);
        safety = WindowWith(kSafetyChartName);
        return notch != nullptr && safety != nullptr &&
               LineOf(notch, kNotchKfLineName).contains(digit) &&
               LineOf(safety, kSafetyLineNames[kSafetyLineCount - 1]).contains(digit);
      },
      20000));
  SettleWindow(notch);
  SettleWindow(safety);

  window->PostMessage(MSG_SAVE_REPORT_PDF);
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(AnswerSavePanel(path, 0));
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); }, 20000));
  const QString text = Spaced(PdfText(path));
  ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";

  std::vector<QString> wanted = {QString::fromUtf8(row->title), QStringLiteral("shaft.tarvex"),
                                 QString::fromUtf8(row->notchHeading),
                                 QString::fromUtf8(row->safetyHeading),
                                 QString::fromUtf8(row->criterionLine),
                                 QString::fromUtf8(row->notchSource)};
  for (const char* name : {kNotchDiameterFieldName, kNotchStrengthFieldName})
    wanted.push_back(FieldLineOf(notch, name));
  for (const char* name : {kNotchKtLineName, kNotchRadiusLineName, kNotchRootLineName,
                           kNotchSensitivityLineName, kNotchKfLineName})
    wanted.push_back(LineOf(notch, name));
  for (const char* name : kSafetyFieldNames)
    wanted.push_back(FieldLineOf(safety, name));
  for (const char* name : kSafetyLineNames)
    wanted.push_back(LineOf(safety, name));
  for (const QString& line : wanted) {
    EXPECT_FALSE(Spaced(line).isEmpty());
    EXPECT_TRUE(text.contains(Spaced(line))) << line.toStdString() << "\n" << text.toStdString();
  }
  // In menu order: the notch factor's part before the safety factor's.
  EXPECT_LT(text.indexOf(QString::fromUtf8(row->notchHeading)),
            text.indexOf(QString::fromUtf8(row->safetyHeading)));
}

}  // namespace
