#include <cmath>

#include "drawing/ChartMapping.h"

// 1200 x 900: the texts 900 / 211 = 4.27 times as large, the Kt axis at
// column round(30 * 4.27) = 128, the r/d axis at row 899 - 43 = 856.
ChartGeometry ChartGeometryOfSize(float width, float height)
{
  const float scale = height / kMainChartHeight;
  const float bottomMargin = std::round((kMainChartHeight - 1 - kChartOriginY) * scale);
  ChartGeometry geometry;
  geometry.textScale = scale;
  geometry.originX = std::round(kChartOriginX * scale);
  geometry.originY = height - 1 - bottomMargin;
  geometry.rightEdge = width - 1;
  geometry.topEdge = kChartTopEdge;
  return geometry;
}
