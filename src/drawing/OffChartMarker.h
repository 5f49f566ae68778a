// An entered point that lies outside the plotted area, shown for what it is:
// the cross lines as far as the chart shows them, and at the chart's edge a
// small filled arrowhead pointing out with the point's value beside it ("Kt
// 4.07" below the top edge, "r/d 0.30" left of the right end, both in the top
// right corner). Pure geometry in the chart's pixels; measuring the text and
// drawing (in the cross lines' green, the chart's font) are the caller's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/PixelGeometry.h"

struct EnteredPoint {
  double radiusRatio;
  double kt;
};

enum class OffChartSide {
  kAboveTop,   // Kt above the axis's top
  kBeyondEnd,  // r/d beyond the r/d axis's end (0.28)
  kBoth,
};

// Where the point lies by its cross point's pixels (CrossPointX and
// KtAxisCrossY), as the chart draws it: beyond the last column or above the
// top row. Nothing for a point the chart shows, its edges included.
std::optional<OffChartSide> WhereOffChart(const EnteredPoint& point, const KtAxis& axis);

// The cross lines of point as far as they lie within the chart: the vertical
// one from the point (or the top edge) down to the r/d axis, the horizontal
// one from the Kt axis to the point (or the right end). None, one or two.
std::vector<PixelSegment> VisibleCrossLines(const EnteredPoint& point, const KtAxis& axis);

// "Kt 4.07" above the top (Kt as the result shows it), "r/d 0.30" beyond the
// end (r/d as entered, with at least two decimals), "r/d 0.30, Kt 4.07" for
// both; empty for a point the chart shows. Measure it for the layout below.
std::string OffChartMarkerText(const EnteredPoint& point, const KtAxis& axis);

// Rows and columns between the marker's text and its arrowhead or line.
constexpr float kMarkerTextGap = 2;

struct OffChartMarker {
  OffChartSide side;
  // The cross line that runs to the arrowhead: vertical for kAboveTop,
  // horizontal for kBeyondEnd; none for kBoth, whose lines both lie outside.
  std::optional<PixelSegment> crossLine;
  // The axes' arrowhead (ArrowheadPoints), tip first, the tip on the edge:
  // at the entered r/d on the top edge, at the entered Kt on the right end, or
  // in the top right corner pointing up and right.
  std::array<PixelPoint, 3> arrowhead;
  std::string text;
  PixelBox textBox;    // whole pixels: the text's advance and height
  PixelPoint textPen;  // the start of its baseline
};

// textSize: the measured size of OffChartMarkerText(point, axis). Nothing for
// a point the chart shows. The text lies within the chart (x from the Kt
// axis to the right end, y from the top edge to the r/d axis), clear of the
// arrowhead and the cross line: beside the arrowhead to its right, or to its
// left where the right end leaves no room or a curve crosses it (or further
// right along the top edge where a curve crosses it and the left is no
// better); left of the
// right end above the line, or below it where the top leaves no room or a
// curve crosses it.
// curves: the chart's curves as drawn; of the two places for the text, the
// one its stroke crosses is taken only when the other is crossed too.
// taken: areas the text must keep out of (other markers' texts and
// arrowheads, as OffChartMarkers lays out a pile). Where the place above
// meets one, the text moves along its edge by whole pixels to the nearest
// free place (along the top edge to the right, else to the left; along the
// right end downwards, else upwards), one clear of the curves first, and
// only where the edge has none, to the next row (or column) inside.
std::optional<OffChartMarker> LayOutOffChartMarker(
    const EnteredPoint& point, const KtAxis& axis, const TextSize& textSize,
    std::span<const std::vector<PixelPoint>> curves = {}, std::span<const PixelBox> taken = {});

// Whether a stroke of the polyline (as the chart draws it) lights a pixel of
// box.
bool PolylineMeetsBox(const std::vector<PixelPoint>& curve, const PixelBox& box);
