// The shaft sketch as numbers: four parameters (left end, top edge, length
// unit and drawn diameter of the large part), the values derived from them,
// and the points of the break arcs, fillets, radius leader and force arrows.
// Pure computation; ShaftSketch draws what this describes.
#pragma once

#include <array>

#include "platform/Point.h"

struct ShaftGeometry {
  // Parameters.
  float left;             // X0: left end of the large part, centre of the left break
  float top;              // Y0: top edge of the large part
  float unit;             // U: length unit
  float largeDiameter;    // H: drawn diameter of the large part

  // Derived values, each formed from the parameters left to right.
  float largeLength;      // LL = U*5/9
  float shoulder;         // XS = X0 + LL
  float largeBottom;      // YB = Y0 + H
  float axis;             // YC = Y0 + H*0.5
  float largeDimension;   // XD = X0 + LL*0.5, the dimension line of "D"
  float arrowScale;       // K = H*3/H
  float arrowLength;      // AL = K + K
  float arrowHalfWidth;   // AW = K*0.5
  float fontSize;         // FS = H*7/H
  float labelGap;         // G = (U*5)/U, from a dimension line to its label
  float labelBaseline;    // YL = FS*0.5 + YC, of "D" and "d"
  float filletRadius;     // R = U*7/U
  float smallLeft;        // XF = XS + R, where the small part's edges start
  float smallLength;      // LS = U*14/45
  float smallRight;       // XE = XF + LS, centre of the right break
  float smallTop;         // YT = Y0 + H*0.25
  float smallBottom;      // YU = Y0 + (H*3)*0.25
  float smallDimension;   // Xd = XF + (U*7)/45, the dimension line of "d"
  float leftBreakStepX;   // hL = (U + U)/45
  float leftBreakStepY;   // vL = H/20
  float rightBreakStepX;  // hR = (U + U)/90
  float rightBreakStepY;  // vR = H/40
  float filletStep;       // RS = R/3, also the step of the force arrows
  double leaderAngle;     // 4*atan(1)*0.25, with 4*atan(1) held as a float first
  float leaderLength;     // M = R + R
};

// The sketch that fits "iconView": X0 = 25, Y0 = 5, U = 90, H = 52.
constexpr float kSketchLeft = 25;
constexpr float kSketchTop = 5;
constexpr float kSketchUnit = 90;
constexpr float kSketchLargeDiameter = 52;

ShaftGeometry ComputeShaftGeometry(float left = kSketchLeft, float top = kSketchTop,
                                   float unit = kSketchUnit,
                                   float largeDiameter = kSketchLargeDiameter);

struct BezierCurve {
  BPoint points[4];  // start, two inner control points, end
};

// One wavy arc of a broken end: Q_i = (Xb + s*k_i*h, Yb + (N + i)*v) for
// i = 0 to 10, with the bulge factors k = 0, 0.8, 1.2, 1.5, 1.7, 1.5, 1.1,
// 1.0, 0.8, 0.3, 0. side is +1 for a bulge to the right, -1 to the left;
// rowOffset N is 0 for the upper half of the break, 10 for the lower.
struct BreakArc {
  float centreX;    // Xb
  float firstRow;   // Yb
  float stepX;      // h
  float stepY;      // v
  int side;
  int rowOffset;
};

std::array<BPoint, 11> BreakArcPoints(const BreakArc& arc);

// The arc as four cubic curves: (Q0..Q3), (Q3..Q6), (Q6..Q9) and
// (Q7, Q8, Q9, Q10). The fourth starts at Q7, so it runs back over the end of
// the third before it reaches Q10.
std::array<BezierCurve, 4> BreakArcCurves(const BreakArc& arc);

// The three arcs of each break, in drawing order. Left: upper right, lower
// left, upper left (its upper lobe is closed); right: upper right, lower
// left, lower right (its lower lobe is closed).
std::array<BreakArc, 3> LeftBreakArcs(const ShaftGeometry& g);
std::array<BreakArc, 3> RightBreakArcs(const ShaftGeometry& g);

// The fillets from the shoulder line to the small part's edges: upper from
// (XS, YT - R) to (XF, YT), lower its mirror image about the axis.
BezierCurve UpperFillet(const ShaftGeometry& g);
BezierCurve LowerFillet(const ShaftGeometry& g);

// All 26 curves in drawing order: the left break's twelve, the right
// break's twelve, then the upper and the lower fillet.
std::array<BezierCurve, 26> SketchCurves(const ShaftGeometry& g);

// The leader of "r": its tip lies on the upper fillet, and it runs a length M
// up and to the right at the leader angle; the label stands under its end.
struct RadiusLeader {
  BPoint tip;     // (XS + 1.2 RS, YT - R + 1.8 RS)
  BPoint end;     // tip + M (cos t, -sin t)
  BPoint label;   // (tip.x + M cos t, tip.y - (R*0.5) sin t)
  double backX;   // unit vector from the tip along the leader: (cos t, -sin t)
  double backY;
};

RadiusLeader ComputeRadiusLeader(const ShaftGeometry& g);

// A force arrow on the axis, pointing away from the shaft: it starts 3 RS
// outside its break's centre line and has its tip 8 RS out; the label "P"
// stands 5 RS out, RS above the axis.
struct ForceArrow {
  BPoint start;
  BPoint tip;
  BPoint label;
  double backX;   // from the tip towards the shaft: +1 on the left, -1 on the right
};

ForceArrow LeftForceArrow(const ShaftGeometry& g);
ForceArrow RightForceArrow(const ShaftGeometry& g);
