#include "platform/PdfDocument.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>

#include "platform/View.h"
#include "platform/ViewExport.h"
#include "platform/internal/files/WholeFile.h"
#include "platform/internal/print/PageLayout.h"
#include "platform/internal/print/PageSize.h"

using BPrivate::PdfBlock;
using BPrivate::PdfBlockKind;
using BPrivate::WriteWholeFile;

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
  block.kind = PdfBlockKind::kDrawing;
  block.svg = capture.TakeSvg();
  block.widthMm = widthMm;
  block.aspect = (view->Bounds().Height() + 1) / (view->Bounds().Width() + 1);
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::AddSvg(const std::string& svg, float widthMm, double aspect,
                          const std::vector<std::string>& besideLines)
{
  if (svg.empty() || widthMm <= 0 || !(aspect > 0))
    return;
  PdfBlock block;
  block.kind = PdfBlockKind::kDrawing;
  block.svg = svg;
  block.widthMm = widthMm;
  block.aspect = aspect;
  block.lines = besideLines;
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::AddLines(const std::vector<std::string>& lines, int32 columns)
{
  if (lines.empty())
    return;
  PdfBlock block;
  block.kind = PdfBlockKind::kLines;
  block.lines = lines;
  block.columns = columns < 1 ? 1 : static_cast<int>(columns);
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::BeginGroup()
{
  PdfBlock block;
  block.kind = PdfBlockKind::kGroupStart;
  fBlocks.push_back(std::move(block));
}

void BPdfDocument::EndGroup()
{
  PdfBlock block;
  block.kind = PdfBlockKind::kGroupEnd;
  fBlocks.push_back(std::move(block));
}

const char* BPdfDocument::PageSizeName() const
{
  return BPrivate::LocalePageSize() == QPageSize::Letter ? "Letter" : "A4";
}

status_t BPdfDocument::WriteTo(const char* path, std::string* error) const
{
  if (path == nullptr)
    return B_BAD_VALUE;
  QByteArray bytes;
  const QPageLayout page(QPageSize(BPrivate::LocalePageSize()), QPageLayout::Portrait,
                         QMarginsF());
  if (!BPrivate::PdfBytes(fBlocks, fTitle, page, &bytes, error))
    return B_ERROR;
  return WriteWholeFile(path, bytes.constData(), static_cast<size_t>(bytes.size()), error);
}
