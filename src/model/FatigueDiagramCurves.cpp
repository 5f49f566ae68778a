#include "model/FatigueDiagramCurves.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAlternatingMargin = 1.1;
constexpr int kMostTickSteps = 6;

}  // namespace

double CurveEnd(Criterion criterion, const DiagramStrengths& strengths)
{
  switch (criterion) {
    case Criterion::kGoodman:
    case Criterion::kGerber:
      return strengths.ultimateStrength;
    case Criterion::kAsmeElliptic:
    case Criterion::kSoderberg:
      return strengths.yieldStrength;
  }
  return strengths.ultimateStrength;
}

double CurveStress(Criterion criterion, double meanStress, const DiagramStrengths& strengths)
{
  const double end = CurveEnd(criterion, strengths);
  if (!(meanStress < end))
    return 0.0;
  const double x = std::max(meanStress, 0.0) / end;
  const double se = strengths.enduranceLimit;
  switch (criterion) {
    case Criterion::kGoodman:
    case Criterion::kSoderberg:
      return se * (1.0 - x);
    case Criterion::kGerber:
      return se * (1.0 - x * x);
    case Criterion::kAsmeElliptic:
      return se * std::sqrt(1.0 - x * x);
  }
  return 0.0;
}

StressPoint LoadLineEnd(const StressPoint& point, double criterionFactor)
{
  return StressPoint{point.mean * criterionFactor, point.alternating * criterionFactor};
}

double TickStep(double highest, int steps)
{
  const double rough = highest / steps;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    if (multiple * power * steps >= highest)
      return multiple * power;
  }
  return 10.0 * power;
}

DiagramAxes FatigueDiagramAxes(const DiagramStrengths& strengths, double alternatingStress)
{
  const double alternating =
      kAlternatingMargin * std::max(strengths.enduranceLimit, alternatingStress);
  return DiagramAxes{
      strengths.ultimateStrength,
      alternating,
      TickStep(strengths.ultimateStrength, kMostTickSteps),
      TickStep(alternating, kMostTickSteps),
  };
}
