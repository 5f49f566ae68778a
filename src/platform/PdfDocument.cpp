#include "platform/PdfDocument.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include "platform/View.h"
#include "platform/ViewExport.h"
#include "platform/internal/files/WholeFile.h"

namespace BPrivate {

// A line of text (svg empty) or a drawing (svg set, width in millimetres
// and height over width).
struct PdfBlock {
  std::string text;
  pdf_text_style style = B_PDF_BODY;
  std::string svg;
  double widthMm = 0;
  double aspect = 0;
};

}  // namespace BPrivate

using BPrivate::PdfBlock;
using BPrivate::WriteWholeFile;

namespace {

constexpr int kResolution = 1200;  // dots per inch of the layout
constexpr double kMarginMm = 20;

double Dots(double mm)
{
  return mm * kResolution / 25.4;
}

QPageSize::PageSizeId LocalePageSize()
{
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4;
}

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

}  // namespace

BPdfDocument::BPdfDocument(const char* title) : fTitle(title != nullptr ? title : "") {}

BPdfDocument::~BPdfDocument() = default;

void BPdfDocument::AddLine(const char* text, pdf_text_style style)
{
  PdfBlock block;
  block.text = text != nullptr ? text : "";
  block.style = style;
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::AddSpace()
{
  AddLine("", B_PDF_BODY);
}

void BPdfDocument::AddView(BView* view, const std::function<void(BView*)>& draw, float widthMm,
                           const char* title)
{
  if (view == nullptr || widthMm <= 0)
    return;
  BVectorCapture capture(view, title);
  draw(view);
  PdfBlock block;
  block.svg = capture.TakeSvg();
  block.widthMm = widthMm;
  block.aspect = (view->Bounds().Height() + 1) / (view->Bounds().Width() + 1);
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::AddSvg(const std::string& svg, float widthMm, double aspect)
{
  if (svg.empty() || widthMm <= 0 || !(aspect > 0))
    return;
  PdfBlock block;
  block.svg = svg;
  block.widthMm = widthMm;
  block.aspect = aspect;
  fBlocks.push_back(std::move(block));
}

const char* BPdfDocument::PageSizeName() const
{
  return LocalePageSize() == QPageSize::Letter ? "Letter" : "A4";
}

// Text goes where the cursor is, wrapped within the margins; a block that
// does not fit below the cursor starts a new page, unless the page is still
// empty (a drawing taller than a page is drawn over its foot instead).
status_t BPdfDocument::WriteTo(const char* path, std::string* error) const
{
  if (path == nullptr)
    return B_BAD_VALUE;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(LocalePageSize()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(QString::fromStdString(fTitle));
    writer.setCreator(QStringLiteral("Tarvex"));
    QPainter painter;
    if (!painter.begin(&writer)) {
      if (error != nullptr)
        *error = "the PDF could not be started";
      return B_ERROR;
    }
    const QRectF page = writer.pageLayout().fullRectPixels(kResolution);
    const double left = Dots(kMarginMm);
    const double top = Dots(kMarginMm);
    const double width = page.width() - 2 * Dots(kMarginMm);
    const double bottom = page.height() - Dots(kMarginMm);
    double y = top;
    for (const PdfBlock& block : fBlocks) {
      QRectF area;
      if (block.svg.empty()) {
        painter.setFont(StyleFont(block.style));
        const QString text = QString::fromStdString(block.text);
        const QRectF measured = painter.boundingRect(
            QRectF(0, 0, width, page.height()), Qt::TextWordWrap | Qt::AlignLeft,
            text.isEmpty() ? QStringLiteral(" ") : text);
        area = QRectF(left, y, width, measured.height());
      } else {
        const double w = Dots(block.widthMm);
        area = QRectF(left, y, w, w * block.aspect);
      }
      if (area.bottom() > bottom && y > top) {
        writer.newPage();
        y = top;
        area.moveTop(y);
      }
      if (block.svg.empty()) {
        painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft,
                         QString::fromStdString(block.text));
      } else {
        QSvgRenderer renderer(QByteArray(block.svg.data(), static_cast<qsizetype>(block.svg.size())));
        renderer.render(&painter, area);
      }
      y = area.bottom() + (block.style == B_PDF_BODY ? 0 : Dots(2));
    }
    painter.end();
  }
  return WriteWholeFile(path, bytes.constData(), static_cast<size_t>(bytes.size()), error);
}
