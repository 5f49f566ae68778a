#include "drawing/ShaftGeometry.h"

#include <cmath>

// Every value is formed in double from the stored single-precision values,
// left to right as its formula is written, and narrowed once: RS = R/3 is
// 7.0/3 narrowed to 2.3333333f, and XS + 3*RS is 75 + 6.99999976 = 82 once
// narrowed.

namespace {

float Narrow(double value)
{
  return static_cast<float>(value);
}

constexpr double kBulge[11] = {0, 0.8, 1.2, 1.5, 1.7, 1.5, 1.1, 1.0, 0.8, 0.3, 0};

}  // namespace

ShaftGeometry ComputeShaftGeometry(float left, float top, float unit, float largeDiameter)
{
  ShaftGeometry g{};
  g.left = left;
  g.top = top;
  g.unit = unit;
  g.largeDiameter = largeDiameter;

  const double x0 = left;
  const double y0 = top;
  const double u = unit;
  const double h = largeDiameter;

  g.largeLength = Narrow(u * 5 / 9);
  g.shoulder = Narrow(x0 + g.largeLength);
  g.largeBottom = Narrow(y0 + h);
  g.axis = Narrow(y0 + h * 0.5);
  g.largeDimension = Narrow(x0 + g.largeLength * 0.5);
  g.arrowScale = Narrow(h * 3 / h);
  g.arrowLength = Narrow(double(g.arrowScale) + g.arrowScale);
  g.arrowHalfWidth = Narrow(g.arrowScale * 0.5);
  g.fontSize = Narrow(h * 7 / h);
  g.labelGap = Narrow((u * 5) / u);
  g.labelBaseline = Narrow(g.fontSize * 0.5 + g.axis);
  g.filletRadius = Narrow(u * 7 / u);
  g.smallLeft = Narrow(double(g.shoulder) + g.filletRadius);
  g.smallLength = Narrow(u * 14 / 45);
  g.smallRight = Narrow(double(g.smallLeft) + g.smallLength);
  g.smallTop = Narrow(y0 + h * 0.25);
  g.smallBottom = Narrow(y0 + (h * 3) * 0.25);
  g.smallDimension = Narrow(g.smallLeft + (u * 7) / 45);
  g.leftBreakStepX = Narrow((u + u) / 45);
  g.leftBreakStepY = Narrow(h / 20);
  g.rightBreakStepX = Narrow((u + u) / 90);
  g.rightBreakStepY = Narrow(h / 40);
  g.filletStep = Narrow(double(g.filletRadius) / 3);
  // pi held in single precision first: 3.14159274f, a quarter of it
  // 0.785398185 rad, a hair above 45 degrees.
  const float pi = Narrow(4 * std::atan(1.0));
  g.leaderAngle = pi * 0.25;
  g.leaderLength = Narrow(double(g.filletRadius) + g.filletRadius);
  return g;
}

std::array<BPoint, 11> BreakArcPoints(const BreakArc& arc)
{
  std::array<BPoint, 11> points;
  for (int i = 0; i < 11; i++) {
    points[i] = BPoint(Narrow(arc.centreX + arc.side * kBulge[i] * arc.stepX),
                       Narrow(arc.firstRow + (arc.rowOffset + i) * double(arc.stepY)));
  }
  return points;
}

std::array<BezierCurve, 4> BreakArcCurves(const BreakArc& arc)
{
  const std::array<BPoint, 11> q = BreakArcPoints(arc);
  return {{
      {{q[0], q[1], q[2], q[3]}},
      {{q[3], q[4], q[5], q[6]}},
      {{q[6], q[7], q[8], q[9]}},
      {{q[7], q[8], q[9], q[10]}},
  }};
}

std::array<BreakArc, 3> LeftBreakArcs(const ShaftGeometry& g)
{
  const float h = g.leftBreakStepX;
  const float v = g.leftBreakStepY;
  return {{
      {g.left, g.top, h, v, +1, 0},
      {g.left, g.top, h, v, -1, 10},
      {g.left, g.top, h, v, -1, 0},
  }};
}

std::array<BreakArc, 3> RightBreakArcs(const ShaftGeometry& g)
{
  const float h = g.rightBreakStepX;
  const float v = g.rightBreakStepY;
  return {{
      {g.smallRight, g.smallTop, h, v, +1, 0},
      {g.smallRight, g.smallTop, h, v, -1, 10},
      {g.smallRight, g.smallTop, h, v, +1, 10},
  }};
}

BezierCurve UpperFillet(const ShaftGeometry& g)
{
  const double shoulder = g.shoulder;
  const double smallTop = g.smallTop;
  const double radius = g.filletRadius;
  const double step = g.filletStep;
  return {{
      {Narrow(shoulder), Narrow(smallTop - radius)},
      {Narrow(shoulder + 0.5 * step), Narrow(smallTop - radius + step)},
      {Narrow(shoulder + step), Narrow(smallTop - radius + 2 * step)},
      {Narrow(shoulder + 3 * step), Narrow(smallTop - radius + 3 * step)},
  }};
}

BezierCurve LowerFillet(const ShaftGeometry& g)
{
  const double shoulder = g.shoulder;
  const double smallBottom = g.smallBottom;
  const double step = g.filletStep;
  return {{
      {Narrow(shoulder), Narrow(smallBottom + 3 * step)},
      {Narrow(shoulder + 0.5 * step), Narrow(smallBottom + 2 * step)},
      {Narrow(shoulder + step), Narrow(smallBottom + step)},
      {Narrow(shoulder + 3 * step), Narrow(smallBottom)},
  }};
}

std::array<BezierCurve, 26> SketchCurves(const ShaftGeometry& g)
{
  std::array<BezierCurve, 26> curves;
  size_t next = 0;
  for (const auto& arcs : {LeftBreakArcs(g), RightBreakArcs(g)}) {
    for (const BreakArc& arc : arcs) {
      for (const BezierCurve& curve : BreakArcCurves(arc))
        curves[next++] = curve;
    }
  }
  curves[next++] = UpperFillet(g);
  curves[next++] = LowerFillet(g);
  return curves;
}

RadiusLeader ComputeRadiusLeader(const ShaftGeometry& g)
{
  const double shoulder = g.shoulder;
  const double smallTop = g.smallTop;
  const double radius = g.filletRadius;
  const double step = g.filletStep;
  const double length = g.leaderLength;
  const double cosine = std::cos(g.leaderAngle);
  const double sine = std::sin(g.leaderAngle);

  RadiusLeader leader{};
  leader.tip = BPoint(Narrow(shoulder + 1.2 * step), Narrow(smallTop - radius + 1.8 * step));
  leader.end = BPoint(Narrow(leader.tip.x + length * cosine),
                      Narrow(leader.tip.y - length * sine));
  leader.label = BPoint(Narrow(leader.tip.x + length * cosine),
                        Narrow(leader.tip.y - (radius * 0.5) * sine));
  leader.backX = cosine;
  leader.backY = -sine;
  return leader;
}

ForceArrow LeftForceArrow(const ShaftGeometry& g)
{
  const double left = g.left;
  const double axis = g.axis;
  const double step = g.filletStep;
  return {{Narrow(left - 3 * step), Narrow(axis)},
          {Narrow(left - 8 * step), Narrow(axis)},
          {Narrow(left - 5 * step), Narrow(axis - step)},
          +1};
}

ForceArrow RightForceArrow(const ShaftGeometry& g)
{
  const double right = g.smallRight;
  const double axis = g.axis;
  const double step = g.filletStep;
  return {{Narrow(right + 3 * step), Narrow(axis)},
          {Narrow(right + 8 * step), Narrow(axis)},
          {Narrow(right + 5 * step), Narrow(axis - step)},
          -1};
}
