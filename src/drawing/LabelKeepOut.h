// What the curve labels may use and must keep clear of, as boxes in the
// chart's pixels: the plot right of the Kt axis and above the r/d axis, the
// two axes with their ticks and arrowheads, an entered point's cross lines
// and an off-chart marker. Plain geometry from the chart's mapping; the tick
// labels and titles lie outside the plot, so they need no box of their own.
#pragma once

#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/OffChartMarker.h"
#include "drawing/PixelGeometry.h"

// (31, 0) to (310, 199): right of the Kt axis's column, above the r/d axis's
// row, whatever the Kt axis's span (it always fills the 200 rows).
PixelBox LabelPlotBox(const ChartGeometry& geometry = kMainChartGeometry);

// Both axes' lines, their ticks (2 px to either side) and arrowheads.
void AddAxisKeepOut(std::vector<PixelBox>& keepOut,
                    const ChartGeometry& geometry = kMainChartGeometry);

// The cross lines of point as far as the chart shows them, one box each,
// with the row or column on either side that the stroke may light.
void AddCrossLineKeepOut(const EnteredPoint& point, const KtAxis& axis,
                         std::vector<PixelBox>& keepOut,
                         const ChartGeometry& geometry = kMainChartGeometry);

// A marker's arrowhead and text (its cross line is AddCrossLineKeepOut's).
void AddMarkerKeepOut(const OffChartMarker& marker, std::vector<PixelBox>& keepOut);
