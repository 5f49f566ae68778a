// The sketch's geometry without a view: the derived values, the break arcs'
// points, the leader on the fillet and the extent of the whole sketch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/ShaftGeometry.h"

namespace {

// The tables print the exact values to three decimals; the float handed
// over may lie up to an ulp (8e-6 near 100) further off: the leader's end
// x is 87.6994978 exactly, printed 87.699, and 87.6995010f as a float.
constexpr double kThreeDecimals = 0.0005 + 1e-5;

struct DerivedRow {
  const char* symbol;
  float ShaftGeometry::*member;
  double value;  // as printed in the derived-values table
};

TEST(ShaftGeometry, DerivedValues)
{
  const DerivedRow rows[] = {
      {"X0", &ShaftGeometry::left, 25},
      {"Y0", &ShaftGeometry::top, 5},
      {"U", &ShaftGeometry::unit, 90},
      {"H", &ShaftGeometry::largeDiameter, 52},
      {"LL", &ShaftGeometry::largeLength, 50},
      {"XS", &ShaftGeometry::shoulder, 75},
      {"YB", &ShaftGeometry::largeBottom, 57},
      {"YC", &ShaftGeometry::axis, 31},
      {"XD", &ShaftGeometry::largeDimension, 50},
      {"K", &ShaftGeometry::arrowScale, 3},
      {"AL", &ShaftGeometry::arrowLength, 6},
      {"AW", &ShaftGeometry::arrowHalfWidth, 1.5},
      {"FS", &ShaftGeometry::fontSize, 7},
      {"G", &ShaftGeometry::labelGap, 5},
      {"YL", &ShaftGeometry::labelBaseline, 34.5},
      {"R", &ShaftGeometry::filletRadius, 7},
      {"XF", &ShaftGeometry::smallLeft, 82},
      {"LS", &ShaftGeometry::smallLength, 28},
      {"XE", &ShaftGeometry::smallRight, 110},
      {"YT", &ShaftGeometry::smallTop, 18},
      {"YU", &ShaftGeometry::smallBottom, 44},
      {"Xd", &ShaftGeometry::smallDimension, 96},
      {"hL", &ShaftGeometry::leftBreakStepX, 4},
      {"vL", &ShaftGeometry::leftBreakStepY, 2.6},
      {"hR", &ShaftGeometry::rightBreakStepX, 2},
      {"vR", &ShaftGeometry::rightBreakStepY, 1.3},
      {"RS", &ShaftGeometry::filletStep, 2.333},
      {"M", &ShaftGeometry::leaderLength, 14},
  };
  const ShaftGeometry g = ComputeShaftGeometry();
  for (const DerivedRow& row : rows)
    EXPECT_NEAR(g.*row.member, row.value, kThreeDecimals) << row.symbol;
}

// 4 atan(1) held in single precision is 3.14159274, above pi, so the leader
// angle lies a hair above 45 degrees: 0.7853982 rad.
TEST(ShaftGeometry, LeaderAngleComesFromASinglePrecisionPi)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  EXPECT_NEAR(g.leaderAngle, 0.7853982, 5e-8);
  EXPECT_GT(g.leaderAngle, std::atan(1.0));
  EXPECT_EQ(static_cast<double>(static_cast<float>(g.leaderAngle)), g.leaderAngle);
}

// The derived values follow the parameters: a sketch twice as large in every
// parameter has its positions doubled, except where R enters (R = U*7/U).
TEST(ShaftGeometry, DerivedValuesScaleWithTheParameters)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  const ShaftGeometry big = ComputeShaftGeometry(2 * kSketchLeft, 2 * kSketchTop, 2 * kSketchUnit,
                                                 2 * kSketchLargeDiameter);
  EXPECT_FLOAT_EQ(big.shoulder, 2 * g.shoulder);
  EXPECT_FLOAT_EQ(big.smallBottom, 2 * g.smallBottom);
  EXPECT_FLOAT_EQ(big.leftBreakStepY, 2 * g.leftBreakStepY);
  // K, FS, G and R are ratios of parameters, the same at any scale.
  EXPECT_EQ(big.arrowScale, g.arrowScale);
  EXPECT_EQ(big.fontSize, g.fontSize);
  EXPECT_EQ(big.labelGap, g.labelGap);
  EXPECT_EQ(big.filletRadius, g.filletRadius);
}

struct ArcPointRow {
  const char* arc;
  bool rightBreak;
  size_t arcIndex;  // in drawing order within the break
  size_t index;     // i of Q_i
  BPoint q;         // from the curves table
};

TEST(ShaftGeometry, BreakArcPoints)
{
  const ArcPointRow rows[] = {
      {"left, upper, right", false, 0, 0, {25, 5}},
      {"left, upper, right", false, 0, 4, {31.8f, 15.4f}},
      {"left, upper, right", false, 0, 10, {25, 31}},
      {"left, lower, left", false, 1, 4, {18.2f, 41.4f}},
      {"left, lower, left", false, 1, 10, {25, 57}},
      {"left, upper, left", false, 2, 7, {21, 23.2f}},
      {"right, upper, right", true, 0, 4, {113.4f, 23.2f}},
      {"right, lower, left", true, 1, 9, {109.4f, 42.7f}},
      {"right, lower, right", true, 2, 10, {110, 44}},
  };
  const ShaftGeometry g = ComputeShaftGeometry();
  for (const ArcPointRow& row : rows) {
    const BreakArc arc = row.rightBreak ? RightBreakArcs(g)[row.arcIndex] : LeftBreakArcs(g)[row.arcIndex];
    const BPoint q = BreakArcPoints(arc)[row.index];
    EXPECT_NEAR(q.x, row.q.x, kThreeDecimals) << row.arc << ", Q" << row.index;
    EXPECT_NEAR(q.y, row.q.y, kThreeDecimals) << row.arc << ", Q" << row.index;
  }
}

// Each arc's fourth curve starts at Q7, where its third curve has its first
// inner control point, and overlaps the third curve's end.
TEST(ShaftGeometry, FourthCurveOfEachArcStartsAtQ7)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  for (const auto& arcs : {LeftBreakArcs(g), RightBreakArcs(g)}) {
    for (const BreakArc& arc : arcs) {
      const std::array<BPoint, 11> q = BreakArcPoints(arc);
      const std::array<BezierCurve, 4> curves = BreakArcCurves(arc);
      EXPECT_EQ(curves[3].points[0], q[7]);
      EXPECT_EQ(curves[3].points[0], curves[2].points[1]);
      EXPECT_EQ(curves[3].points[3], q[10]);
      EXPECT_EQ(curves[2].points[3], q[9]);
    }
  }
}

BPoint BezierAt(const BezierCurve& curve, double t)
{
  const double u = 1 - t;
  const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  double x = 0;
  double y = 0;
  for (int i = 0; i < 4; i++) {
    x += w[i] * curve.points[i].x;
    y += w[i] * curve.points[i].y;
  }
  return BPoint(static_cast<float>(x), static_cast<float>(y));
}

TEST(ShaftGeometry, LeaderTipLiesOnTheUpperFillet)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  const RadiusLeader leader = ComputeRadiusLeader(g);
  const BezierCurve fillet = UpperFillet(g);
  double nearest = 1e9;
  for (int n = 0; n <= 100000; n++) {
    const BPoint p = BezierAt(fillet, n / 100000.0);
    nearest = std::min(nearest, std::hypot(double(p.x) - leader.tip.x, double(p.y) - leader.tip.y));
  }
  EXPECT_LT(nearest, 0.04);
  // And the leader leaves it up and to the right, M long.
  EXPECT_NEAR(std::hypot(double(leader.end.x) - leader.tip.x, double(leader.end.y) - leader.tip.y),
              14, 1e-5);
  EXPECT_GT(leader.end.x, leader.tip.x);
  EXPECT_LT(leader.end.y, leader.tip.y);
}

// Every point of the sketch lies within x 6.333 .. 128.667 and y 5 .. 57,
// inside the area's columns 0 to 130 and rows 0 to 60.
TEST(ShaftGeometry, ExtremePointsOfTheSketch)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  auto include = [&](BPoint p) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  };
  for (const BezierCurve& curve : SketchCurves(g)) {
    for (BPoint p : curve.points)
      include(p);
  }
  const RadiusLeader leader = ComputeRadiusLeader(g);
  include(leader.tip);
  include(leader.end);
  for (const ForceArrow& arrow : {LeftForceArrow(g), RightForceArrow(g)}) {
    include(arrow.start);
    include(arrow.tip);
  }
  include(BPoint(g.left, g.top));
  include(BPoint(g.shoulder, g.largeBottom));
  EXPECT_NEAR(minX, 6.333, kThreeDecimals);
  EXPECT_NEAR(maxX, 128.667, kThreeDecimals);
  EXPECT_EQ(minY, 5.0f);
  EXPECT_EQ(maxY, 57.0f);
}

}  // namespace
