// The one arrowhead of the chart axes and of the shaft sketch: a filled
// triangle, tip first, whose base lies 6 px back along its line and 1.5 px to
// either side of it, also the off-chart markers'. Its corners are computed
// here once, in plain pixel points for the layouts that know no kit type and
// as the kit's points for drawing. Which way the line runs is the caller's to
// say.
#pragma once

#include <array>

#include "drawing/PixelGeometry.h"
#include "platform/Point.h"

class BView;

constexpr float kArrowheadLength = 6;
constexpr float kArrowheadHalfWidth = 1.5f;

// backX, backY: the unit vector from the tip back along the arrow's line.
// The corners come tip first, then the base corner with the smaller x, or, on
// a horizontal line, the one with the smaller y: (50, 5), (48.5, 11),
// (51.5, 11) for a tip at (50, 5) on a line running down.
std::array<PixelPoint, 3> ArrowheadPoints(PixelPoint tip, double backX, double backY);

// The same corners as the kit's points.
std::array<BPoint, 3> ArrowheadCorners(BPoint tip, double backX, double backY);

// Fills the triangle in the view's high colour (B_SOLID_HIGH).
void FillArrowhead(BView* view, BPoint tip, double backX, double backY);
