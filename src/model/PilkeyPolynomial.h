// The form Pilkey gives for Peterson's charts of a round bar with a shoulder
// fillet or a U-shaped groove: with t = (D - d)/2 (the shoulder's height or
// the groove's depth), Kt = C1 + C2 x + C3 x^2 + C4 x^3 in x = 2t/D, each
// Ci = a + b sqrt(t/r) + c (t/r), with one or two sets of (a, b, c) over the
// fit's range of t/r. This file evaluates and bounds that form for a table
// given by a model's file; the tables and their sources live there.
#pragma once

#include <array>

#include "model/NotchModel.h"

// One coefficient Ci = constant + factorOfRoot sqrt(t/r) + factorOfRatio t/r.
struct CoefficientRow {
  double constant;
  double factorOfRoot;
  double factorOfRatio;
};

// The rows C1 to C4 of one set, used up to and including highestStepRatio.
struct CoefficientSet {
  double highestStepRatio;
  std::array<CoefficientRow, 4> rows;
};

struct PilkeyPolynomial {
  RatioInterval stepRatioRange;
  int setCount;  // 1 or 2
  std::array<CoefficientSet, 2> sets;
};

// Ratios formed in binary from decimal texts can land a hair beside a range
// end they equal in decimal: torsion at D/d 1.15 and r/d 0.30 gives t/r
// 0.24999999999999986 for the end 0.25. Range ends are compared with this
// relative allowance.
constexpr double kRangeAllowance = 1e-9;

// terms[0] = t/d = (D/d - 1)/2, terms[1] = x = 2t/D = (D/d - 1)/(D/d).
PreparedFit PreparePilkey(double diameterRatio);

// t/r for the prepared D/d and this r/d.
double StepRatio(const PreparedFit& fit, double radiusRatio);

// Whether t/r lies in the fit's range, ends included within the allowance.
bool PilkeyHolds(const PilkeyPolynomial& polynomial, const PreparedFit& fit,
                     double radiusRatio);

// Kt. The first set whose highest t/r (with the allowance) is not exceeded
// applies, so t/r = 2 takes the lower set of a two-set fit.
double EvaluatePilkey(const PilkeyPolynomial& polynomial, const PreparedFit& fit,
                          double radiusRatio);

// The r/d interval of the fit's t/r range for this D/d, cut to the shared
// r/d range: t/r <= highest means r/d >= t/highest, and so on.
RatioInterval PilkeyRadiusInterval(const PilkeyPolynomial& polynomial,
                                       double diameterRatio);

// The functions a notch model points to, bound to one table, so that a model
// file names PilkeyEvaluate<kTable> and its kin instead of writing its
// own forwarding functions.
template <const PilkeyPolynomial& kPolynomial>
double PilkeyEvaluate(const PreparedFit& fit, double radiusRatio)
{
  return EvaluatePilkey(kPolynomial, fit, radiusRatio);
}

template <const PilkeyPolynomial& kPolynomial>
bool PilkeyHoldsFor(const PreparedFit& fit, double radiusRatio)
{
  return PilkeyHolds(kPolynomial, fit, radiusRatio);
}

template <const PilkeyPolynomial& kPolynomial>
RatioInterval PilkeyRadiusIntervalFor(double diameterRatio)
{
  return PilkeyRadiusInterval(kPolynomial, diameterRatio);
}
