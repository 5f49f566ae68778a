#include "platform/ViewExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/View.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/surfaces/ViewSurface.h"
#include "platform/internal/files/WholeFile.h"

using namespace BPrivate;

namespace BPrivate {

struct VectorCapture {
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QSvgGenerator generator;
};

}  // namespace BPrivate

namespace {

status_t WriteWhole(const char* path, const QByteArray& bytes, std::string* error)
{
  return WriteWholeFile(path, bytes.constData(), static_cast<size_t>(bytes.size()), error);
}

// Qt writes the drawing's size in millimetres, which viewers round to whole
// pixels each their own way (211 px becomes 55.8271 mm, and 212 px again).
// The size in plain pixels, the viewBox's, reads back exactly.
QByteArray PixelSized(const QByteArray& svg, int width, int height)
{
  const QRegularExpression kSize(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  QString text = QString::fromUtf8(svg);
  text.replace(kSize, QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height));
  return text.toUtf8();
}

QByteArray Escaped(const std::string& name)
{
  return QString::fromUtf8(name.c_str()).toHtmlEscaped().toUtf8();
}

// The row of a group's mark on line, if it holds one: the generator writes
// each element on a line of its own, the mark as a path of one point on
// ViewSurface::kGroupMarkX.
std::optional<long> MarkRow(const QByteArray& line)
{
  static const QByteArray kMark =
      "d=\"M" + QByteArray::number(static_cast<long>(ViewSurface::kGroupMarkX)) + ",";
  const qsizetype at = line.indexOf(kMark);
  if (at < 0)
    return std::nullopt;
  qsizetype end = at + kMark.size();
  while (end < line.size() && (line[end] == '-' || std::isdigit(static_cast<unsigned char>(line[end]))))
    end++;
  bool ok = false;
  const long row = line.mid(at + kMark.size(), end - at - kMark.size()).toLong(&ok);
  return ok ? std::optional<long>(row) : std::nullopt;
}

// The generator writes a flat run of attribute groups, <g fill=...> to
// </g>. A mark stands inside one: it is replaced by the end of that group,
// the named group's start (or end) and the same attribute group opened
// again, so that every element keeps its attributes and the nesting stays
// whole.
QByteArray WithNamedGroups(const QByteArray& svg, const std::vector<std::string>& names)
{
  if (names.empty())
    return svg;
  QByteArray out;
  out.reserve(svg.size() + static_cast<qsizetype>(names.size()) * 64);
  QByteArray attributes;  // the attribute group open now, its tag whole
  bool inTag = false;     // its tag goes on over the next line
  bool named = false;
  for (const QByteArray& line : svg.split('\n')) {
    const std::optional<long> row = MarkRow(line);
    if (!row) {
      if (inTag) {
        attributes += '\n' + line;
        inTag = !line.contains('>');
      } else if (line.trimmed().startsWith("<g") && !line.contains("data-label=")) {
        attributes = line;
        inTag = !line.contains('>');
      }
      out += line;
      out += '\n';
      continue;
    }
    out += "</g>\n";
    if (named)
      out += "</g>\n";
    named = *row >= 0 && static_cast<size_t>(*row) < names.size();
    if (named)
      out += "<g data-label=\"" + Escaped(names[static_cast<size_t>(*row)]) + "\">\n";
    out += attributes;
    out += '\n';
  }
  if (out.endsWith('\n') && !svg.endsWith('\n'))
    out.chop(1);
  return out;
}

}  // namespace

status_t WriteViewPng(BView* view, const char* path, std::string* error)
{
  if (view == nullptr || path == nullptr)
    return B_BAD_VALUE;
  ViewSurface* surface = view->_Surface(true);
  surface->End();
  QImage image = surface->image;
  SurfaceBridge::ComposeOverlaySurfaces(view, QPointF(0, 0), image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    if (error != nullptr)
      *error = "the image could not be encoded";
    return B_ERROR;
  }
  return WriteWhole(path, bytes, error);
}

// The capture draws on the view's own surface with its painter, so every
// rule the surface follows (the half-pixel shift, the pens, the baseline of
// text) holds for the vector shapes too. The background is the view colour,
// as on a freshly cleared surface.
BVectorCapture::BVectorCapture(BView* view, const char* title)
    : fView(view), fCapture(std::make_unique<VectorCapture>())
{
  if (fView == nullptr)
    return;
  const int width = static_cast<int>(std::lround(fView->Bounds().Width())) + 1;
  const int height = static_cast<int>(std::lround(fView->Bounds().Height())) + 1;
  fCapture->generator.setOutputDevice(&fCapture->buffer);
  // At 96 dots per inch a pixel is one CSS pixel, so viewers show the
  // drawing at the size of the view on a screen of density 1.
  fCapture->generator.setResolution(96);
  fCapture->generator.setSize(QSize(width, height));
  fCapture->generator.setViewBox(QRect(0, 0, width, height));
  fCapture->generator.setTitle(
      QString::fromUtf8(title != nullptr && *title != '\0' ? title : fView->Name()));

  ViewSurface* surface = fView->_Surface(true);
  surface->End();
  surface->target = &fCapture->generator;
  surface->drawnPaths.clear();
  surface->groupNames.clear();
  surface->groupOpen = false;
  QPainter& painter = surface->Painter(QRectF(-0.5, -0.5, width, height));
  painter.fillRect(QRectF(-0.5, -0.5, width, height), ToQColor(fView->ViewColor()));
}

BVectorCapture::~BVectorCapture()
{
  if (fView != nullptr && fCapture) {
    ViewSurface* surface = fView->_Surface(false);
    if (surface != nullptr) {
      surface->End();
      surface->target = nullptr;
    }
  }
}

status_t BVectorCapture::WriteSvg(const char* path, std::string* error)
{
  if (fView == nullptr || !fCapture || path == nullptr)
    return B_BAD_VALUE;
  const std::string svg = TakeSvg();
  return WriteWholeFile(path, svg.data(), svg.size(), error);
}

std::string BVectorCapture::TakeSvg()
{
  if (fView == nullptr || !fCapture)
    return {};
  ViewSurface* surface = fView->_Surface(false);
  std::vector<std::string> names;
  if (surface != nullptr) {
    surface->MarkGroupEnd();
    surface->End();
    surface->target = nullptr;
    names = std::move(surface->groupNames);
    surface->groupNames.clear();
  }
  const int width = static_cast<int>(std::lround(fView->Bounds().Width())) + 1;
  const int height = static_cast<int>(std::lround(fView->Bounds().Height())) + 1;
  const QByteArray bytes = WithNamedGroups(PixelSized(fCapture->bytes, width, height), names);
  fCapture.reset();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
