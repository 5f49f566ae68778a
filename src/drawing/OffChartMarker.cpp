#include "drawing/OffChartMarker.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/Arrowhead.h"
#include "model/RatioText.h"

namespace {

// The unit vector back from a corner's tip along the diagonal into the chart.
constexpr double kDiagonal = 0.70710678118654752;

PixelPoint CrossPoint(const EnteredPoint& point, const KtAxis& axis)
{
  return PixelPoint{CrossPointX(point.radiusRatio), CrossPointY(axis, point.kt)};
}

// Kt as the result label writes it: the float, with two decimals.
std::string KtText(double kt)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(kt),
                                          std::chars_format::fixed, 2);
  std::string text = "Kt ";
  if (error == std::errc{})
    text.append(buffer, end);
  return text;
}

std::string RadiusRatioText(double radiusRatio)
{
  return "r/d " + DiameterRatioText(radiusRatio);
}

struct TextShape {
  float width;
  float height;
  float ascent;
};

TextShape ShapeOf(const TextSize& size)
{
  const float ascent = std::ceil(size.ascent);
  return TextShape{std::ceil(size.width), ascent + std::ceil(size.descent), ascent};
}

PixelBox BoxAt(float left, float top, const TextShape& shape)
{
  return PixelBox{left, top, left + shape.width, top + shape.height};
}

bool MeetsAny(std::span<const std::vector<PixelPoint>> curves, const PixelBox& box)
{
  return std::any_of(curves.begin(), curves.end(),
                     [&](const std::vector<PixelPoint>& curve) { return PolylineMeetsBox(curve, box); });
}

bool MeetsTaken(std::span<const PixelBox> taken, const PixelBox& box)
{
  return std::any_of(taken.begin(), taken.end(),
                     [&](const PixelBox& area) { return BoxesOverlap(area, box); });
}

PixelBox Moved(const PixelBox& box, float dx, float dy)
{
  return PixelBox{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// Where a text may stand: inside the chart, clear of the axes' lines.
bool WithinChart(const PixelBox& box)
{
  return box.left > kChartOriginX + 2 && box.right <= kChartRightEdge &&
         box.top >= kChartTopEdge && box.bottom < kChartOriginY - 2;
}

// The text's box moved from start along (dx, dy) by whole pixels, then
// against it, to the first place within the chart and clear of taken, one
// clear of the curves as well if the line has any; nothing if none is clear.
std::optional<PixelBox> FreePlaceAlong(const PixelBox& start, float dx, float dy,
                                       std::span<const std::vector<PixelPoint>> curves,
                                       std::span<const PixelBox> taken)
{
  std::optional<PixelBox> crossed;
  for (float sign : {1.0f, -1.0f}) {
    for (PixelBox box = start; WithinChart(box); box = Moved(box, sign * dx, sign * dy)) {
      if (MeetsTaken(taken, box))
        continue;
      if (!MeetsAny(curves, box))
        return box;
      if (!crossed)
        crossed = box;
    }
  }
  return crossed;
}

// The nearest free place for a text whose own place meets taken: along its
// edge (dx, dy) first, then along the lines further inside, each (inX, inY)
// further in. The own place where the chart has no free one at all.
PixelBox FreePlace(const PixelBox& own, float dx, float dy, float inX, float inY,
                   std::span<const std::vector<PixelPoint>> curves,
                   std::span<const PixelBox> taken)
{
  for (PixelBox line = own; line.left > kChartOriginX + 2 && line.bottom < kChartOriginY - 2;
       line = Moved(line, inX, inY)) {
    if (const std::optional<PixelBox> place = FreePlaceAlong(line, dx, dy, curves, taken))
      return *place;
  }
  return own;
}

}  // namespace

// The segment
// comes within a pixel of it, compared over the segment's x range clipped to
// the box grown by that pixel.
bool PolylineMeetsBox(const std::vector<PixelPoint>& curve, const PixelBox& box)
{
  const PixelBox near = GrownBox(box, 1);
  for (size_t i = 0; i + 1 < curve.size(); i++) {
    PixelPoint a = curve[i];
    PixelPoint b = curve[i + 1];
    if (!std::isfinite(a.y) || !std::isfinite(b.y))
      continue;
    if (a.x > b.x)
      std::swap(a, b);
    if (b.x < near.left || a.x > near.right)
      continue;
    auto yAt = [&](float x) { return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x)); };
    const float y1 = yAt(std::max(a.x, near.left));
    const float y2 = yAt(std::min(b.x, near.right));
    if (std::max(y1, y2) >= near.top && std::min(y1, y2) <= near.bottom)
      return true;
  }
  return false;
}

std::optional<OffChartSide> WhereOffChart(const EnteredPoint& point, const KtAxis& axis)
{
  const PixelPoint cross = CrossPoint(point, axis);
  const bool aboveTop = !(cross.y >= kChartTopEdge);
  const bool beyondEnd = !(cross.x <= kChartRightEdge);
  if (aboveTop && beyondEnd)
    return OffChartSide::kBoth;
  if (aboveTop)
    return OffChartSide::kAboveTop;
  if (beyondEnd)
    return OffChartSide::kBeyondEnd;
  return std::nullopt;
}

std::vector<PixelSegment> VisibleCrossLines(const EnteredPoint& point, const KtAxis& axis)
{
  const PixelPoint cross = CrossPoint(point, axis);
  const float top = kChartTopEdge;
  std::vector<PixelSegment> lines;
  if (cross.x <= kChartRightEdge)
    lines.push_back(PixelSegment{PixelPoint{cross.x, std::max(cross.y, top)},
                                 PixelPoint{cross.x, kChartOriginY}});
  if (cross.y >= top)
    lines.push_back(PixelSegment{PixelPoint{kChartOriginX, cross.y},
                                 PixelPoint{std::min(cross.x, kChartRightEdge), cross.y}});
  return lines;
}

std::string OffChartMarkerText(const EnteredPoint& point, const KtAxis& axis)
{
  const std::optional<OffChartSide> side = WhereOffChart(point, axis);
  if (!side)
    return std::string();
  switch (*side) {
    case OffChartSide::kAboveTop:
      return KtText(point.kt);
    case OffChartSide::kBeyondEnd:
      return RadiusRatioText(point.radiusRatio);
    case OffChartSide::kBoth:
      break;
  }
  return RadiusRatioText(point.radiusRatio) + ", " + KtText(point.kt);
}

std::optional<OffChartMarker> LayOutOffChartMarker(const EnteredPoint& point, const KtAxis& axis,
                                                   const TextSize& textSize,
                                                   std::span<const std::vector<PixelPoint>> curves,
                                                   std::span<const PixelBox> taken)
{
  const std::optional<OffChartSide> side = WhereOffChart(point, axis);
  if (!side)
    return std::nullopt;
  const PixelPoint cross = CrossPoint(point, axis);
  const float top = kChartTopEdge;
  const TextShape shape = ShapeOf(textSize);

  OffChartMarker marker{*side, std::nullopt, {}, OffChartMarkerText(point, axis), {}, {}};
  const std::vector<PixelSegment> lines = VisibleCrossLines(point, axis);
  if (lines.size() == 1)
    marker.crossLine = lines.front();

  switch (*side) {
    case OffChartSide::kAboveTop: {
      const PixelPoint tip{cross.x, top};
      marker.arrowhead = ArrowheadPoints(tip, 0, 1);
      const float right = std::ceil(tip.x + kArrowheadHalfWidth) + kMarkerTextGap + shape.width;
      const PixelBox rightBox = BoxAt(right - shape.width, top + 1, shape);
      const PixelBox leftBox = BoxAt(
          std::floor(tip.x - kArrowheadHalfWidth) - kMarkerTextGap - shape.width, top + 1, shape);
      const bool leftFits = leftBox.left > kChartOriginX + 2;
      const bool rightFits = right <= kChartRightEdge;
      if (rightFits && (!MeetsAny(curves, rightBox) || (leftFits && MeetsAny(curves, leftBox)) ||
                        !leftFits)) {
        // Where a curve crosses it and the left offers no better, the text
        // moves right along the top edge, by whole columns, until clear.
        marker.textBox = rightBox;
        for (PixelBox moved = rightBox; moved.right <= kChartRightEdge;
             moved = PixelBox{moved.left + 1, moved.top, moved.right + 1, moved.bottom}) {
          if (!MeetsAny(curves, moved)) {
            marker.textBox = moved;
            break;
          }
        }
      } else {
        marker.textBox = leftBox;
      }
      break;
    }
    case OffChartSide::kBeyondEnd: {
      const PixelPoint tip{kChartRightEdge, cross.y};
      marker.arrowhead = ArrowheadPoints(tip, -1, 0);
      // The line's stroke lights the rows within one of its y.
      const float left =
          std::floor(kChartRightEdge - kArrowheadLength) - kMarkerTextGap - shape.width;
      const float aboveTop = std::ceil(cross.y) - 2 - kMarkerTextGap - shape.height;
      const float belowTop = std::floor(cross.y) + 2 + kMarkerTextGap;
      const PixelBox aboveBox = BoxAt(left, aboveTop, shape);
      const PixelBox belowBox = BoxAt(left, belowTop, shape);
      const bool belowFits = belowBox.bottom < kChartOriginY - 2;
      marker.textBox = aboveTop >= top && (!MeetsAny(curves, aboveBox) || !belowFits ||
                                           MeetsAny(curves, belowBox))
                           ? aboveBox
                           : belowBox;
      break;
    }
    case OffChartSide::kBoth: {
      const PixelPoint tip{kChartRightEdge, top};
      marker.arrowhead = ArrowheadPoints(tip, -kDiagonal, kDiagonal);
      const float leftmost =
          std::min({marker.arrowhead[0].x, marker.arrowhead[1].x, marker.arrowhead[2].x});
      const float left = std::floor(leftmost) - kMarkerTextGap - shape.width;
      marker.textBox = BoxAt(left, top + 1, shape);
      break;
    }
  }
  if (MeetsTaken(taken, marker.textBox)) {
    const float row = shape.height + 1;
    switch (*side) {
      case OffChartSide::kAboveTop:
        marker.textBox = FreePlace(marker.textBox, 1, 0, 0, row, curves, taken);
        break;
      case OffChartSide::kBeyondEnd:
      case OffChartSide::kBoth:
        marker.textBox =
            FreePlace(marker.textBox, 0, 1, -(shape.width + kMarkerTextGap), 0, curves, taken);
        break;
    }
  }
  marker.textPen = PixelPoint{marker.textBox.left, marker.textBox.top + shape.ascent};
  return marker;
}
