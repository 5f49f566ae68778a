// The off-chart markers of a whole pile of entered points, laid out together
// so that none overlaps another: the corner's first, then the top edge's in
// order of r/d, then the right end's in order of Kt from the top, each text
// moved along its edge to the next free place (LayOutOffChartMarker), and a
// text that two points give is shown once. Also the place of a note in the
// chart's top right, clear of them. Pure geometry; measuring and drawing are
// the pile's.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/OffChartMarker.h"
#include "drawing/PixelGeometry.h"

// Columns (or rows) kept free between two marker texts, so that neighbours
// never read as one text.
constexpr float kMarkerSeparation = 4;

// One marker for each point beyond the chart, in the order above (points the
// chart shows have none). A marker whose text an earlier one already shows
// keeps its arrowhead and has an empty text (and an empty textBox).
std::vector<OffChartMarker> LayOutOffChartMarkers(
    std::span<const EnteredPoint> points, const KtAxis& axis,
    const std::function<TextSize(const std::string&)>& measure,
    std::span<const std::vector<PixelPoint>> curves);

// What a marker takes of the chart, for the texts laid out after it: its
// arrowhead's whole pixels grown by one, its text's box (if any) grown by
// kMarkerSeparation.
void AddMarkerArea(const OffChartMarker& marker, std::vector<PixelBox>& areas);

// The box of a note of textSize in the chart's top right: its right end in
// the last column, its top in the row below the top edge, moved down by
// whole rows to the first place clear of taken, and there clear of
// avoid and alsoAvoid (cross lines, curves) if a row allows. Nothing where no row is free
// of taken.
std::optional<PixelBox> LayOutCornerNote(const TextSize& textSize,
                                         std::span<const PixelBox> taken,
                                         std::span<const std::vector<PixelPoint>> avoid,
                                         std::span<const std::vector<PixelPoint>> alsoAvoid = {});
