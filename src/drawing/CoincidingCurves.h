// Curves lying on top of each other over their whole length (within one
// row at every column), found so that they share one label, and the text
// of that label ("D/d 1.50, 1.52"). Where the label goes is the leader
// pass's (LabelLeaders) or the layout beside the curves' (LabelLayout).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "drawing/PixelGeometry.h"

// For each curve the first curve of the pile that it lies on top of over
// its whole length (within one row at every column both cover, the same
// first and last column within one), or itself. A curve is compared only
// with those whose rows overlap its own.
std::vector<size_t> CoincidingCurves(std::span<const std::vector<PixelPoint>> curves);

// "D/d 1.50, 1.52": the first ratio as CurveLabelText writes it, the other
// values after it, each distinct text once.
std::string SharedLabelText(std::span<const double> diameterRatios);

// The polyline's y at every whole column from first to first + count - 1,
// NaN outside its extent; the points in order of x, those not finite left
// out.
void ColumnYs(const std::vector<PixelPoint>& points, int first, int count, std::vector<float>& ys);
