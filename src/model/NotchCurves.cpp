#include "model/NotchCurves.h"

#include "model/NotchSensitivity.h"

#include <cstddef>

std::vector<NotchCurveSample> SampleNotchCurves(const std::function<double(double)>& ktOf,
                                                const RatioInterval& interval, double diameter,
                                                double neuberConstantRoot, int count)
{
  std::vector<NotchCurveSample> samples;
  if (count < 2)
    return samples;
  samples.reserve(static_cast<size_t>(count));
  const double width = interval.highest - interval.lowest;
  for (int i = 0; i < count; i++) {
    // The last sample is the upper end itself, not a sum that may miss it.
    const double radiusRatio =
        i == count - 1 ? interval.highest : interval.lowest + width * i / (count - 1);
    if (!(radiusRatio > 0))
      continue;
    const double kt = ktOf(radiusRatio);
    const double q = NotchSensitivity(neuberConstantRoot, radiusRatio * diameter);
    samples.push_back(NotchCurveSample{radiusRatio, kt, FatigueNotchFactor(q, kt)});
  }
  return samples;
}
