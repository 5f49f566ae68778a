// The read-out under the pointer: which curve of a chart lies nearest to the
// pointer (within 6 px, measured to the curve's polyline as drawn), and what
// that curve's model gives at the pointer's column: r/d, Kt and, in the
// notch-factor chart, Kf. Pure computation from the curves' points and the
// models, never from pixels; showing the tip and the highlight is the caller's.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/ChartPile.h"
#include "drawing/NotchChart.h"
#include "drawing/PixelGeometry.h"

// How far from a curve, in pixels, the pointer still reads it.
constexpr float kReadoutReach = 6;

struct NearestCurve {
  size_t index;    // in the curves given
  float distance;  // from the pointer to the polyline, in pixels
};

// The curve whose polyline (its points joined by straight lines, in order of
// x) passes nearest to pointer, if one passes within reach; the first of
// equals. Only the segments that reach the pointer's columns are measured, so
// a pile of 60 curves costs some hundreds of segments.
std::optional<NearestCurve> NearestCurveAt(std::span<const std::vector<PixelPoint>* const> curves,
                                           PixelPoint pointer, float reach = kReadoutReach);

// The r/d of the chart's column nearest to x (pixel centres at integers):
// column 150 is r/d 0.120, as the curve's samples are (CurveSampleRatio).
double ColumnRadiusRatio(float x);

// The main chart: the pile's curve nearest to the pointer, with its model's
// r/d and Kt at the pointer's column, the column's r/d kept within where the
// curve is drawn (near an end of a curve its end is read).
struct PileReading {
  size_t curve;  // in pile.Curves()
  double diameterRatio;
  double radiusRatio;
  double kt;
};
std::optional<PileReading> ReadPileAt(const ChartPile& pile, PixelPoint pointer);
// "D/d 1.50 · r/d 0.120 · Kt 1.76": symbols and numbers, the same in every
// language.
std::string PileReadingText(const PileReading& reading);

// The notch-factor chart: its Kt curve (index 0) or Kf curve (index 1),
// whichever lies nearest, and both factors at the pointer's column.
struct NotchReading {
  size_t curve;
  double radiusRatio;
  double kt;
  double kf;
};
// The two curves' polylines as the chart draws them: Kt first, then Kf.
std::vector<std::vector<PixelPoint>> NotchChartPolylines(const NotchChartPoint& point);
std::optional<NotchReading> ReadNotchChartAt(const NotchChartPoint& point, PixelPoint pointer);
// "r/d 0.094 · Kt 1.68 · Kf 1.58".
std::string NotchReadingText(const NotchReading& reading);
