#include "platform/internal/print/PageLayout.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace BPrivate {

namespace {

// Between columns, and between a drawing and the lines beside it.
constexpr double kColumnGapMm = 6;
// Below a title or a heading, before what it heads.
constexpr double kHeadingGapMm = 2;
// Lines beside a drawing need this much width; with less they go below it.
constexpr double kNarrowestColumnMm = 40;

constexpr int kPdfResolution = 1200;  // dots per inch of a PDF's layout

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft;

// The printable area of the paper in device pixels.
struct PageFrame {
  double dpi = 0;
  double left = 0;
  double top = 0;
  double width = 0;
  double bottom = 0;

  double Dots(double mm) const { return mm * dpi / 25.4; }
};

QFont StyleFont(pdf_text_style style)
{
  QFont font = QGuiApplication::font();
  switch (style) {
    case B_PDF_TITLE:
      font.setPointSizeF(16);
      font.setBold(true);
      break;
    case B_PDF_HEADING:
      font.setPointSizeF(12);
      font.setBold(true);
      break;
    case B_PDF_BODY:
      font.setPointSizeF(10);
      break;
  }
  return font;
}

// The height of text wrapped within width, drawn at (x, y) when paint is
// set; an empty text is a blank line.
double PlaceText(QPainter& painter, const std::string& text, double x, double y, double width,
                 bool paint)
{
  const QString shown = QString::fromStdString(text);
  const QRectF measured = painter.boundingRect(QRectF(0, 0, width, 1e7), kTextFlags,
                                               shown.isEmpty() ? QStringLiteral(" ") : shown);
  if (paint && !shown.isEmpty())
    painter.drawText(QRectF(x, y, width, measured.height()), kTextFlags, shown);
  return measured.height();
}

// lines in columns of width each, filled top to bottom, the first column
// first: their height is the tallest column's.
double PlaceColumns(QPainter& painter, const std::vector<std::string>& lines, int columns,
                    const PageFrame& frame, double x, double y, double width, bool paint)
{
  painter.setFont(StyleFont(B_PDF_BODY));
  const size_t count = static_cast<size_t>(std::max(columns, 1));
  const double gap = frame.Dots(kColumnGapMm);
  const double columnWidth = (width - gap * static_cast<double>(count - 1)) / static_cast<double>(count);
  const size_t rows = (lines.size() + count - 1) / count;
  double tallest = 0;
  for (size_t column = 0; column < count; column++) {
    const double columnX = x + static_cast<double>(column) * (columnWidth + gap);
    double height = 0;
    for (size_t row = 0; row < rows; row++) {
      const size_t index = column * rows + row;
      if (index >= lines.size())
        break;
      height += PlaceText(painter, lines[index], columnX, y + height, columnWidth, paint);
    }
    tallest = std::max(tallest, height);
  }
  return tallest;
}

// The block's height at the cursor y; drawn there when paint is set.
double PlaceBlock(QPainter& painter, const PdfBlock& block, const PageFrame& frame, double y,
                  bool paint)
{
  switch (block.kind) {
    case PdfBlockKind::kText:
      painter.setFont(StyleFont(block.style));
      return PlaceText(painter, block.text, frame.left, y, frame.width, paint);
    case PdfBlockKind::kLines:
      return PlaceColumns(painter, block.lines, block.columns, frame, frame.left, y, frame.width,
                          paint);
    case PdfBlockKind::kDrawing: {
      const double width = std::min(frame.Dots(block.widthMm), frame.width);
      const QRectF area(frame.left, y, width, width * block.aspect);
      if (paint) {
        QSvgRenderer renderer(
            QByteArray(block.svg.data(), static_cast<qsizetype>(block.svg.size())));
        renderer.render(&painter, area);
      }
      if (block.lines.empty())
        return area.height();
      const double gap = frame.Dots(kColumnGapMm);
      const double besideWidth = frame.width - width - gap;
      if (besideWidth < frame.Dots(kNarrowestColumnMm)) {
        return area.height() + PlaceColumns(painter, block.lines, 1, frame, frame.left,
                                            area.bottom(), frame.width, paint);
      }
      const double beside = PlaceColumns(painter, block.lines, 1, frame, area.right() + gap, y,
                                         besideWidth, paint);
      return std::max(area.height(), beside);
    }
    case PdfBlockKind::kGroupStart:
    case PdfBlockKind::kGroupEnd:
      return 0;
  }
  return 0;
}

double GapAfter(const PdfBlock& block, const PageFrame& frame)
{
  return block.kind == PdfBlockKind::kText && block.style != B_PDF_BODY
             ? frame.Dots(kHeadingGapMm)
             : 0;
}

// The height of the group that starts at blocks[start], up to its end.
double GroupHeight(QPainter& painter, const std::vector<PdfBlock>& blocks, size_t start,
                   const PageFrame& frame)
{
  double height = 0;
  double lastGap = 0;
  for (size_t i = start + 1; i < blocks.size() && blocks[i].kind != PdfBlockKind::kGroupEnd;
       i++) {
    lastGap = GapAfter(blocks[i], frame);
    height += PlaceBlock(painter, blocks[i], frame, 0, false) + lastGap;
  }
  return height - lastGap;
}

}  // namespace

void PaintPages(const std::vector<PdfBlock>& blocks, QPagedPaintDevice& device,
                QPainter& painter)
{
  PageFrame frame;
  frame.dpi = device.logicalDpiY();
  const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiY());
  frame.left = frame.Dots(kPageMarginMm);
  frame.top = frame.Dots(kPageMarginMm);
  frame.width = paper.width() - 2 * frame.Dots(kPageMarginMm);
  frame.bottom = paper.height() - frame.Dots(kPageMarginMm);

  double y = frame.top;
  for (size_t i = 0; i < blocks.size(); i++) {
    const PdfBlock& block = blocks[i];
    double height = 0;
    if (block.kind == PdfBlockKind::kGroupStart)
      height = GroupHeight(painter, blocks, i, frame);
    else if (block.kind != PdfBlockKind::kGroupEnd)
      height = PlaceBlock(painter, block, frame, y, false);
    if (y + height > frame.bottom && y > frame.top) {
      device.newPage();
      y = frame.top;
    }
    if (block.kind == PdfBlockKind::kGroupStart || block.kind == PdfBlockKind::kGroupEnd)
      continue;
    PlaceBlock(painter, block, frame, y, true);
    y += height + GapAfter(block, frame);
  }
}

namespace {

// With SOURCE_DATE_EPOCH set (the reproducible-builds convention: output
// that repeats byte for byte), the PDF's creation date is that moment and
// not the clock's. Qt writes it as "/CreationDate (D:YYYYMMDDHHmmSSZ)"; the
// fourteen digits are rewritten in place, so that every offset of the
// file's cross-reference table stays right.
void StampSourceDate(QByteArray& bytes)
{
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0')
    return;
  char* end = nullptr;
  const long long seconds = std::strtoll(epoch, &end, 10);
  if (end == nullptr || *end != '\0' || seconds < 0)
    return;
  const QByteArray stamp = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                               .toString(QStringLiteral("yyyyMMddHHmmss"))
                               .toLatin1();
  const QByteArray key("/CreationDate (D:");
  const qsizetype at = bytes.indexOf(key);
  if (stamp.size() != 14 || at < 0 || at + key.size() + 14 > bytes.size())
    return;
  const qsizetype digits = at + key.size();
  for (qsizetype i = digits; i < digits + 14; i++) {
    if (std::isdigit(static_cast<unsigned char>(bytes[i])) == 0)
      return;
  }
  bytes.replace(digits, 14, stamp);
}

}  // namespace

bool PdfBytes(const std::vector<PdfBlock>& blocks, const std::string& title,
              const QPageLayout& page, QByteArray* bytes, std::string* error)
{
  QBuffer buffer(bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPdfResolution);
  writer.setPageSize(page.pageSize());
  writer.setPageOrientation(page.orientation());
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  writer.setTitle(QString::fromStdString(title));
  writer.setCreator(QStringLiteral("Tarvex"));
  QPainter painter;
  if (!painter.begin(&writer)) {
    if (error != nullptr)
      *error = "the PDF could not be started";
    return false;
  }
  PaintPages(blocks, writer, painter);
  painter.end();
  buffer.close();
  StampSourceDate(*bytes);
  return true;
}

}  // namespace BPrivate
