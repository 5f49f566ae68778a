#include "drawing/CurvePoints.h"

#include "drawing/ChartMapping.h"

#include <algorithm>
#include <cstddef>

namespace {

// The plotted r/d range, the first and the last sample as decimals.
constexpr double kFirstPlottedRatio = 0.001;
constexpr double kLastPlottedRatio = 0.28;

bool Plotted(double radiusRatio)
{
  return radiusRatio >= kFirstPlottedRatio && radiusRatio <= kLastPlottedRatio;
}


// An end sample sits where the cross point of that r/d would, so that it
// and an entered point at the same r/d coincide.
BPoint EndSample(const NotchModel& model, const PreparedFit& fit, double radiusRatio,
                 const ChartGeometry& geometry)
{
  return BPoint(CrossPointX(radiusRatio, geometry),
                CurveY(model.ktAxis, model.evaluate(fit, radiusRatio), geometry));
}

}  // namespace

CurvePoints ComputeCurvePoints(const NotchModel& model, const PreparedFit& fit)
{
  const std::vector<BPoint> points = ComputeCurvePoints(model, fit, kMainChartGeometry);
  CurvePoints curve{};
  curve.count = static_cast<int>(points.size());
  std::copy(points.begin(), points.end(), curve.points.begin());
  return curve;
}

std::vector<BPoint> ComputeCurvePoints(const NotchModel& model, const PreparedFit& fit,
                                       const ChartGeometry& geometry)
{
  std::vector<BPoint> curve;
  const int samples = CurveSamples(geometry);
  curve.reserve(static_cast<size_t>(samples) + 2);
  const RatioInterval interval = model.radiusInterval(fit.diameterRatio);
  const bool lowEnd = Plotted(interval.lowest);
  const bool highEnd = Plotted(interval.highest);
  const BPoint low = lowEnd ? EndSample(model, fit, interval.lowest, geometry) : BPoint();
  const BPoint high = highEnd ? EndSample(model, fit, interval.highest, geometry) : BPoint();

  if (lowEnd)
    curve.push_back(low);
  for (int sample = 1; sample <= samples; sample++) {
    const double radiusRatio = CurveSampleRatio(sample, geometry);
    const float column = geometry.originX + static_cast<float>(sample);
    if (!model.holds(fit, radiusRatio) || (lowEnd && column == low.x) ||
        (highEnd && column == high.x))
      continue;
    curve.push_back(BPoint(column, CurveY(model.ktAxis, model.evaluate(fit, radiusRatio), geometry)));
  }
  if (highEnd && !(lowEnd && high.x == low.x))
    curve.push_back(high);
  return curve;
}
