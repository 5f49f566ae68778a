#include "drawing/CurvePoints.h"

#include "drawing/ChartMapping.h"

#include <cstddef>

namespace {

// The plotted r/d range, the first and the last sample as decimals.
constexpr double kFirstPlottedRatio = 0.001;
constexpr double kLastPlottedRatio = 0.28;

bool Plotted(double radiusRatio)
{
  return radiusRatio >= kFirstPlottedRatio && radiusRatio <= kLastPlottedRatio;
}

void Add(CurvePoints& curve, BPoint point)
{
  curve.points[static_cast<size_t>(curve.count)] = point;
  curve.count++;
}

// An end sample sits where the cross point of that r/d would, so that it
// and an entered point at the same r/d coincide.
BPoint EndSample(const NotchModel& model, const PreparedFit& fit, double radiusRatio)
{
  return BPoint(CrossPointX(radiusRatio), CurveY(model.ktAxis, model.evaluate(fit, radiusRatio)));
}

}  // namespace

CurvePoints ComputeCurvePoints(const NotchModel& model, const PreparedFit& fit)
{
  CurvePoints curve{};
  const RatioInterval interval = model.radiusInterval(fit.diameterRatio);
  const bool lowEnd = Plotted(interval.lowest);
  const bool highEnd = Plotted(interval.highest);
  const BPoint low = lowEnd ? EndSample(model, fit, interval.lowest) : BPoint();
  const BPoint high = highEnd ? EndSample(model, fit, interval.highest) : BPoint();

  if (lowEnd)
    Add(curve, low);
  for (int sample = 1; sample <= kCurveSamples; sample++) {
    const double radiusRatio = CurveSampleRatio(sample);
    const float column = CurveColumn(sample);
    if (!model.holds(fit, radiusRatio) || (lowEnd && column == low.x) ||
        (highEnd && column == high.x))
      continue;
    Add(curve, BPoint(column, CurveSampleY(model, fit, sample)));
  }
  if (highEnd && !(lowEnd && high.x == low.x))
    Add(curve, high);
  return curve;
}
