// The chart of the notch-factor window: the Kt chart's frame on the model's
// Kt axis, and for one entered point the Kt curve in black and the Kf curve
// in blue over the model's r/d interval for the point's D/d, each labelled
// ("Kt", "Kf") where it is clearly the nearest curve (LabelLayout's rule),
// the point marked on both by green cross lines and, after a design, the
// target Kf as a dashed line across the Kf curve. It draws straight into
// the view it is given; clearing it is the repaint's.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/NotchModel.h"
#include "model/NotchCurves.h"
#include "platform/GraphicsDefs.h"
#include "platform/Point.h"

class BView;

constexpr rgb_color kNotchFactorBlue = {0, 0, 255, 255};

// What the curves are drawn for: the main window's result (its model, D/d,
// the entered r/d and Kt there) and the notch window's d, sqrt(a) and Kf;
// targetKf: the target a design met, if the point is one.
struct NotchChartPoint {
  const NotchModel* model;
  double diameterRatio;
  double radiusRatio;
  double kt;
  double kf;
  double diameter;
  double neuberConstantRoot;
  std::optional<double> targetKf;
};

// The dashes of the target's line: kTargetDash pixels drawn, kTargetGap left
// out, from the first sample's column to the last's. The kit's lines are
// solid, so each dash is a line of its own, the same in a PNG and an SVG.
inline constexpr float kTargetDash = 6;
inline constexpr float kTargetGap = 4;

// The dashes' ends at row y from x = left to right; the last one cut at
// right. None when right <= left.
std::vector<std::pair<BPoint, BPoint>> DashedLine(float left, float right, float y);

// The samples both curves are drawn through: the model's r/d interval for
// D/d, cut to the plotted 0.001 to 0.28, about one sample per column. Empty
// when nothing of the interval is plotted.
std::vector<NotchCurveSample> NotchChartSamples(const NotchChartPoint& point);

// The frame only, as before any result.
void DrawNotchChartFrame(BView* chartArea, const KtAxis& axis);

// The frame, then the cross lines, the target's dashes (when it lies on the
// axis), both curves and their labels, kept off the dashes.
void DrawNotchChart(BView* chartArea, const NotchChartPoint& point);
