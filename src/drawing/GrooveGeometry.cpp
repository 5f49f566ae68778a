#include "drawing/GrooveGeometry.h"

#include <cmath>

namespace {

// 4/3 (sqrt(2) - 1): the control distance of a quarter circle as a cubic.
constexpr double kQuarterCircle = 0.5522847498307936;

float Narrow(double value)
{
  return static_cast<float>(value);
}

// A quarter circle about (cx, cy) from angle a0 to a1 (radians, y down), as
// one cubic.
BezierCurve QuarterArc(double cx, double cy, double radius, double a0, double a1)
{
  const double k = kQuarterCircle * radius;
  const double x0 = cx + radius * std::cos(a0), y0 = cy + radius * std::sin(a0);
  const double x1 = cx + radius * std::cos(a1), y1 = cy + radius * std::sin(a1);
  // Tangents point along the direction of travel, a quarter turn from the radius.
  const double turn = a1 > a0 ? 1.0 : -1.0;
  return {{BPoint(Narrow(x0), Narrow(y0)),
           BPoint(Narrow(x0 - turn * k * std::sin(a0)), Narrow(y0 + turn * k * std::cos(a0))),
           BPoint(Narrow(x1 + turn * k * std::sin(a1)), Narrow(y1 - turn * k * std::cos(a1))),
           BPoint(Narrow(x1), Narrow(y1))}};
}

}  // namespace

GrooveGeometry ComputeGrooveGeometry(const ShaftGeometry& g)
{
  GrooveGeometry groove{};
  groove.rightEnd = g.smallRight;
  groove.centre = Narrow((static_cast<double>(g.left) + g.smallRight) * 0.5);
  groove.leftWall = groove.centre - g.filletRadius;
  groove.rightWall = groove.centre + g.filletRadius;
  groove.upperArc = g.smallTop - g.filletRadius;
  groove.lowerArc = g.smallBottom + g.filletRadius;
  return groove;
}

std::array<LineSegment, 8> GrooveOutlineLines(const ShaftGeometry& g, const GrooveGeometry& groove)
{
  return {{
      {BPoint(g.left, g.top), BPoint(groove.leftWall, g.top)},
      {BPoint(groove.rightWall, g.top), BPoint(groove.rightEnd, g.top)},
      {BPoint(g.left, g.largeBottom), BPoint(groove.leftWall, g.largeBottom)},
      {BPoint(groove.rightWall, g.largeBottom), BPoint(groove.rightEnd, g.largeBottom)},
      {BPoint(groove.leftWall, g.top), BPoint(groove.leftWall, groove.upperArc)},
      {BPoint(groove.rightWall, g.top), BPoint(groove.rightWall, groove.upperArc)},
      {BPoint(groove.leftWall, g.largeBottom), BPoint(groove.leftWall, groove.lowerArc)},
      {BPoint(groove.rightWall, g.largeBottom), BPoint(groove.rightWall, groove.lowerArc)},
  }};
}

std::array<BezierCurve, 4> GrooveRootCurves(const ShaftGeometry& g, const GrooveGeometry& groove)
{
  const double pi = std::acos(-1.0);
  const double r = g.filletRadius;
  const double cx = groove.centre;
  return {{
      QuarterArc(cx, groove.upperArc, r, pi, pi / 2),
      QuarterArc(cx, groove.upperArc, r, pi / 2, 0),
      QuarterArc(cx, groove.lowerArc, r, pi, 3 * pi / 2),
      QuarterArc(cx, groove.lowerArc, r, 3 * pi / 2, 2 * pi),
  }};
}

std::array<BezierCurve, 24> GrooveBreakCurves(const ShaftGeometry& g, const GrooveGeometry& groove)
{
  std::array<BezierCurve, 24> curves;
  size_t next = 0;
  for (float centre : {g.left, groove.rightEnd}) {
    for (BreakArc arc : LeftBreakArcs(g)) {
      arc.centreX = centre;
      for (const BezierCurve& curve : BreakArcCurves(arc))
        curves[next++] = curve;
    }
  }
  return curves;
}

RadiusLeader ComputeGrooveLeader(const ShaftGeometry& g, const GrooveGeometry& groove)
{
  const double r = g.filletRadius;
  const double diagonal = std::sqrt(0.5);
  RadiusLeader leader{};
  leader.end = BPoint(groove.centre, groove.upperArc);
  leader.tip = BPoint(Narrow(groove.centre + r * diagonal), Narrow(groove.upperArc + r * diagonal));
  leader.backX = -diagonal;  // from the tip back towards the centre
  leader.backY = -diagonal;
  leader.label = BPoint(Narrow(groove.centre - r + 1.0), Narrow(groove.upperArc + 1.0));
  return leader;
}
