// The one page-drawing path of the kit's documents: the blocks a
// BPdfDocument holds laid out top to bottom on the pages of any paged
// device, the PDF writer's or a printer's, so that a printed report and a
// saved one are the same pages. What the blocks say is the document's
// caller's; where the pages go (a file, a printer) is the device's.
// Kit-internal (BPrivate).
#pragma once

#include <string>
#include <vector>

#include "platform/PdfDocument.h"

class QByteArray;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace BPrivate {

enum class PdfBlockKind {
  kText,        // one line of text, wrapped at spaces within the margins
  kLines,       // lines set in columns, each wrapped within its column
  kDrawing,     // an SVG drawing, with lines beside it when there are any
  kGroupStart,  // what follows up to kGroupEnd stands on one page
  kGroupEnd,
};

struct PdfBlock {
  PdfBlockKind kind = PdfBlockKind::kText;
  std::string text;
  pdf_text_style style = B_PDF_BODY;
  std::vector<std::string> lines;  // kLines, or those beside a drawing
  int columns = 1;
  std::string svg;
  double widthMm = 0;
  double aspect = 0;  // height over width
};

// The margin kept on every side of the paper.
constexpr double kPageMarginMm = 15;

// Draws blocks on painter, begun on device, from its first page on: a
// block, or a group, that does not fit below what is already on the page
// starts a new page, unless the page is still empty (what is taller than a
// page then runs over its foot). Coordinates are the paper's: the device
// must draw from the paper's corner (no margins of its own).
void PaintPages(const std::vector<PdfBlock>& blocks, QPagedPaintDevice& device,
                QPainter& painter);

// blocks drawn as a PDF on paper of page's size and orientation, into bytes;
// false (error says why) when the PDF could not be started.
bool PdfBytes(const std::vector<PdfBlock>& blocks, const std::string& title,
              const QPageLayout& page, QByteArray* bytes, std::string* error);

}  // namespace BPrivate
