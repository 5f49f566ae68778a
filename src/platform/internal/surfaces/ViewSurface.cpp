#include "platform/internal/surfaces/ViewSurface.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/internal/widgets/QtConvert.h"

namespace BPrivate {

namespace {

QPen LinePen(const QColor& color, double width)
{
  return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Device pixels that a logical length covers, counting a partly covered last
// pixel: 61 rows at 1.25 are 76.25 device rows, so 77. The tolerance keeps a
// product that float arithmetic puts a hair above a whole number (311 * 1.1)
// from gaining a pixel.
int CoveringPixels(int length, float scale)
{
  return static_cast<int>(std::ceil(static_cast<double>(length) * scale - 1e-4));
}

int WholePixels(int length, float scale)
{
  return static_cast<int>(std::floor(static_cast<double>(length) * scale + 1e-4));
}

// How far past its points a shape's pixels can reach, in logical pixels.
// A straight line's square cap reaches half the one-pixel pen along and
// across it, 0.71 along a diagonal; a mitred corner of a triangle reaches up
// to one pen width.
constexpr double kLineMargin = 1.0;
constexpr double kShapeMargin = 2.0;

bool SameGeometry(const QImage& a, const QImage& b)
{
  return a.size() == b.size() && a.format() == b.format()
         && a.devicePixelRatio() == b.devicePixelRatio();
}


}  // namespace

ViewSurface::ViewSurface(int width, int height, float scale)
    : image(CoveringPixels(width, scale), CoveringPixels(height, scale),
            QImage::Format_ARGB32_Premultiplied),
      fWholeRows(WholePixels(height, scale))
{
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  fScale = image.devicePixelRatio();
  fLineClip = {-2.0, -2.0, image.width() / fScale + 2.0, image.height() / fScale + 2.0};
  fDirty.Reset(image.width(), image.height());
  fDirty.AddAll();
}

void ViewSurface::_Mark(double left, double top, double right, double bottom, double margin)
{
  if (target != nullptr)
    return;
  // Device pixel = (logical + 0.5) * scale: the painter's half-pixel shift,
  // then the ratio. One device pixel more on each side takes in the
  // antialiased fringe and any rounding. The conversion to int cuts toward
  // zero: below zero that only moves an edge that is clipped to 0 anyway,
  // and the far edges add one pixel more to stand for the rounding up.
  const double scale = fScale;
  const auto device = [scale](double logical) { return (logical + 0.5) * scale; };
  fDirty.Add(static_cast<int>(device(left - margin)) - 1,
             static_cast<int>(device(top - margin)) - 1,
             static_cast<int>(device(right + margin)) + 2,
             static_cast<int>(device(bottom + margin)) + 2);
}

void ViewSurface::_CatchUp()
{
  if (fCatchUpFrom.isNull())
    return;
  // image is the frame published before, of the same geometry and not
  // shared: its pixels are overwritten where they lie.
  if (SameGeometry(image, fCatchUpFrom) && image.isDetached()
      && image.sizeInBytes() == fCatchUpFrom.sizeInBytes())
    std::copy(fCatchUpFrom.constBits(), fCatchUpFrom.constBits() + fCatchUpFrom.sizeInBytes(),
              image.bits());
  else
    image = fCatchUpFrom.copy();
  fCatchUpFrom = QImage();
}

QPainter& ViewSurface::_Begin()
{
  if (!fPainter) {
    if (target == nullptr)
      _CatchUp();
    fPainter = std::make_unique<QPainter>(target != nullptr ? target : &image);
    fPainter->setRenderHint(QPainter::Antialiasing, true);
    fPainter->setRenderHint(QPainter::TextAntialiasing, true);
    fPainter->translate(0.5, 0.5);
    fPenKind = PenKind::kNone;
    fPainterHasTextFont = false;
  }
  dirty = true;
  return *fPainter;
}

QPainter& ViewSurface::Painter(const QRectF& bounds)
{
  _FlushLines();
  fPenKind = PenKind::kNone;
  QPainter& painter = _Begin();
  _Mark(bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), kShapeMargin);
  return painter;
}

// The lines of a curve are short and follow each other, so they are marked
// a few at a time: while the box around the lines since the last mark stays
// within kLineBox logical pixels both ways, a line only widens it.
void ViewSurface::AddLine(const QLineF& line, rgb_color color, double width)
{
  if (!fPainter)
    _Begin();
  dirty = true;
  if (fPenKind != PenKind::kLine || !(color == fLineColor) || width != fPenWidth) {
    _UsePen(PenKind::kLine, ToQColor(color), width);
    fLineColor = color;
  }
  fLines.push_back(line);
  const double left = std::min(line.x1(), line.x2());
  const double right = std::max(line.x1(), line.x2());
  const double top = std::min(line.y1(), line.y2());
  const double bottom = std::max(line.y1(), line.y2());
  if (fLineBox.used) {
    const double boxLeft = std::min(fLineBox.left, left);
    const double boxTop = std::min(fLineBox.top, top);
    const double boxRight = std::max(fLineBox.right, right);
    const double boxBottom = std::max(fLineBox.bottom, bottom);
    if (boxRight - boxLeft <= kLineBox && boxBottom - boxTop <= kLineBox) {
      fLineBox = {boxLeft, boxTop, boxRight, boxBottom, true};
      return;
    }
    _MarkLineBox();
  }
  fLineBox = {left, top, right, bottom, true};
}

void ViewSurface::_MarkLineBox()
{
  if (!fLineBox.used)
    return;
  // The lines of one box share a pen (a new pen flushes them first); a wider
  // pen reaches further beyond its points.
  _Mark(fLineBox.left, fLineBox.top, fLineBox.right, fLineBox.bottom,
        kLineMargin + (fPenWidth - 1.0));
  fLineBox.used = false;
}

void ViewSurface::_UsePen(PenKind kind, const QColor& color, double width)
{
  if (kind == fPenKind && color == fPenColor && width == fPenWidth)
    return;
  _FlushLines();
  if (kind == PenKind::kLine)
    fPainter->setPen(LinePen(color, width));
  else
    fPainter->setPen(color);
  fPenKind = kind;
  fPenColor = color;
  fPenWidth = width;
}

const QFont& ViewSurface::TextFont(const BFont& font)
{
  if (!fHasTextFont || !(font == fTextFontOf)) {
    fTextFont = ToQFont(font);
    fTextFontOf = font;
    fHasTextFont = true;
    fPainterHasTextFont = false;
  }
  return fTextFont;
}

// A vector export is given the font with every text, as it always was: its
// generator starts a new group of SVG attributes on each font it is given,
// so each text keeps a group of its own there.
QPainter& ViewSurface::TextPainter(const BFont& font, const QColor& color, double x,
                                   double baseline, double advance)
{
  const QFont& qfont = TextFont(font);
  QPainter& painter = _Begin();
  // Glyphs stay within an em of the pen before and after the advance, two
  // ems above the baseline (accents over capitals) and one below it.
  const double em = qfont.pixelSize();
  _Mark(x - em, baseline - 2 * em, x + std::max(advance, 0.0) + em, baseline + em, 1.0);
  _FlushLines();
  _UsePen(PenKind::kText, color);
  if (!fPainterHasTextFont || target != nullptr) {
    painter.setFont(qfont);
    fPainterHasTextFont = true;
  }
  return painter;
}

void ViewSurface::_FlushLines()
{
  if (fLines.empty())
    return;
  _MarkLineBox();
  if (target != nullptr)
    _DrawLinesAsPath();
  else
    fPainter->drawLines(fLines.data(), static_cast<int>(fLines.size()));
  fLines.clear();
}

// A vector file holds the collected lines as one path: a line that starts
// where the one before it ended continues it (a curve is one subpath), any
// other starts a subpath of its own (the ticks). A path exactly like one
// drawn before in the same colour (a curve calculated again for the same
// D/d) would only cover itself, and is left out; the same points drawn
// with a wider pen are kept.
void ViewSurface::_DrawLinesAsPath()
{
  std::vector<double> key{static_cast<double>(fPenColor.rgba()), fPenWidth};
  key.reserve(fLines.size() * 4 + 1);
  QPainterPath path;
  for (size_t i = 0; i < fLines.size(); i++) {
    const QLineF& line = fLines[i];
    if (i == 0 || fLines[i - 1].p2() != line.p1()) {
      path.moveTo(line.p1());
      key.push_back(line.x1());
      key.push_back(line.y1());
    }
    path.lineTo(line.p2());
    key.push_back(line.x2());
    key.push_back(line.y2());
  }
  if (!drawnPaths.insert(std::move(key)).second)
    return;
  fPainter->setBrush(Qt::NoBrush);
  fPainter->drawPath(path);
}

void ViewSurface::MarkGroup(const std::string& name)
{
  if (target == nullptr)
    return;
  groupNames.push_back(name);
  groupOpen = true;
  _DrawGroupMark(static_cast<double>(groupNames.size() - 1));
}

void ViewSurface::MarkGroupEnd()
{
  if (target != nullptr && groupOpen)
    _DrawGroupMark(-1);
  groupOpen = false;
}

// A path of one point, which no viewer shows; the export finds it by its
// column and puts the group's tags in its place.
void ViewSurface::_DrawGroupMark(double row)
{
  QPainter& painter = Painter(QRectF(kGroupMarkX, row, 0, 0));
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::NoBrush);
  QPainterPath path(QPointF(kGroupMarkX, row));
  path.lineTo(QPointF(kGroupMarkX, row));
  painter.drawPath(path);
}

void ViewSurface::End()
{
  _EndPainter();
  if (target == nullptr)
    _CatchUp();
}

void ViewSurface::_EndPainter()
{
  if (!fPainter)
    return;
  _FlushLines();
  fPainter->end();
  fPainter.reset();
  fPenKind = PenKind::kNone;
  fPainterHasTextFont = false;
}

void ViewSurface::Clear(const QColor& color)
{
  // Every pixel is overwritten, so the published ones need not come back.
  fCatchUpFrom = QImage();
  _EndPainter();
  if (!image.isDetached()) {
    const qreal ratio = image.devicePixelRatio();
    image = QImage(image.width(), image.height(), image.format());
    image.setDevicePixelRatio(ratio);
  }
  image.fill(color);
  fDirty.AddAll();
}

void ViewSurface::PublishInto(QImage& front)
{
  _EndPainter();
  if (front.isNull() || !SameGeometry(front, image)) {
    _CatchUp();
    front = image.copy();
    fDirty.Clear();
    return;
  }
  if (fDirty.IsEmpty())
    return;
  // Whatever is marked was drawn after image took the published pixels back.
  _CatchUp();
  if (fDirty.IsAll()) {
    front.swap(image);
    fCatchUpFrom = front;
  } else {
    // Both images have the same geometry, so a pixel lies at the same
    // offset in each (four bytes a pixel).
    uchar* to = front.bits();
    const uchar* from = image.constBits();
    const qsizetype bytesPerLine = front.bytesPerLine();
    fDirty.ForEachRun([&](int row, int left, int right) {
      const qsizetype at = bytesPerLine * row + qsizetype{4} * left;
      std::memcpy(to + at, from + at, static_cast<std::size_t>(4 * (right - left)));
    });
  }
  fDirty.Clear();
}

// Where a text stands: the pen's row y holds the baseline, which the painter
// puts on the nearest device row, (y + 1) * scale rounded. On a view's last
// rows that can put glyphs on rows the screen does not show: the partly
// covered last device row at a fractional scale (a tick label on row 210 of
// a 211-row chart at 1.5 would stand on device row 317 of 316.5), or, at 3,
// the row below the view that the bottom of a round digit dips into. Such a
// text is raised until its glyphs end on the last whole device row, but
// never out of row y: at 3 the baseline may sit on device row 631, 632 or
// 633, at 1 only on row y + 1. So at scale 1 no text moves.
double ViewSurface::TextBaseline(double y, const QFont& font, const QString& text) const
{
  const double scale = image.devicePixelRatio();
  const int natural = static_cast<int>(std::lround((y + 1) * scale));
  const int highest = static_cast<int>(std::floor(y * scale + 1e-6)) + 1;
  // Glyphs reach at most a third of their size below the baseline; only a
  // text that could cross the last whole row is measured.
  const double reach = font.pixelSize() * scale / 3;
  if (natural + reach <= fWholeRows || natural <= highest)
    return natural <= fWholeRows ? y + 1 : std::max(highest, fWholeRows) / scale;
  // Measured on the glyphs' outlines, which the font's metrics round away:
  // the bottom of a round digit dips 0.3 px below the baseline at 25 px, and
  // the rasteriser inks the row under the baseline for it.
  QPainterPath outlines;
  outlines.addText(0, 0, font, text);
  const double below = std::max(0.0, outlines.boundingRect().bottom() * scale);
  const int lowest = fWholeRows - static_cast<int>(std::ceil(below - 1e-3));
  return std::max(highest, std::min(natural, lowest)) / scale;
}

}  // namespace BPrivate
