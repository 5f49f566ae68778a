#include "PublishedFits.h"

#include <array>
#include <cmath>

namespace {

// Both fits share one form: with q = t/r, s = sqrt(q) and x = 2t/D,
// Kt = C1 + C2 x + C3 x^2 + C4 x^3, where each Ci = k0 + k1 s + k2 q, and a
// second set of k applies from q = 2 on.
struct CoefficientRow {
  double constant;
  double factorOfRoot;
  double factorOfRatio;
};

struct FitBand {
  double highestStepRatio;
  std::array<CoefficientRow, 4> rows;
};

struct PolynomialFit {
  PublishedFitRange range;
  FitBand lowerBand;
  FitBand upperBand;
};

constexpr PolynomialFit kPilkeyPeterson = {
    {0.1, 20.0},
    {2.0,
     {{{0.926, 1.157, -0.099},
       {0.012, -3.036, 0.961},
       {-0.302, 3.977, -1.744},
       {0.365, -2.098, 0.878}}}},
    {20.0,
     {{{1.200, 0.860, -0.022},
       {-1.805, -0.346, -0.038},
       {2.198, -0.486, 0.165},
       {-0.593, -0.028, -0.106}}}},
};

constexpr PolynomialFit kRoark = {
    {0.25, 20.0},
    {2.0,
     {{{0.927, 1.149, -0.086},
       {0.011, -3.029, 0.948},
       {-0.304, 3.979, -1.737},
       {0.366, -2.098, 0.875}}}},
    {20.0,
     {{{1.225, 0.831, -0.010},
       {-1.831, -0.318, -0.049},
       {2.236, -0.522, 0.176},
       {-0.630, 0.009, -0.117}}}},
};

// The ratios are decimals, and t/r formed from them in binary can land a hair
// beside a range end that it equals in decimal: D/d = 1.2 and r/d = 0.4 give
// t/r = 0.24999999999999994 for Roark's lower end of 0.25. Range ends are
// therefore compared with this relative allowance.
constexpr double kRangeAllowance = 1e-9;

bool AtMost(double value, double limit)
{
  return value <= limit * (1.0 + kRangeAllowance);
}

bool AtLeast(double value, double limit)
{
  return value >= limit * (1.0 - kRangeAllowance);
}

std::optional<double> EvaluateFit(const PolynomialFit& fit, double diameterRatio,
                                  double radiusRatio)
{
  // With d = 1: D = D/d and r = r/d.
  const double stepHeight = (diameterRatio - 1.0) / 2.0;
  const double stepRatio = stepHeight / radiusRatio;
  if (!AtLeast(stepRatio, fit.range.lowestStepRatio) ||
      !AtMost(stepRatio, fit.range.highestStepRatio))
    return std::nullopt;

  // At q = 2 both bands apply; the lower one is taken.
  const FitBand& band =
      AtMost(stepRatio, fit.lowerBand.highestStepRatio) ? fit.lowerBand : fit.upperBand;
  const double root = std::sqrt(stepRatio);
  const double x = 2.0 * stepHeight / diameterRatio;

  double kt = 0.0;
  double power = 1.0;
  for (const CoefficientRow& row : band.rows) {
    const double coefficient =
        row.constant + row.factorOfRoot * root + row.factorOfRatio * stepRatio;
    kt += coefficient * power;
    power *= x;
  }
  return kt;
}

}  // namespace

std::optional<double> PilkeyPetersonKt(double diameterRatio, double radiusRatio)
{
  return EvaluateFit(kPilkeyPeterson, diameterRatio, radiusRatio);
}

PublishedFitRange PilkeyPetersonRange()
{
  return kPilkeyPeterson.range;
}

std::optional<double> RoarkKt(double diameterRatio, double radiusRatio)
{
  return EvaluateFit(kRoark, diameterRatio, radiusRatio);
}

PublishedFitRange RoarkRange()
{
  return kRoark.range;
}
