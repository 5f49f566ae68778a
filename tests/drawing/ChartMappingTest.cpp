// The chart mapping: the entered point's coordinates, the curve's columns and
// samples, and the equivalences that let the curve meet the cross point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/ChartMapping.h"

namespace {

struct CrossXRow {
  double radiusRatio;
  float x;
  const char* source;
};

TEST(ChartMapping, CrossPointColumns)
{
  const CrossXRow rows[] = {
      {0.10, 130, "cross point of 0.10 | 1.2"},
      {0.05, 80, "cross point of 0.05 | 1.05"},
      {0.01, 40, "cross point of 0.01 | 1.01"},
      {0.28, 310, "0.28 lies on the last column"},
      {0.30, 330, "0.30 lies beyond the last column"},
  };
  for (const CrossXRow& row : rows)
    EXPECT_EQ(CrossPointX(row.radiusRatio), row.x) << row.radiusRatio << " (" << row.source << ")";
}

// (r/d * 280) / 0.28 + 30 and 30 + 1000 r/d round to the same float, for
// every ratio that can be typed with four decimals and for arbitrary ones.
TEST(ChartMapping, CrossPointColumnIsThirtyPlusThousandRatio)
{
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> anyRatio(1e-9, 0.3);
  for (int k = 1; k <= 3000; k++) {
    const double ratio = k / 10000.0;
    ASSERT_EQ(CrossPointX(ratio), static_cast<float>(30 + 1000 * ratio)) << ratio;
  }
  for (int n = 0; n < 100000; n++) {
    const double ratio = anyRatio(random);
    ASSERT_EQ(CrossPointX(ratio), static_cast<float>(30 + 1000 * ratio)) << ratio;
  }
}

// Kt * 200 is 4 * (50 Kt) before rounding, so (Kt * 200) / 4 is 50 Kt
// rounded: the cross point's row and the curve's row agree for every Kt; so
// they do on an axis from 0 to 8 (25 Kt). The shoulder fillet's axis keeps
// 50 px per unit and a tick every 25 px; a span of 8 at a tick every 1 has
// 25 px per unit and the same tick spacing.
TEST(ChartMapping, CrossPointRowIsTheCurvesRowOnEveryAxis)
{
  struct AxisRow {
    KtAxis axis;
    double pixelsPerKt;
    float tickSpacing;
  };
  const AxisRow rows[] = {{kShoulderFilletKtAxis, 50, 25}, {{8.0, 1.0}, 25, 25}};
  for (const AxisRow& row : rows) {
    SCOPED_TRACE(row.axis.top);
    EXPECT_EQ(PixelsPerKt(row.axis), row.pixelsPerKt);
    EXPECT_EQ(KtTickSpacing(row.axis), row.tickSpacing);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> anyKt(0.5, 8.0);
    for (int n = 0; n < 100000; n++) {
      const double kt = anyKt(random);
      ASSERT_EQ(CrossPointY(row.axis, kt), CurveY(row.axis, kt)) << kt;
      ASSERT_EQ(CurveY(row.axis, kt), static_cast<float>(200 - row.pixelsPerKt * kt)) << kt;
    }
    EXPECT_EQ(CrossPointY(row.axis, row.axis.top), 0.0f);  // the top Kt on the top edge
    EXPECT_EQ(CrossPointY(row.axis, 0), 200.0f);           // Kt 0 on the r/d axis
  }
  // The shoulder fillet's cross row as it has always been formed.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> anyKt(0.5, 8.0);
  for (int n = 0; n < 100000; n++) {
    const double kt = anyKt(random);
    ASSERT_EQ(CrossPointY(kShoulderFilletKtAxis, kt), static_cast<float>(200 - (kt * 200) * 0.25))
        << kt;
  }
}

TEST(ChartMapping, OutOfRangeKtGivesMinusInfinity)
{
  EXPECT_EQ(CrossPointY(kShoulderFilletKtAxis, INFINITY), -INFINITY);
  EXPECT_EQ(CrossPointY(kShoulderFilletKtAxis, 1e106), -INFINITY);
  EXPECT_EQ(CurveY(kShoulderFilletKtAxis, 1e106), -INFINITY);
}

// Sample i lies in column 30 + i and shows Kt at r/d = (x - 30) * 0.28 / 280:
// mapping its ratio back gives its own column.
TEST(ChartMapping, CurveSamplesMapBackToTheirColumns)
{
  EXPECT_EQ(CurveColumn(1), 31.0f);
  EXPECT_EQ(CurveColumn(kCurveSamples), kChartRightEdge);
  EXPECT_NEAR(CurveSampleRatio(1), 0.001, 1e-10);
  EXPECT_NEAR(CurveSampleRatio(kCurveSamples), 0.28, 2e-8);  // 280 float steps
  for (int i = 1; i <= kCurveSamples; i++) {
    const double s = CurveSampleRatio(i);
    ASSERT_NEAR(CrossPointX(s), CurveColumn(i), 1e-3) << "sample " << i;
  }
  // The initial r/d, 0.10, is a whole multiple of 0.001: sample 100 lies in
  // the cross point's column exactly.
  EXPECT_EQ(CrossPointX(CurveSampleRatio(100)), CrossPointX(0.10));
}

}  // namespace
