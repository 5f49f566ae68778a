// The grooved shaft's outline in the sketch, as numbers: a shaft of the
// large part's drawn diameter H over the whole sketch, broken off at both
// ends like the shoulder's large part, with a U-groove in its middle whose
// root is the small part's diameter (a quarter of H deep on each side) and
// whose radius is the fillet radius R. Pure computation on ShaftGeometry;
// ShaftSketch draws what this describes.
#pragma once

#include <array>

#include "drawing/ShaftGeometry.h"

struct GrooveGeometry {
  float centre;      // groove's axis: midway between the two break centres
  float leftWall;    // centre - R
  float rightWall;   // centre + R
  float upperArc;    // y of the upper groove's arc centre: YT - R
  float lowerArc;    // y of the lower groove's arc centre: YU + R
  float rightEnd;    // centre of the right break: XE, as for the shoulder
};

GrooveGeometry ComputeGrooveGeometry(const ShaftGeometry& g);

struct LineSegment {
  BPoint from;
  BPoint to;
};

// The shaft's edges and the groove's straight walls, in drawing order: the
// upper edge left and right of the groove, the lower edge likewise, then the
// walls of the upper groove (left, right) and of the lower one.
std::array<LineSegment, 8> GrooveOutlineLines(const ShaftGeometry& g, const GrooveGeometry& groove);

// The groove roots: each a half circle of radius R as two quarter-circle
// cubics, the upper groove's from its left wall down to the root and up to
// its right wall, the lower groove's from its left wall up and down.
std::array<BezierCurve, 4> GrooveRootCurves(const ShaftGeometry& g, const GrooveGeometry& groove);

// The breaks at both ends, each the shoulder's left break (three arcs of
// four curves), the right one moved to XE: 24 curves.
std::array<BezierCurve, 24> GrooveBreakCurves(const ShaftGeometry& g, const GrooveGeometry& groove);

// The leader of "r": from the upper arc's centre down to its tip on the arc,
// 45 degrees right of the root, where the arrowhead stands; the label "r"
// stands inside the groove, left of the centre.
RadiusLeader ComputeGrooveLeader(const ShaftGeometry& g, const GrooveGeometry& groove);
