// File > Save report as PDF… in-process under the offscreen platform: the
// panel proposes the report's name, and the PDF's text (as poppler's
// pdftotext reads it) holds the report's title, the date of
// SOURCE_DATE_EPOCH, the model, the fit's source and range, the inputs and
// Kt as the main window shows them; with both fatigue windows showing a
// result, their inputs and every line they show, in the user's language
// (the German and French runs are processes of their own: see
// CMakeLists.txt).
#include <QFileDialog>
#include <QLineEdit>

#include "ReportFixture.h"

using namespace kit_testing;
using namespace export_testing;
using namespace report_testing;

namespace {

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
    {"fr", "Rapport de calcul Tarvex", "Facteur effectif d'entaille Kf en fatigue",
     "Coefficient de sécurité n", "Critère choisi : DE-Goodman",
     "Source : sensibilité à l'entaille de Neuber, d'après Shigley"},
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
  // The file's own creation date is SOURCE_DATE_EPOCH's too, so that the
  // same report gives the same bytes.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("/CreationDate (D:20240501000000Z)"));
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

  OpenReferenceSection();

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
