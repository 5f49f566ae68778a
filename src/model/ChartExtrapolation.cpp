#include "model/ChartExtrapolation.h"

double ShoulderStepRatio(const RatioPair& ratios)
{
  return (ratios.diameterRatio - 1) / (2 * ratios.radiusRatio);
}

// Compared as written (no allowance): t/r exactly 20 is on the chart.
bool BelowChartsSmallestFillet(const NotchModel& model, const RatioPair& ratios)
{
  return model.geometry == Geometry::kShoulderFillet &&
         ShoulderStepRatio(ratios) > kChartsHighestStepRatio;
}
