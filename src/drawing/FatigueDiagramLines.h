// The lines of the fatigue diagram in its pixels: each criterion's curve as
// a polyline in order of σ'm, from (0, Se) to where it meets the σ'm axis,
// the load line from the origin, the operating point's cross lines, and a
// line cut into short boxes for the labels to keep clear of. Pure geometry
// from the diagram's mapping; drawing is left to the diagram.
#pragma once

#include <vector>

#include "drawing/FatigueDiagramMapping.h"
#include "drawing/PixelGeometry.h"
#include "model/FatigueCriteria.h"

// The curve of criterion: Goodman's and Soderberg's lines as their two ends;
// Gerber's parabola one point per column; the ASME ellipse at equal steps of
// its angle, so that its steep end near (Sy, 0) is as smooth as its flat
// start. The first point is exactly (0, Se), the last exactly its end on
// the axis.
std::vector<PixelPoint> CriterionCurvePixels(Criterion criterion,
                                             const DiagramStrengths& strengths,
                                             const DiagramAxes& axes);

// From the origin through point to the chosen criterion's curve, where the
// point scaled by that criterion's n lies (LoadLineEnd); to the point itself
// where n < 1, so that the line always runs through it. None where n is not
// a finite number greater than 0.
bool LoadLinePixels(const StressPoint& point, double criterionFactor, const DiagramAxes& axes,
                    PixelSegment* line);

// Down from the point to the σ'm axis, and across to the σ'a axis.
struct CrossLinePixels {
  PixelSegment down;
  PixelSegment across;
};
CrossLinePixels OperatingCrossLines(const StressPoint& point, const DiagramAxes& axes);

// The boxes of pixels a 1 px line from `from` to `to` may light, in pieces of
// at most 4 px along either axis, so that a sloping line keeps labels off
// itself only, not off the whole rectangle it spans.
void AddLineKeepOut(const PixelSegment& line, std::vector<PixelBox>& keepOut);
