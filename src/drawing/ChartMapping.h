// The mapping of the Kt chart: pixels of the chart area with the origin
// (r/d 0, Kt 0) at (30, 200), 1000 px per unit of r/d, and the model's Kt
// axis (KtAxis) over the 200 rows above the origin: for the shoulder fillet
// 0 to 4, 50 px per unit of Kt, so that x = 30 + 1000 r/d and
// y = 200 - 50 Kt. Pure functions only; drawing is left to the frame and the
// curve plot.
#pragma once

#include "model/NotchModel.h"
#include "platform/GraphicsDefs.h"

constexpr float kChartOriginX = 30;
constexpr float kChartOriginY = 200;
constexpr float kChartRightEdge = 310;  // r/d 0.28, the last visible column
constexpr float kChartTopEdge = 0;      // the axis's top Kt

constexpr rgb_color kChartBlack = {0, 0, 0, 255};
constexpr rgb_color kCrossLineGreen = {0, 200, 50, 255};

// The entered point. (r/d * 280) / 0.28 + 30 is formed in double and narrowed
// once; it narrows to the same float as 30 + 1000 r/d: 0.10 gives 130.
constexpr float CrossPointX(double radiusRatio)
{
  return static_cast<float>((radiusRatio * 280) / 0.28 + kChartOriginX);
}

// The pixels of one unit of Kt: the 200 rows over the axis's span, 50 under
// the shoulder fillet's axis.
constexpr double PixelsPerKt(const KtAxis& axis)
{
  return kChartOriginY / axis.top;
}

// The pixels between two ticks of the Kt axis, 25 under the shoulder fillet's.
constexpr float KtTickSpacing(const KtAxis& axis)
{
  return static_cast<float>(axis.tickStep * PixelsPerKt(axis));
}

// 200 - (Kt * 200) / top in double (the origin row less 200 px per span of
// the axis: (Kt * 200) * 0.25 for a span of 4, the same value, since both
// scale by a power of two), narrowed once. A Kt beyond the float range gives
// -inf; the kit then keeps only what a vertical line shows.
constexpr float CrossPointY(const KtAxis& axis, double kt)
{
  return static_cast<float>(kChartOriginY - (kt * 200) / axis.top);
}

// The curve has one sample per column, i = 1 to 280 in column 30 + i, at
// r/d = i * step with the step 0.28 / 280 held in single precision.
constexpr int kCurveSamples = 280;
constexpr float kCurveStep = static_cast<float>(0.28 / 280);

constexpr float CurveColumn(int sample)
{
  return kChartOriginX + static_cast<float>(sample);
}

// The float step times the integer, in double: exact, and so is 1 - s.
constexpr double CurveSampleRatio(int sample)
{
  return sample * static_cast<double>(kCurveStep);
}

// 200 - 50 Kt in double under the shoulder fillet's axis (the pixels per
// unit of Kt times Kt), narrowed once.
constexpr float CurveY(const KtAxis& axis, double kt)
{
  return static_cast<float>(kChartOriginY - PixelsPerKt(axis) * kt);
}

// The row of a sample of model's curve; only where the fit holds.
inline float CurveSampleY(const NotchModel& model, const PreparedFit& fit, int sample)
{
  return CurveY(model.ktAxis, model.evaluate(fit, CurveSampleRatio(sample)));
}

// The value a tick label shows: its step index times the step, held in single
// precision (k = 3 on the r/d axis: 0.15, written "0.15").
constexpr float TickValue(int stepIndex, double step)
{
  return static_cast<float>(stepIndex * step);
}
