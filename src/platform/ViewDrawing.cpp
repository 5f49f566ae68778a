// A view's drawing state (colours, font, pen) and its drawing calls: each is
// noted in the drawing record when one is kept, then painted into the view's
// surface. The tree, widgets and publishing are in View.cpp.
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/View.h"
#include "platform/internal/surfaces/DrawingGeometry.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/surfaces/SurfaceScale.h"
#include "platform/internal/surfaces/ViewSurface.h"

using namespace BPrivate;

namespace {

bool IsSolidLow(const pattern& p)
{
  return std::all_of(std::begin(p.data), std::end(p.data), [](uint8 b) { return b == 0; });
}

QPointF ToQPoint(BPoint point)
{
  return {point.x, point.y};
}

}  // namespace

ViewSurface* BView::_Surface(bool create)
{
  if (!fSurface && create) {
    int width = static_cast<int>(std::lround(fFrame.Width())) + 1;
    int height = static_cast<int>(std::lround(fFrame.Height())) + 1;
    fSurface =
        std::make_unique<ViewSurface>(std::max(width, 1), std::max(height, 1), SurfaceScale());
    fSurface->image.fill(ToQColor(fViewColor));
    fSurface->dirty = true;
  }
  return fSurface.get();
}

// A view that was never drawn into has no surface: its widget shows the
// plain view colour, so there is nothing to clear.
void BView::_ClearSurface()
{
  if (!fSurface)
    return;
  fSurface->Clear(ToQColor(fViewColor));
  fSurface->dirty = true;
}

void BView::_RecordCall(BDrawingOp op, std::vector<BPoint> points, const char* text)
{
  BDrawingCall call{op, std::move(points), fHighColor, text != nullptr ? text : ""};
  if (op == BDrawingOp::SetLowColor)
    call.color = fLowColor;
  else if (op == BDrawingOp::SetViewColor)
    call.color = fViewColor;
  else if (op == BDrawingOp::SetFont) {
    call.text = fFont.Family();
    call.size = fFont.Size();
  } else if (op == BDrawingOp::SetPenSize) {
    call.size = fPenSize;
  }
  fRecord->push_back(std::move(call));
}

void BView::_RecordPattern(const pattern& p)
{
  if (fRecord != nullptr && !fRecord->empty())
    fRecord->back().solidHigh = !IsSolidLow(p);
}

void BView::SetViewColor(rgb_color color)
{
  fViewColor = color;
  if (auto* bridge = dynamic_cast<SurfaceBridge*>(fBridge.get()))
    bridge->frame->SetBackground(ToQColor(color));
  _Record(BDrawingOp::SetViewColor);
}

void BView::SetLowColor(rgb_color color)
{
  fLowColor = color;
  _Record(BDrawingOp::SetLowColor);
}

void BView::SetHighColor(rgb_color color)
{
  fHighColor = color;
  _Record(BDrawingOp::SetHighColor);
}

void BView::SetFont(const BFont* font, uint32 mask)
{
  if (font == nullptr)
    return;
  if ((mask & B_FONT_ALL) == B_FONT_ALL)
    fFont = *font;
  else {
    if ((mask & B_FONT_SIZE) != 0)
      fFont.SetSize(font->Size());
    if ((mask & B_FONT_FACE) != 0)
      fFont.SetFace(font->Face());
  }
  _Record(BDrawingOp::SetFont);
}

void BView::MovePenTo(BPoint point)
{
  fPen = point;
  _Record(BDrawingOp::MovePenTo, point);
}

void BView::SetPenSize(float size)
{
  if (!(std::isfinite(size) && size > 0))
    return;
  fPenSize = size;
  _Record(BDrawingOp::SetPenSize);
}

void BView::StrokeLine(BPoint end, pattern p)
{
  _Record(BDrawingOp::StrokeLineTo, end);
  _RecordPattern(p);
  _StrokeSegment(fPen, end, p);
  fPen = end;
}

void BView::StrokeLine(BPoint start, BPoint end, pattern p)
{
  _Record(BDrawingOp::StrokeLine, start, end);
  _RecordPattern(p);
  _StrokeSegment(start, end, p);
  fPen = end;
}

void BView::_StrokeSegment(BPoint start, BPoint end, pattern p)
{
  ViewSurface* surface = _Surface(true);
  // Clipped a little outside the image, so that a wide pen's edge and a
  // square cap still reach the border pixels.
  ClipBox box = surface->LineClip();
  box.left -= fPenSize;
  box.top -= fPenSize;
  box.right += fPenSize;
  box.bottom += fPenSize;
  double x0 = start.x, y0 = start.y, x1 = end.x, y1 = end.y;
  if (!ClipSegment(box, x0, y0, x1, y1))
    return;
  surface->AddLine(QLineF(x0, y0, x1, y1), IsSolidLow(p) ? fLowColor : fHighColor, fPenSize);
}

void BView::StrokeBezier(BPoint* controlPoints, pattern p)
{
  if (controlPoints == nullptr)
    return;
  _Record(BDrawingOp::StrokeBezier, controlPoints[0], controlPoints[1], controlPoints[2],
          controlPoints[3]);
  _RecordPattern(p);
  if (!AllDrawable(controlPoints, 4))
    return;
  QPainterPath path(ToQPoint(controlPoints[0]));
  path.cubicTo(ToQPoint(controlPoints[1]), ToQPoint(controlPoints[2]), ToQPoint(controlPoints[3]));
  // A wide pen reaches beyond the control points by its width.
  const double reach = fPenSize;
  QPainter& painter =
      _Surface(true)->Painter(path.controlPointRect().adjusted(-reach, -reach, reach, reach));
  painter.setPen(QPen(ToQColor(IsSolidLow(p) ? fLowColor : fHighColor), fPenSize,
                      Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

// A filled triangle includes its edges: it is filled and then outlined with
// the one-pixel pen, so that a corner on a pixel centre lights that pixel.
void BView::FillTriangle(BPoint p1, BPoint p2, BPoint p3, pattern p)
{
  _Record(BDrawingOp::FillTriangle, p1, p2, p3);
  _RecordPattern(p);
  BPoint corners[3] = {p1, p2, p3};
  if (!AllDrawable(corners, 3))
    return;
  QColor color = ToQColor(IsSolidLow(p) ? fLowColor : fHighColor);
  const QPointF points[3] = {ToQPoint(p1), ToQPoint(p2), ToQPoint(p3)};
  QPainter& painter = _Surface(true)->Painter(QPolygonF({points[0], points[1], points[2]}).boundingRect());
  painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(color);
  painter.drawPolygon(points, 3);
}

// The pen is the left end of the baseline, and the baseline is the pen's
// pixel row: glyphs stand on row y, so the Qt baseline is the lower edge of
// that row (y + 1 in edge coordinates, y + 0.5 after the half-pixel shift).
void BView::DrawString(const char* text)
{
  if (text == nullptr)
    return;
  _RecordText(BDrawingOp::DrawString, fPen, text);
  BPoint start = fPen;
  const float advance = fFont.StringWidth(text);
  fPen.x += advance;
  BPoint at[1] = {start};
  if (!AllDrawable(at, 1))
    return;
  ViewSurface* surface = _Surface(true);
  const QString string = QString::fromUtf8(text);
  const double baseline = surface->TextBaseline(start.y, surface->TextFont(fFont), string);
  QPainter& painter =
      surface->TextPainter(fFont, ToQColor(fHighColor), start.x, baseline, advance);
  painter.drawText(QPointF(start.x - 0.5, baseline - 0.5), string);
}

void BView::BeginGroup(const char* name)
{
  if (fInGroup)
    EndGroup();
  _RecordText(BDrawingOp::BeginGroup, fPen, name != nullptr ? name : "");
  fInGroup = true;
  if (ViewSurface* surface = _Surface(false); surface != nullptr && surface->target != nullptr)
    surface->MarkGroup(name != nullptr ? name : "");
}

void BView::EndGroup()
{
  if (!fInGroup)
    return;
  fInGroup = false;
  _Record(BDrawingOp::EndGroup);
  if (ViewSurface* surface = _Surface(false); surface != nullptr && surface->target != nullptr)
    surface->MarkGroupEnd();
}
