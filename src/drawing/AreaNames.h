// The names of the two drawing areas: the chart frame and the curve plot
// draw into the view called kChartAreaName, the shaft sketch into the one
// called kSketchAreaName. The shell makes views of these names; this header
// only names them.
#pragma once

inline constexpr const char* kChartAreaName = "drawView";
inline constexpr const char* kSketchAreaName = "iconView";

// The chart area's label layer: an overlay child of the same size that holds
// the curve labels and off-chart markers, drawn afresh on every calculation.
inline constexpr const char* kChartLabelsName = "chartLabels";

// The read-out's layer: an overlay inside the label layer (or the chart area,
// where it has none) that holds the highlight of the curve under the pointer.
inline constexpr const char* kChartHighlightName = "chartHighlight";
