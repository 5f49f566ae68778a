#include "drawing/OffChartMarkers.h"

#include <algorithm>
#include <cmath>

namespace {

struct Entry {
  size_t index;  // in points
  OffChartSide side;
  PixelPoint cross;
};

// The corner first, then the top edge left to right, then the right end top
// to bottom; equal places keep the order entered.
int EdgeRank(OffChartSide side)
{
  switch (side) {
    case OffChartSide::kBoth:
      return 0;
    case OffChartSide::kAboveTop:
      return 1;
    case OffChartSide::kBeyondEnd:
      return 2;
  }
  return 3;
}

bool EdgeOrder(const Entry& a, const Entry& b)
{
  if (EdgeRank(a.side) != EdgeRank(b.side))
    return EdgeRank(a.side) < EdgeRank(b.side);
  switch (a.side) {
    case OffChartSide::kAboveTop:
      return a.cross.x < b.cross.x;
    case OffChartSide::kBeyondEnd:
      return a.cross.y < b.cross.y;
    case OffChartSide::kBoth:
      break;
  }
  return false;
}

PixelBox ArrowheadPixels(const OffChartMarker& marker)
{
  const auto& corner = marker.arrowhead;
  const auto [minX, maxX] = std::minmax({corner[0].x, corner[1].x, corner[2].x});
  const auto [minY, maxY] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
  return PixelBox{std::floor(minX), std::floor(minY), std::ceil(maxX), std::ceil(maxY)};
}

bool MeetsAnyBox(std::span<const PixelBox> boxes, const PixelBox& box)
{
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const PixelBox& area) { return BoxesOverlap(area, box); });
}

bool MeetsAnyCurve(std::span<const std::vector<PixelPoint>> curves, const PixelBox& box)
{
  return std::any_of(curves.begin(), curves.end(),
                     [&](const std::vector<PixelPoint>& curve) { return PolylineMeetsBox(curve, box); });
}

}  // namespace

void AddMarkerArea(const OffChartMarker& marker, std::vector<PixelBox>& areas)
{
  areas.push_back(GrownBox(ArrowheadPixels(marker), 1));
  if (!marker.text.empty())
    areas.push_back(GrownBox(marker.textBox, kMarkerSeparation));
}

// The arrowheads stay where their points are and are laid out first, so
// that no text covers another marker's arrowhead; the texts then follow in
// edge order, each keeping clear of those before it.
std::vector<OffChartMarker> LayOutOffChartMarkers(
    std::span<const EnteredPoint> points, const KtAxis& axis,
    const std::function<TextSize(const std::string&)>& measure,
    std::span<const std::vector<PixelPoint>> curves)
{
  std::vector<Entry> entries;
  for (size_t i = 0; i < points.size(); i++) {
    if (const std::optional<OffChartSide> side = WhereOffChart(points[i], axis)) {
      entries.push_back(Entry{i, *side,
                              PixelPoint{CrossPointX(points[i].radiusRatio),
                                         CrossPointY(axis, points[i].kt)}});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), EdgeOrder);

  std::vector<PixelBox> taken;
  for (const Entry& entry : entries) {
    const std::optional<OffChartMarker> bare =
        LayOutOffChartMarker(points[entry.index], axis, TextSize{0, 0, 0});
    taken.push_back(GrownBox(ArrowheadPixels(*bare), 1));
  }

  std::vector<OffChartMarker> markers;
  std::vector<std::string> shown;
  for (const Entry& entry : entries) {
    const EnteredPoint& point = points[entry.index];
    const std::string text = OffChartMarkerText(point, axis);
    if (std::find(shown.begin(), shown.end(), text) != shown.end()) {
      OffChartMarker marker = *LayOutOffChartMarker(point, axis, TextSize{0, 0, 0});
      marker.text.clear();
      marker.textBox = PixelBox{};
      marker.textPen = PixelPoint{};
      markers.push_back(marker);
      continue;
    }
    shown.push_back(text);
    const OffChartMarker marker =
        *LayOutOffChartMarker(point, axis, measure(text), curves, taken);
    taken.push_back(GrownBox(marker.textBox, kMarkerSeparation));
    markers.push_back(marker);
  }
  return markers;
}

std::optional<PixelBox> LayOutCornerNote(const TextSize& textSize,
                                         std::span<const PixelBox> taken,
                                         std::span<const std::vector<PixelPoint>> avoid,
                                         std::span<const std::vector<PixelPoint>> alsoAvoid)
{
  const float width = std::ceil(textSize.width);
  const float height = std::ceil(textSize.ascent) + std::ceil(textSize.descent);
  std::optional<PixelBox> crossed;
  for (float top = kChartTopEdge + 1; top + height < kChartOriginY - 2; top++) {
    const PixelBox box{kChartRightEdge - width, top, kChartRightEdge, top + height};
    if (box.left <= kChartOriginX + 2)
      return std::nullopt;
    if (MeetsAnyBox(taken, box))
      continue;
    if (!MeetsAnyCurve(avoid, box) && !MeetsAnyCurve(alsoAvoid, box))
      return box;
    if (!crossed)
      crossed = box;
  }
  return crossed;
}
