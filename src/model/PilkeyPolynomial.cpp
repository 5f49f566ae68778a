#include "model/PilkeyPolynomial.h"

#include <algorithm>
#include <cmath>

namespace {

bool AtMost(double value, double limit)
{
  return value <= limit * (1.0 + kRangeAllowance);
}

bool AtLeast(double value, double limit)
{
  return value >= limit * (1.0 - kRangeAllowance);
}

}  // namespace

PreparedFit PreparePilkey(double diameterRatio)
{
  // With d = 1: t = (D/d - 1)/2 and 2t/D = (D/d - 1)/(D/d).
  const double stepHeight = (diameterRatio - 1.0) / 2.0;
  const double x = (diameterRatio - 1.0) / diameterRatio;
  return PreparedFit{diameterRatio, {stepHeight, x, 0.0}};
}

double StepRatio(const PreparedFit& fit, double radiusRatio)
{
  return fit.terms[0] / radiusRatio;
}

bool PilkeyHolds(const PilkeyPolynomial& polynomial, const PreparedFit& fit,
                     double radiusRatio)
{
  // Written so that a NaN fails.
  const double stepRatio = StepRatio(fit, radiusRatio);
  return AtLeast(stepRatio, polynomial.stepRatioRange.lowest) &&
         AtMost(stepRatio, polynomial.stepRatioRange.highest);
}

double EvaluatePilkey(const PilkeyPolynomial& polynomial, const PreparedFit& fit,
                          double radiusRatio)
{
  const double stepRatio = StepRatio(fit, radiusRatio);
  const CoefficientSet* set = &polynomial.sets[0];
  if (polynomial.setCount > 1 && !AtMost(stepRatio, set->highestStepRatio))
    set = &polynomial.sets[1];

  const double root = std::sqrt(stepRatio);
  double c[4];
  for (int i = 0; i < 4; i++) {
    const CoefficientRow& row = set->rows[static_cast<size_t>(i)];
    c[i] = row.constant + row.factorOfRoot * root + row.factorOfRatio * stepRatio;
  }
  const double x = fit.terms[1];
  return c[0] + c[1] * x + c[2] * (x * x) + c[3] * (x * x * x);
}

RatioInterval PilkeyRadiusInterval(const PilkeyPolynomial& polynomial, double diameterRatio)
{
  const double stepHeight = PreparePilkey(diameterRatio).terms[0];
  return RatioInterval{std::min(stepHeight / polynomial.stepRatioRange.highest, kMaxRadiusRatio),
                       std::min(stepHeight / polynomial.stepRatioRange.lowest, kMaxRadiusRatio)};
}
