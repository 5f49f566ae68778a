// Neuber's constant and the notch sensitivity after Shigley: the fits give
// the values computed by hand from the published coefficients and the
// reference values of the Kf issue, stay positive over their ranges, and the
// two unit systems describe the same steels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "model/NotchSensitivity.h"

namespace {

const char* NameOf(NotchLoad load)
{
  return load == NotchLoad::kTorsion ? "torsion" : "bending or axial";
}

const char* NameOf(UnitSystem units)
{
  return units == UnitSystem::kInchKpsi ? "in, kpsi" : "mm, MPa";
}

// --- Values computed apart from the code

// sqrt(a), q and Kf to six decimals, computed with Python from the
// coefficients as the book prints them (Eqs. 6-33 to 6-35): sqrt(a) =
// c0 + c1 S + c2 S^2 + c3 S^3, q = 1/(1 + sqrt(a)/sqrt(r)), Kf = 1 + q (Kt - 1).
struct HandRow {
  NotchLoad load;
  UnitSystem units;
  double strength;  // MPa or kpsi
  double radius;    // mm or in
  double kt;
  double root;  // sqrt(a)
  double q;
  double kf;
};

std::ostream& operator<<(std::ostream& out, const HandRow& row)
{
  return out << NameOf(row.load) << ", " << NameOf(row.units) << ", Sut " << row.strength << ", r "
             << row.radius << ", Kt " << row.kt;
}

constexpr NotchLoad kBending = NotchLoad::kBendingOrAxial;
constexpr NotchLoad kTorsion = NotchLoad::kTorsion;
constexpr UnitSystem kSI = UnitSystem::kMillimetreMegapascal;
constexpr UnitSystem kUS = UnitSystem::kInchKpsi;

const HandRow kHandRows[] = {
    // Shigley's shoulder in bending: Sut 690 MPa, r 3 mm, Tarvex's Kt 1.68.
    {kBending, kSI, 690, 3, 1.68, 0.314243, 0.846433, 1.575575},
    {kTorsion, kSI, 690, 3, 1.42, 0.241106, 0.877807, 1.368679},
    // range ends and a sharp and a blunt fillet
    {kBending, kSI, 340, 0.5, 2.5, 0.643806, 0.523429, 1.785143},
    {kBending, kSI, 1700, 4, 1.3, 0.019757, 0.990218, 1.297065},
    {kTorsion, kSI, 1500, 1, 2.0, 0.043375, 0.958428, 1.958428},
    // 690 MPa is 100.08 kpsi
    {kBending, kUS, 100.08, 0.118, 1.68, 0.062231, 0.846624, 1.575704},
    {kBending, kUS, 50, 0.02, 3.0, 0.126413, 0.528019, 2.056038},
    {kBending, kUS, 250, 0.16, 1.5, 0.002563, 0.993635, 1.496817},
    {kTorsion, kUS, 220, 0.05, 1.8, 0.006898, 0.970073, 1.776058},
    {kTorsion, kUS, 50, 0.1, 1.2, 0.094913, 0.769148, 1.153830},
};

TEST(NotchSensitivity, GivesTheValuesComputedByHand)
{
  for (const HandRow& row : kHandRows) {
    const double root = NeuberConstantRoot(NeuberConstantFitFor(row.load, row.units), row.strength);
    const double q = NotchSensitivity(root, row.radius);
    EXPECT_NEAR(root, row.root, 5e-7) << row;
    EXPECT_NEAR(q, row.q, 5e-7) << row;
    EXPECT_NEAR(FatigueNotchFactor(q, row.kt), row.kf, 5e-7) << row;
  }
}

// The reference values of the issue, to the digits it gives them.
TEST(NotchSensitivity, MatchesTheReferenceValues)
{
  const double bending = NeuberConstantRoot(NeuberConstantFitFor(kBending, kSI), 690);
  EXPECT_NEAR(bending, 0.314, 5e-4);
  EXPECT_NEAR(NotchSensitivity(bending, 3), 0.846, 5e-4);
  const double torsion = NeuberConstantRoot(NeuberConstantFitFor(kTorsion, kSI), 690);
  EXPECT_NEAR(torsion, 0.241, 5e-4);
  EXPECT_NEAR(NotchSensitivity(torsion, 3), 0.878, 5e-4);
  const double inches = NeuberConstantRoot(NeuberConstantFitFor(kBending, kUS), 100.08);
  EXPECT_NEAR(inches, 0.0622, 5e-5);
  EXPECT_NEAR(inches * std::sqrt(25.4), 0.3136, 5e-5);
}

// The test's own copy of the printed coefficients, evaluated in Horner's
// form, over a grid of each range: a coefficient mistyped in the code (such
// as the 1.15e-5 that one copy prints for 1.51e-5) shows here.
struct PrintedFit {
  NotchLoad load;
  UnitSystem units;
  double c[4];
  double lowest;
  double highest;
};

const PrintedFit kPrintedFits[] = {
    {kBending, kSI, {1.24, -2.25e-3, 1.60e-6, -4.11e-10}, 340, 1700},
    {kTorsion, kSI, {0.958, -1.83e-3, 1.43e-6, -4.11e-10}, 340, 1500},
    {kBending, kUS, {0.246, -3.08e-3, 1.51e-5, -2.67e-8}, 50, 250},
    {kTorsion, kUS, {0.190, -2.51e-3, 1.35e-5, -2.67e-8}, 50, 220},
};

TEST(NotchSensitivity, FitsAreThePrintedOnesAndPositiveOverTheirRanges)
{
  for (const PrintedFit& printed : kPrintedFits) {
    const NeuberConstantFit& fit = NeuberConstantFitFor(printed.load, printed.units);
    EXPECT_EQ(fit.range.lowest, printed.lowest) << NameOf(printed.load) << NameOf(printed.units);
    EXPECT_EQ(fit.range.highest, printed.highest) << NameOf(printed.load) << NameOf(printed.units);
    for (int i = 0; i <= 200; i++) {
      const double s = printed.lowest + (printed.highest - printed.lowest) * i / 200;
      const double expected =
          ((printed.c[3] * s + printed.c[2]) * s + printed.c[1]) * s + printed.c[0];
      const double root = NeuberConstantRoot(fit, s);
      ASSERT_NEAR(root, expected, 1e-12) << NameOf(printed.load) << NameOf(printed.units) << s;
      ASSERT_GT(root, 0) << NameOf(printed.load) << NameOf(printed.units) << s;
    }
  }
}

// 1 kpsi = 6.894757 MPa and 1 in = 25.4 mm, so sqrt(in) = sqrt(25.4) sqrt(mm).
// Where both ranges hold, the two fits of each load agree to within what
// docs/accuracy.md reports, rounded up: 0.0022 sqrt(mm) under bending (at
// 1700 MPa), 0.0036 under torsion (near 1170 MPa), as a Python scan of the
// printed coefficients also finds.
TEST(NotchSensitivity, TheTwoUnitSystemsDescribeTheSameSteels)
{
  constexpr double kMegapascalPerKpsi = 6.894757;
  for (NotchLoad load : {kBending, kTorsion}) {
    const double bound = load == kTorsion ? 0.0037 : 0.0023;
    const NeuberConstantFit& si = NeuberConstantFitFor(load, kSI);
    const NeuberConstantFit& us = NeuberConstantFitFor(load, kUS);
    const double lowest = std::max(si.range.lowest, us.range.lowest * kMegapascalPerKpsi);
    const double highest = std::min(si.range.highest, us.range.highest * kMegapascalPerKpsi);
    for (double s = lowest; s <= highest; s += 1.0) {
      const double inMillimetres = NeuberConstantRoot(us, s / kMegapascalPerKpsi) * std::sqrt(25.4);
      ASSERT_NEAR(NeuberConstantRoot(si, s), inMillimetres, bound) << NameOf(load) << s;
    }
  }
}

TEST(NotchSensitivity, RunsFromZeroAtASharpNotchTowardOneAndKfFromOneToKt)
{
  const double root = NeuberConstantRoot(NeuberConstantFitFor(kBending, kSI), 690);
  EXPECT_EQ(NotchSensitivity(root, 0.0), 0.0);
  EXPECT_GT(NotchSensitivity(root, 1e6), 0.999);
  EXPECT_LT(NotchSensitivity(root, 1e6), 1.0);
  EXPECT_LT(NotchSensitivity(root, 1.0), NotchSensitivity(root, 2.0));
  EXPECT_EQ(FatigueNotchFactor(0.0, 2.3), 1.0);
  EXPECT_EQ(FatigueNotchFactor(1.0, 2.3), 2.3);
}

}  // namespace
