// File > Save report as PDF… in-process under the offscreen platform: the
// panel proposes the report's name, and the PDF's text (as poppler's
// pdftotext reads it) holds the report's title, the date of
// SOURCE_DATE_EPOCH, the model, the fit's source and range, the inputs and
// Kt as the main window shows them.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "ExportTesting.h"
#include "RealWindowFixture.h"
#include "shell/Messages.h"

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

}  // namespace
