// Where the D/d labels of the piled Kt curves go: for each curve a place on it
// inside the plot where it stands clearly apart from its neighbours, the
// label just above or below it on the side away from the nearest one, or no
// place at all. Pure geometry in the chart's pixels; measuring the texts,
// listing what labels must keep clear of and drawing them are the caller's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/PixelGeometry.h"

// The label of a curve: "D/d 1.50", the value with two decimals as the float
// the chart has always shown.
std::string CurveLabelText(double diameterRatio);

struct LabelCurve {
  // The curve as drawn, joined by straight lines, in order of x (a curve
  // drawn from ComputeCurvePoints). Points that are not finite are skipped.
  std::vector<PixelPoint> points;
  TextSize label;  // the measured size of its label's text
};

// Rows between a label and its own curve's pixels, and the least between a
// label and any other curve's, or anything in keepOut. A curve's pixels are
// taken as the rows within one of its y (the stroke and its antialiasing).
constexpr float kLabelOwnGap = 1;
constexpr float kLabelClearance = 3;
// The least gap, in rows, between a labelled curve and a neighbour on the
// other side of it, under all of the label's columns: curves that touch or
// cross there read as one line, and neither gets a label there.
constexpr float kLabelCurveSeparation = 1;
// Columns and rows kept free between two labels.
constexpr float kLabelSpacing = 1;

struct LabelSpot {
  PixelBox box;    // whole pixels; the text's advance and height
  PixelPoint pen;  // the start of its baseline: (box.left, box.top + ascent)
  bool above;      // above its curve; otherwise below
};

// One entry for each of curves, in their order: where its label goes, or
// nothing when there is no place where the label could only be read as its
// own curve's. plot: where labels may lie (right of the Kt axis, above the
// r/d axis). keepOut: what they must keep clear of (axes, ticks, tick labels,
// cross lines, markers). Every label lies within plot, overlaps no other
// label, no curve (its own included) and nothing in keepOut, and at its
// box's centre column its own curve is vertically the nearest. The same
// input always gives the same layout.
std::vector<std::optional<LabelSpot>> LayOutCurveLabels(std::span<const LabelCurve> curves,
                                                        const PixelBox& plot,
                                                        std::span<const PixelBox> keepOut);
