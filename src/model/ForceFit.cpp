#include "model/ForceFit.h"

#include <cmath>

namespace {

// D/d up to and including this value takes the lower forms of a and c.
constexpr double kFormThreshold = 1.05;

constexpr double kALowerConstant = 0.590823256;
constexpr double kALowerInverseLog = 0.000625284;

constexpr double kAUpperConstant = 0.806683239;
constexpr double kAUpperRatioOverLog = -0.010667756;
constexpr double kAUpperLogOverRatio = 0.342511804;

constexpr double kBConstant = -0.287595623;
constexpr double kBRatio = -0.021137436;
constexpr double kBInverseLog = 0.001099864;

constexpr double kCLowerConstant = -1.585648431;
constexpr double kCLowerRatioOverLog = 0.003195393;

constexpr double kCUpperDenominatorConstant = 37.11501602;
constexpr double kCUpperDenominatorRatio = 14.59448006;
constexpr double kCUpperDenominatorRoot = -51.84367334;

}  // namespace

// The groupings below are the fit's order of evaluation; the build forbids
// fused multiply-adds in the model, so each step rounds as written.
KtCoefficients ComputeKtCoefficients(double diameterRatio)
{
  const double x = diameterRatio;
  const double logX = std::log(x);

  KtCoefficients coefficients{};
  coefficients.b = (kBConstant + kBRatio * x) + kBInverseLog / logX;

  if (x <= kFormThreshold) {
    coefficients.a = kALowerConstant + kALowerInverseLog / logX;
    coefficients.c = kCLowerConstant + kCLowerRatioOverLog * (x / logX);
  } else {
    coefficients.a =
        (kAUpperConstant + kAUpperRatioOverLog * (x / logX)) + kAUpperLogOverRatio * (logX / x);
    coefficients.c = x / ((kCUpperDenominatorRatio * x + kCUpperDenominatorConstant) +
                          kCUpperDenominatorRoot * std::sqrt(x));
  }
  return coefficients;
}

double EvaluateKt(const KtCoefficients& coefficients, double radiusRatio)
{
  const double complement = 1.0 - radiusRatio;
  return (coefficients.a * std::pow(radiusRatio, coefficients.b)) *
         std::pow(complement, coefficients.c);
}
