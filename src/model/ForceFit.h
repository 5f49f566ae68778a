// The closed-form curve fit for the stress-concentration factor Kt of a stepped
// round shaft under axial force: Kt = a * (r/d)^b * (1 - r/d)^c, with a, b and c
// depending on D/d alone. It does not check the validity range; callers reject
// ratios outside 0 < r/d <= 0.3 and 1.01 <= D/d <= 3 before calling.
#pragma once

struct KtCoefficients {
  double a;
  double b;
  double c;
};

// Precondition: diameterRatio >= 1.01, so that ln(D/d) > 0.
KtCoefficients ComputeKtCoefficients(double diameterRatio);

// Precondition: 0 < radiusRatio < 1.
double EvaluateKt(const KtCoefficients& coefficients, double radiusRatio);
