// The report's pages: File > Print report… prints through the print
// dialog (into a PDF file, as Qt offers where no printer exists) the same
// pages as Save report as PDF…, and Cancel prints nothing; each part, its
// heading, lines and chart, stands on one page, the reference section's
// report on one or two pages of the locale's paper (A4, or Letter in the
// Letter run; see CMakeLists.txt), in every language's run; and its first
// page looks as when it was last looked at, within a tolerance that font
// hinting stays inside but a moved chart or a missing part does not.
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPrintDialog>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "PrintTesting.h"
#include "ReportFixture.h"
#include "ToolRun.h"
#include "platform/Locale.h"

using namespace kit_testing;
using namespace export_testing;
using namespace print_testing;
using namespace report_testing;

namespace {

// What pdfinfo says of the file: its page count and page size line.
struct PdfInfo {
  int pages = 0;
  QString pageSize;  // as "595 x 842 pts (A4)"
};

PdfInfo InfoOf(const QString& path)
{
  PdfInfo info;
  const std::optional<std::string> text = tool_run::RunTool("pdfinfo", {path.toStdString()});
  if (!text)
    return info;
  for (const QString& line : QString::fromStdString(*text).split('\n')) {
    if (line.startsWith(QLatin1String("Pages:")))
      info.pages = line.mid(6).trimmed().toInt();
    else if (line.startsWith(QLatin1String("Page size:")))
      info.pageSize = line.mid(10).trimmed();
  }
  return info;
}

// The paper the locale's report is on, as pdfinfo names it.
QString LocalePaper()
{
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
             ? QStringLiteral("(letter)")
             : QStringLiteral("(A4)");
}

class ReportPagesTest : public ReportOfEveryWindowTest {
protected:
  // The reference section's report saved through the save panel.
  QString SaveReport()
  {
    window->PostMessage(MSG_SAVE_REPORT_PDF);
    const QString path = folder.filePath(QStringLiteral("saved.pdf"));
    if (!AnswerSavePanel(path, 0) || !PumpUntil([&] { return QFile::exists(path); }, 20000))
      return {};
    return path;
  }
};

TEST_F(ReportTest, CancelledPrintDialogPrintsNothing)
{
  Enter("0.1", "1.2");
  PressCalculate();
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  window->PostMessage(MSG_PRINT_REPORT);
  ASSERT_TRUE(AnswerPrintDialog(path, false));
  // The window takes the next command once the dialog has given it back;
  // then a print accepted does print, so the first one really was answered.
  SettleWindow(window);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
  window->PostMessage(MSG_PRINT_REPORT);
  ASSERT_TRUE(AnswerPrintDialog(path));
  EXPECT_TRUE(PumpUntil([&] { return QFile::exists(path); }, 20000));
}

// Printed into a file, the report is the saved report's pages, page for
// page; with no printer, the dialog proposes the report's name.
TEST_F(ReportPagesTest, PrintedReportHasTheSavedReportsPages)
{
  OpenReferenceSection();
  const QString saved = SaveReport();
  ASSERT_FALSE(saved.isEmpty()) << "the report was not saved";

  window->PostMessage(MSG_PRINT_REPORT);
  QPrintDialog* dialog = WaitForPrintDialog();
  ASSERT_NE(dialog, nullptr) << "no print dialog";
  auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  if (printers->count() == 1) {
    ASSERT_NE(PrintFileField(dialog), nullptr);
    EXPECT_TRUE(PrintFileField(dialog)->text().endsWith(
        QStringLiteral("/report-shoulder-bending-Dd-1_2.pdf")))
        << PrintFileField(dialog)->text().toStdString();
  }
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  ASSERT_TRUE(AnswerPrintDialog(printed));
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(printed); }, 20000));
  SettleWindow(window);

  const PdfInfo savedInfo = InfoOf(saved);
  const PdfInfo printedInfo = InfoOf(printed);
  ASSERT_GT(savedInfo.pages, 0);
  EXPECT_EQ(printedInfo.pages, savedInfo.pages);
  EXPECT_EQ(printedInfo.pageSize, savedInfo.pageSize);
  for (int page = 1; page <= savedInfo.pages; page++) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QString text = PdfText(saved, page, page);
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_EQ(PdfText(printed, page, page), text);
  }
}

// The parts' headings; each part draws one chart.
constexpr const char* kPartHeadings[] = {"Stress concentration factor Kt",
                                         "Fatigue notch factor Kf", "Safety factor n"};

// pdftoppm's rendering of the PDF's page (1 is the first) at dpi, into
// stem.png; a null image when it fails.
QImage PageImage(const QString& pdf, int page, int dpi, const QString& stem)
{
  if (!tool_run::RunTool("pdftoppm", {"-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                                      std::to_string(page), "-singlefile", "-png",
                                      pdf.toStdString(), stem.toStdString()}))
    return {};
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// How many charts the page shows: at 20 dpi, bands of at least 20 rows
// (the smallest chart is some 55 rows tall there) of which each holds 30
// pixels or more of the charts' grey ground (216, 216, 216); a line of text
// has none of that grey, and the report sets no two charts side by side.
// Rows a curve or a grid line crosses whole may lack it: up to 3 of them
// do not end a band.
int ChartsOn(const QImage& page)
{
  int charts = 0;
  int band = 0;
  int gap = 0;
  for (int y = 0; y < page.height(); y++) {
    int ground = 0;
    for (int x = 0; x < page.width(); x++) {
      const QRgb c = page.pixel(x, y);
      if (std::abs(qRed(c) - 216) <= 8 && std::abs(qGreen(c) - 216) <= 8 &&
          std::abs(qBlue(c) - 216) <= 8)
        ground++;
    }
    if (ground >= 30) {
      band += gap + 1;
      gap = 0;
    } else if (band > 0 && ++gap > 3) {
      charts += band >= 20 ? 1 : 0;
      band = 0;
      gap = 0;
    }
  }
  return charts + (band >= 20 ? 1 : 0);
}

TEST_F(ReportPagesTest, EachPartStandsOnOnePageWithItsChart)
{
  OpenReferenceSection();
  const QString saved = SaveReport();
  ASSERT_FALSE(saved.isEmpty()) << "the report was not saved";
  const PdfInfo info = InfoOf(saved);
  EXPECT_TRUE(info.pageSize.endsWith(LocalePaper())) << info.pageSize.toStdString();
  EXPECT_GE(info.pages, 1);
  EXPECT_LE(info.pages, 2);

  // On each page as many charts as parts' headings: a heading cut from its
  // chart leaves one page a chart short and the next one a chart over.
  int headings = 0;
  for (int page = 1; page <= info.pages; page++) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QString text = Spaced(PdfText(saved, page, page));
    int onPage = 0;
    for (const char* key : kPartHeadings) {
      if (text.contains(Spaced(QString::fromUtf8(be_locale->GetString(key)))))
        onPage++;
    }
    const QImage image =
        PageImage(saved, page, 20, folder.filePath(QStringLiteral("page-%1").arg(page)));
    ASSERT_FALSE(image.isNull()) << "pdftoppm rendered nothing";
    EXPECT_EQ(ChartsOn(image), onPage) << text.toStdString();
    headings += onPage;
  }
  EXPECT_EQ(headings, static_cast<int>(std::size(kPartHeadings)));
}

// --- The first page as an image

// The page in blocks of 4 x 4 pixels, each its pixels' mean: at 30 dpi a
// block is 3.4 mm square, a line of text a row of grey blocks whose shade
// font hinting changes little, while a chart that moves or goes changes
// whole blocks.
QImage Blocks(const QImage& page)
{
  QImage blocks(page.width() / 4, page.height() / 4, QImage::Format_RGB32);
  for (int by = 0; by < blocks.height(); by++) {
    for (int bx = 0; bx < blocks.width(); bx++) {
      int red = 0, green = 0, blue = 0;
      for (int y = by * 4; y < by * 4 + 4; y++) {
        for (int x = bx * 4; x < bx * 4 + 4; x++) {
          const QRgb c = page.pixel(x, y);
          red += qRed(c);
          green += qGreen(c);
          blue += qBlue(c);
        }
      }
      blocks.setPixel(bx, by, qRgb(red / 16, green / 16, blue / 16));
    }
  }
  return blocks;
}

// How many pixels of two images of one size differ in a channel by more
// than fuzz (of 255): ImageMagick's "compare -metric AE -fuzz".
long DifferingPixels(const QImage& a, const QImage& b, int fuzz)
{
  long count = 0;
  for (int y = 0; y < a.height(); y++) {
    for (int x = 0; x < a.width(); x++) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      if (most > fuzz)
        count++;
    }
  }
  return count;
}

// The first page at 30 dpi (248 x 351 pixels on A4) in blocks (62 x 87);
// a block counts as changed when a channel of its mean differs by more than
// 32 of 255 (the charts' grey ground is 39 from white), the page when more
// than 100 blocks (1.9 %) do. Measured against this reference: the same
// PDF drawn by another renderer (poppler's cairo one, pdftocairo: other
// glyph shapes and line edges, harsher than any hinting) changes 70 blocks;
// the notch factor's chart moved 5 mm to the right, 161; the notch factor's
// part left out, 715; its text drawn without anti-aliasing, 125.
constexpr int kImageDpi = 30;
constexpr int kBlockFuzz = 32;
constexpr long kMostChangedBlocks = 100;

class ReportImageTest : public ReportPagesTest {};

TEST_F(ReportImageTest, FirstPageLooksAsWhenLastLookedAt)
{
  if (LocalePaper() != QLatin1String("(A4)") ||
      std::string(std::getenv("LANGUAGE") != nullptr ? std::getenv("LANGUAGE") : "") != "en")
    GTEST_SKIP() << "the reference is the English report on A4";
  OpenReferenceSection();
  const QString saved = SaveReport();
  ASSERT_FALSE(saved.isEmpty()) << "the report was not saved";
  const QImage page = PageImage(saved, 1, kImageDpi, folder.filePath(QStringLiteral("page")));
  ASSERT_FALSE(page.isNull()) << "pdftoppm rendered nothing";
  // Kept in the build folder, to be looked at, and to become the reference
  // when the report's look changes on purpose.
  page.save(QStringLiteral(TARVEX_REPORT_RENDERING));

  const QImage reference =
      QImage(QStringLiteral(TARVEX_REPORT_REFERENCE)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << "no reference " << TARVEX_REPORT_REFERENCE;
  ASSERT_EQ(page.size(), reference.size());
  const long changed = DifferingPixels(Blocks(page), Blocks(reference), kBlockFuzz);
  EXPECT_LE(changed, kMostChangedBlocks)
      << "the first page differs from " << TARVEX_REPORT_REFERENCE << " in " << changed
      << " blocks; this run's rendering is " << TARVEX_REPORT_RENDERING;
}

}  // namespace
