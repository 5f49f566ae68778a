#include <cmath>

#include "drawing/ChartMapping.h"

namespace {

// Of the font's size, how far its glyphs reach below the baseline (DejaVu
// Sans: 0.236).
constexpr float kDescentPerSize = 0.24f;
constexpr float kMainFontSize = 10;

}  // namespace

// 1200 x 900: the texts 900 / 211 = 4.27 times as large, the Kt axis at
// column round(30 * 4.27) = 128, the r/d axis at row 899 - 43 - 11 = 845.
// The main chart's tick labels stand on its last row, as they always have;
// a larger chart keeps the font's descent below them, so that "r/d" is
// never cut.
ChartGeometry ChartGeometryOfSize(float width, float height)
{
  const float scale = height / kMainChartHeight;
  float bottomMargin = std::round((kMainChartHeight - 1 - kChartOriginY) * scale);
  if (scale > 1)
    bottomMargin += std::ceil(kDescentPerSize * kMainFontSize * scale);
  ChartGeometry geometry;
  geometry.textScale = scale;
  geometry.originX = std::round(kChartOriginX * scale);
  geometry.originY = height - 1 - bottomMargin;
  geometry.rightEdge = width - 1;
  geometry.topEdge = kChartTopEdge;
  return geometry;
}
