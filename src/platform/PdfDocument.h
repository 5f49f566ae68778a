// A printable document written as PDF or printed (BPrintJob): lines of text
// in three styles, lines in columns and views drawn as vector shapes at a
// given width, laid out top to bottom on pages of the size the user's locale
// uses (Letter where the measurement system is the US one, A4 elsewhere),
// with a new page where a block, or a group kept together, no longer fits.
// What the lines say and which views are drawn are the caller's; the file
// is written whole or not at all, as ViewExport.h says.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SupportDefs.h"

class BPrintJob;
class BView;
namespace BPrivate {
struct PdfBlock;
}

enum pdf_text_style { B_PDF_TITLE, B_PDF_HEADING, B_PDF_BODY };

class BPdfDocument {
public:
  // title: the document's title in the file's information (what viewers show).
  explicit BPdfDocument(const char* title);
  ~BPdfDocument();

  BPdfDocument(const BPdfDocument&) = delete;
  BPdfDocument& operator=(const BPdfDocument&) = delete;

  // One line of text; a line too long for the page is wrapped at spaces.
  void AddLine(const char* text, pdf_text_style style = B_PDF_BODY);
  // Empty space of one body line.
  void AddSpace();
  // What draw draws into view (a view outside any window, of the drawing's
  // size in pixels), as vector shapes widthMm millimetres wide, its height
  // in the view's proportions; title names the drawing.
  void AddView(BView* view, const std::function<void(BView*)>& draw, float widthMm,
               const char* title);
  // A drawing already written as SVG text, widthMm millimetres wide and
  // aspect (its height over its width) times as high; besideLines, if any,
  // stand in a column to its right (below it where the page leaves too
  // little room), each wrapped within it.
  void AddSvg(const std::string& svg, float widthMm, double aspect,
              const std::vector<std::string>& besideLines = {});
  // Body lines set in columns of equal width, filled top to bottom, the
  // first column first; each wrapped within its column.
  void AddLines(const std::vector<std::string>& lines, int32 columns);

  // What is added between BeginGroup and EndGroup stands on one page: a
  // group that does not fit below what the page already holds starts a new
  // page (one taller than a page runs on, block by block).
  void BeginGroup();
  void EndGroup();

  // "A4" or "Letter": the page size the document is laid out on.
  const char* PageSizeName() const;

  // Lays the blocks out and writes the file: B_OK, or the statuses and
  // error of WriteViewPng.
  status_t WriteTo(const char* path, std::string* error) const;

private:
  friend class BPrintJob;

  std::string fTitle;
  std::vector<BPrivate::PdfBlock> fBlocks;
};
