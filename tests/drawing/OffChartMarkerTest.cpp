// Entered points outside the plotted area and their markers: which edge,
// the text, the arrowhead at the edge pointing out, the text inside the
// chart and clear of the arrowhead, the cross line and the curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "drawing/LabelDrawing.h"
#include "drawing/OffChartMarker.h"
#include "model/ForceModel.h"
#include "model/GrooveForceModel.h"
#include "platform/Font.h"

namespace {

struct MarkerRow {
  const char* what;
  const NotchModel* model;
  double diameterRatio;
  double radiusRatio;
  double kt;  // NaN: the model's Kt at the point
  std::optional<OffChartSide> side;
  const char* text;
  PixelPoint tip;
  PixelPoint base;  // the middle of the arrowhead's base
};

std::ostream& operator<<(std::ostream& out, const MarkerRow& row)
{
  return out << row.what;
}

std::vector<PixelPoint> CurveOf(const NotchModel& model, const PreparedFit& fit)
{
  const CurvePoints curve = ComputeCurvePoints(model, fit);
  std::vector<PixelPoint> points;
  for (int i = 0; i < curve.count; i++)
    points.push_back({curve.points[static_cast<size_t>(i)].x, curve.points[static_cast<size_t>(i)].y});
  return points;
}

// Whether the curve passes within a pixel of the box, sampled every tenth
// of a column.
bool NearCurve(const std::vector<PixelPoint>& curve, const PixelBox& box)
{
  for (size_t i = 0; i + 1 < curve.size(); i++) {
    for (int step = 0; step <= 10; step++) {
      const float t = static_cast<float>(step) / 10;
      const float x = curve[i].x + t * (curve[i + 1].x - curve[i].x);
      const float y = curve[i].y + t * (curve[i + 1].y - curve[i].y);
      if (x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1)
        return true;
    }
  }
  return false;
}

TEST(OffChartMarker, PointsOutsideThePlottedArea)
{
  const MarkerRow rows[] = {
      {"force r/d 0.01, D/d 2: Kt 4.07 above the top", &ForceModel(), 2, 0.01, NAN,
       OffChartSide::kAboveTop, "Kt 4.07", {40, 0}, {40, 6}},
      {"force r/d 0.30, D/d 1.2: beyond the end", &ForceModel(), 1.2, 0.30, NAN,
       OffChartSide::kBeyondEnd, "r/d 0.30", {310, CrossPointY(kShoulderFilletKtAxis, ForceModel().evaluate(ForceModel().prepare(1.2), 0.30))},
       {304, CrossPointY(kShoulderFilletKtAxis, ForceModel().evaluate(ForceModel().prepare(1.2), 0.30))}},
      {"r/d 0.29 and Kt 4.5: both", &ForceModel(), 1.2, 0.29, 4.5, OffChartSide::kBoth,
       "r/d 0.29, Kt 4.50", {310, 0}, {310 - 6 * 0.70710678f, 6 * 0.70710678f}},
      {"r/d 0.28 and Kt 4.00 lie on the edges", &ForceModel(), 1.2, 0.28, 4.0, std::nullopt, "",
       {}, {}},
      {"Kt 4.07 lies inside the grooved shaft's taller axis", &GrooveForceModel(), 2, 0.05, 4.07,
       std::nullopt, "", {}, {}},
      {"Kt 9 lies above it", &GrooveForceModel(), 2, 0.05, 9, OffChartSide::kAboveTop, "Kt 9.00",
       {80, 0}, {80, 6}},
  };
  const BFont font;
  for (const MarkerRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const PreparedFit fit = row.model->prepare(row.diameterRatio);
    const double kt = std::isnan(row.kt) ? row.model->evaluate(fit, row.radiusRatio) : row.kt;
    const EnteredPoint point{row.radiusRatio, kt};
    const KtAxis& axis = row.model->ktAxis;
    EXPECT_EQ(WhereOffChart(point, axis), row.side);
    EXPECT_EQ(OffChartMarkerText(point, axis), row.text);
    const std::vector<std::vector<PixelPoint>> curves = {CurveOf(*row.model, fit)};
    const std::optional<OffChartMarker> marker =
        LayOutOffChartMarker(point, axis, MeasuredText(font, row.text), curves);
    ASSERT_EQ(marker.has_value(), row.side.has_value());
    if (!marker)
      continue;
    EXPECT_EQ(marker->text, row.text);
    EXPECT_NEAR(marker->arrowhead[0].x, row.tip.x, 1e-4);
    EXPECT_NEAR(marker->arrowhead[0].y, row.tip.y, 1e-4);
    // The base's middle lies 6 px back into the chart; its corners 1.5 px
    // to either side of it.
    const PixelPoint middle{(marker->arrowhead[1].x + marker->arrowhead[2].x) / 2,
                            (marker->arrowhead[1].y + marker->arrowhead[2].y) / 2};
    EXPECT_NEAR(middle.x, row.base.x, 1e-3);
    EXPECT_NEAR(middle.y, row.base.y, 1e-3);
    EXPECT_NEAR(std::hypot(marker->arrowhead[1].x - marker->arrowhead[2].x,
                           marker->arrowhead[1].y - marker->arrowhead[2].y),
                3, 1e-3);

    // The text inside the chart, clear of the arrowhead, the visible cross
    // line and the curve.
    const PixelBox& box = marker->textBox;
    EXPECT_GT(box.left, kChartOriginX + 2);
    EXPECT_LE(box.right, kChartRightEdge);
    EXPECT_GE(box.top, kChartTopEdge);
    EXPECT_LT(box.bottom, kChartOriginY - 2);
    for (const PixelPoint& corner : marker->arrowhead) {
      EXPECT_FALSE(corner.x >= box.left - 1 && corner.x <= box.right + 1 &&
                   corner.y >= box.top - 1 && corner.y <= box.bottom + 1);
    }
    for (const PixelSegment& line : VisibleCrossLines(point, axis)) {
      const bool vertical = line.from.x == line.to.x;
      if (vertical) {
        EXPECT_TRUE(line.from.x < box.left - 1 || line.from.x > box.right + 1) << "vertical line";
      } else {
        EXPECT_TRUE(line.from.y < box.top - 1 || line.from.y > box.bottom + 1) << "horizontal line";
      }
    }
    EXPECT_FALSE(NearCurve(curves[0], box)) << "the curve crosses the text";
  }
}

// Only the line the chart can show is left, and it runs to the edge.
TEST(OffChartMarker, VisibleCrossLinesRunToTheEdge)
{
  const KtAxis& axis = kShoulderFilletKtAxis;
  const std::vector<PixelSegment> aboveTop = VisibleCrossLines({0.01, 4.07}, axis);
  ASSERT_EQ(aboveTop.size(), 1u);
  EXPECT_EQ(aboveTop[0], (PixelSegment{{40, 0}, {40, 200}}));
  const std::vector<PixelSegment> beyondEnd = VisibleCrossLines({0.30, 1.5}, axis);
  ASSERT_EQ(beyondEnd.size(), 1u);
  EXPECT_EQ(beyondEnd[0], (PixelSegment{{30, 125}, {310, 125}}));
  EXPECT_TRUE(VisibleCrossLines({0.30, 4.5}, axis).empty());
  EXPECT_EQ(VisibleCrossLines({0.10, 1.5}, axis).size(), 2u);
}

}  // namespace
