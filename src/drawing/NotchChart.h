// The chart of the notch-factor window: the Kt chart's frame on the model's
// Kt axis, and for one entered point the Kt curve in black and the Kf curve
// in blue over the model's r/d interval for the point's D/d, each labelled
// ("Kt", "Kf") where it is clearly the nearest curve (LabelLayout's rule), and the point marked on both by green cross lines. It
// draws straight into the view it is given; clearing it is the repaint's.
#pragma once

#include <vector>

#include "model/NotchModel.h"
#include "model/NotchCurves.h"
#include "platform/GraphicsDefs.h"

class BView;

constexpr rgb_color kNotchFactorBlue = {0, 0, 255, 255};

// What the curves are drawn for: the main window's result (its model, D/d,
// the entered r/d and Kt there) and the notch window's d, sqrt(a) and Kf.
struct NotchChartPoint {
  const NotchModel* model;
  double diameterRatio;
  double radiusRatio;
  double kt;
  double kf;
  double diameter;
  double neuberConstantRoot;
};

// The samples both curves are drawn through: the model's r/d interval for
// D/d, cut to the plotted 0.001 to 0.28, about one sample per column. Empty
// when nothing of the interval is plotted.
std::vector<NotchCurveSample> NotchChartSamples(const NotchChartPoint& point);

// The frame only, as before any result.
void DrawNotchChartFrame(BView* chartArea, const KtAxis& axis);

// The frame, then the cross lines, both curves and their labels.
void DrawNotchChart(BView* chartArea, const NotchChartPoint& point);
