#include "drawing/LabelKeepOut.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTickHalfLength = 2;

PixelBox SegmentBox(const PixelSegment& segment)
{
  return PixelBox{std::floor(std::min(segment.from.x, segment.to.x)) - 1,
                  std::floor(std::min(segment.from.y, segment.to.y)) - 1,
                  std::ceil(std::max(segment.from.x, segment.to.x)) + 1,
                  std::ceil(std::max(segment.from.y, segment.to.y)) + 1};
}

}  // namespace

PixelBox LabelPlotBox(const ChartGeometry& g)
{
  return PixelBox{g.originX + 1, g.topEdge, g.rightEdge, g.originY - 1};
}

void AddAxisKeepOut(std::vector<PixelBox>& keepOut, const ChartGeometry& g)
{
  keepOut.push_back(PixelBox{g.originX - kTickHalfLength, g.topEdge, g.originX + kTickHalfLength,
                             g.originY + kTickHalfLength});
  keepOut.push_back(PixelBox{g.originX - kTickHalfLength, g.originY - kTickHalfLength, g.rightEdge,
                             g.originY + kTickHalfLength});
}

void AddCrossLineKeepOut(const EnteredPoint& point, const KtAxis& axis,
                         std::vector<PixelBox>& keepOut, const ChartGeometry& geometry)
{
  for (const PixelSegment& line : VisibleCrossLines(point, axis, geometry))
    keepOut.push_back(SegmentBox(line));
}

void AddMarkerKeepOut(const OffChartMarker& marker, std::vector<PixelBox>& keepOut)
{
  float left = marker.arrowhead[0].x;
  float top = marker.arrowhead[0].y;
  float right = left;
  float bottom = top;
  for (const PixelPoint& corner : marker.arrowhead) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
    right = std::max(right, corner.x);
    bottom = std::max(bottom, corner.y);
  }
  keepOut.push_back(
      PixelBox{std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)});
  keepOut.push_back(marker.textBox);
}
