// The one arrowhead: its corners for every arrow of the chart and the sketch,
// tip first and then the base corners in the order the areas pass them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "drawing/Arrowhead.h"
#include "drawing/ShaftGeometry.h"

namespace {

struct ArrowheadRow {
  const char* arrow;
  BPoint tip;
  double backX, backY;
  BPoint first, second;  // the base corners, in drawing order
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const ArrowheadRow& row)
{
  return out << row.arrow << " (" << row.source << ")";
}

// The tables print the exact values to three decimals; the float handed
// over may lie up to an ulp (8e-6 near 100) further off: the leader's end
// x is 87.6994978 exactly, printed 87.699, and 87.6995010f as a float.
constexpr double kThreeDecimals = 0.0005 + 1e-5;

TEST(Arrowhead, CornersOfEveryArrow)
{
  const RadiusLeader leader = ComputeRadiusLeader(ComputeShaftGeometry());
  const ArrowheadRow rows[] = {
      {"Kt axis", {30, 0}, 0, 1, {28.5f, 6}, {31.5f, 6}, "chart frame, step 3"},
      {"r/d axis", {310, 200}, -1, 0, {304, 198.5f}, {304, 201.5f}, "chart frame, step 5"},
      {"D, upper", {50, 5}, 0, 1, {48.5f, 11}, {51.5f, 11}, "sketch, step 7"},
      {"D, lower", {50, 57}, 0, -1, {48.5f, 51}, {51.5f, 51}, "sketch, step 8"},
      {"d, upper", {96, 18}, 0, 1, {94.5f, 24}, {97.5f, 24}, "sketch, step 14"},
      {"d, lower", {96, 44}, 0, -1, {94.5f, 38}, {97.5f, 38}, "sketch, step 15"},
      {"r leader", {77.8f, 15.2f}, leader.backX, leader.backY, {80.982f, 9.897f},
       {83.103f, 12.018f}, "sketch, step 44"},
      {"left force", {6.333f, 31}, 1, 0, {12.333f, 29.5f}, {12.333f, 32.5f}, "sketch, step 47"},
      {"right force", {128.667f, 31}, -1, 0, {122.667f, 29.5f}, {122.667f, 32.5f},
       "sketch, step 50"},
  };
  for (const ArrowheadRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const std::array<BPoint, 3> corners = ArrowheadCorners(row.tip, row.backX, row.backY);
    EXPECT_EQ(corners[0], row.tip);
    EXPECT_NEAR(corners[1].x, row.first.x, kThreeDecimals);
    EXPECT_NEAR(corners[1].y, row.first.y, kThreeDecimals);
    EXPECT_NEAR(corners[2].x, row.second.x, kThreeDecimals);
    EXPECT_NEAR(corners[2].y, row.second.y, kThreeDecimals);

    // Whatever the direction: the base's midpoint lies 6 px back along the
    // line, and each base corner 1.5 px from it.
    const double midX = (double(corners[1].x) + corners[2].x) / 2;
    const double midY = (double(corners[1].y) + corners[2].y) / 2;
    EXPECT_NEAR(std::hypot(midX - row.tip.x, midY - row.tip.y), 6, 1e-5);
    EXPECT_NEAR(std::hypot(corners[1].x - midX, corners[1].y - midY), 1.5, 1e-5);
  }
}

TEST(Arrowhead, HasTheSketchsDerivedSize)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  EXPECT_EQ(g.arrowLength, kArrowheadLength);
  EXPECT_EQ(g.arrowHalfWidth, kArrowheadHalfWidth);
}

}  // namespace
