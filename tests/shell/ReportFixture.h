// The report tests' fixtures: the real main window with SOURCE_DATE_EPOCH
// fixed (so that the date repeats) and a folder to write into, the PDF's
// text as poppler's pdftotext reads it, and the reference section (a
// shoulder in bending with both fatigue windows calculated from an opened
// file). What to check is the tests'.
#pragma once

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "ExportTesting.h"
#include "ToolRun.h"
#include "RealWindowFixture.h"
#include "model/CalculationFile.h"
#include "model/NotchModels.h"
#include "model/SafetyFactorLines.h"
#include "shell/CalculationJson.h"
#include "shell/Messages.h"
#include "shell/NotchLayout.h"
#include "shell/QuitQuestion.h"
#include "shell/SafetyLayout.h"

namespace report_testing {

using namespace kit_testing;

class ReportTest : public RealWindowFixture {
protected:
  void SetUp() override
  {
    setenv("SOURCE_DATE_EPOCH", "1714521600", 1);  // 2024-05-01 00:00 UTC
    RealWindowFixture::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  // The PDF's text in reading order, or "" when pdftotext fails; of the
  // pages from first to last when given (1 is the first page).
  static QString PdfText(const QString& path, int first = 0, int last = 0)
  {
    QStringList arguments = {QStringLiteral("-layout")};
    if (first > 0)
      arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                << QString::number(last);
    arguments << path << QStringLiteral("-");
    std::vector<std::string> words;
    for (const QString& argument : arguments)
      words.push_back(argument.toStdString());
    const std::optional<std::string> text = tool_run::RunTool("pdftotext", words);
    return text ? QString::fromStdString(*text) : QString();
  }

  QTemporaryDir folder;
};

// The PDF's text with every run of white space one space, as the lines are
// compared: pdftotext's layout spaces words as they stand on the page; and
// in compatibility form, since it reads the font's ligatures (fi, fl) as
// their own characters.
inline QString Spaced(const QString& text)
{
  return text.normalized(QString::NormalizationForm_KC).simplified();
}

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

  // The reference shaft, a shoulder in bending, opened from a file with both
  // fatigue windows open; returns once every window shows its result, with
  // notch and safety set to the fatigue windows.
  void OpenReferenceSection()
  {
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
  }

  BWindow* notch = nullptr;
  BWindow* safety = nullptr;
};

}  // namespace report_testing
