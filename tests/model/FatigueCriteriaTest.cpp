// The criteria function against a solutions-manual problem that gives Kf,
// Kfs and Se (Shigley 8th ed., Problem 7-1), and the cases without a mean or
// an alternating stress.
#include "model/FatigueCriteria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Problem 7-1: Ma 600, Ta 400, Mm 500, Tm 300 lbf·in, Kf 2.2, Kfs 1.8,
// Se 30, Sut 100, Sy 80 kpsi.
FatigueSection ProblemSection(double diameter)
{
  return FatigueSection{2.2, 1.8, 30.0, 100.0, 80.0, diameter, {600.0, 500.0, 400.0, 300.0},
                        UnitSystem::kInchKpsi};
}

// n falls as d shrinks; bisection on [0.5, 2] in to n = 2.
double DiameterForFactor(Criterion criterion, double factor)
{
  double small = 0.5;
  double large = 2.0;
  for (int i = 0; i < 100; ++i) {
    const double middle = 0.5 * (small + large);
    if (FactorOf(SectionSafetyFactors(ProblemSection(middle)), criterion) < factor)
      small = middle;
    else
      large = middle;
  }
  return 0.5 * (small + large);
}

TEST(FatigueCriteriaTest, SolutionsManualDiametersForFactorTwo)
{
  struct Row {
    Criterion criterion;
    double diameter;   // computed to four decimals from the closed forms
    double published;  // as the solutions manual prints it
  };
  const Row rows[] = {
      {Criterion::kGoodman, 1.0728, 1.073},
      {Criterion::kGerber, 1.0157, 1.016},
      {Criterion::kAsmeElliptic, 1.0122, 1.012},
      {Criterion::kSoderberg, 1.0902, 1.090},
  };
  for (const Row& row : rows) {
    const double d = DiameterForFactor(row.criterion, 2.0);
    EXPECT_NEAR(d, row.diameter, 5e-5) << static_cast<int>(row.criterion);
    EXPECT_NEAR(d, row.published, 5e-4) << static_cast<int>(row.criterion);
  }
}

TEST(FatigueCriteriaTest, StressesOfTheProblemAtOneInch)
{
  // 32 Kf M / π = 22.41 kpsi·in³ per 1000 lbf·in at Kf 2.2, and so on.
  const VonMisesStresses s =
      ComputeVonMisesStresses(2.2, 1.8, 1.0, {600.0, 500.0, 400.0, 300.0}, UnitSystem::kInchKpsi);
  const double pi = 3.14159265358979;
  const double bendA = 32 * 2.2 * 600 / pi / 1000, shearA = 16 * 1.8 * 400 / pi / 1000;
  const double bendM = 32 * 2.2 * 500 / pi / 1000, shearM = 16 * 1.8 * 300 / pi / 1000;
  EXPECT_NEAR(s.alternating, std::sqrt(bendA * bendA + 3 * shearA * shearA), 1e-9);
  EXPECT_NEAR(s.mean, std::sqrt(bendM * bendM + 3 * shearM * shearM), 1e-9);
  const double bend = bendA + bendM, shear = shearA + shearM;
  EXPECT_NEAR(s.maximum, std::sqrt(bend * bend + 3 * shear * shear), 1e-9);
}

TEST(FatigueCriteriaTest, SiStressesInMegapascal)
{
  // 150 N·m on 30 mm: 32 · 150000 N·mm / (π 27000 mm³) = 56.59 MPa.
  const VonMisesStresses s =
      ComputeVonMisesStresses(1.0, 1.0, 30.0, {150.0, 0.0, 0.0, 0.0}, UnitSystem::kMillimetreMegapascal);
  EXPECT_NEAR(s.alternating, 56.588, 5e-4);
  EXPECT_EQ(s.mean, 0.0);
}

TEST(FatigueCriteriaTest, OneStressAlone)
{
  struct Row {
    const char* name;
    VonMisesStresses stresses;
    SafetyFactors expected;
  };
  // Se 30, Sut 100, Sy 80.
  const Row rows[] = {
      {"no mean stress: Se/σ'a for all", {10.0, 0.0, 10.0}, {3.0, 3.0, 3.0, 3.0, 8.0}},
      {"no alternating stress: Sut/σ'm, Sy/σ'm", {0.0, 20.0, 20.0}, {5.0, 5.0, 4.0, 4.0, 4.0}},
  };
  for (const Row& row : rows) {
    const SafetyFactors f = ComputeSafetyFactors(row.stresses, 30.0, 100.0, 80.0);
    EXPECT_DOUBLE_EQ(f.goodman, row.expected.goodman) << row.name;
    EXPECT_DOUBLE_EQ(f.gerber, row.expected.gerber) << row.name;
    EXPECT_DOUBLE_EQ(f.asmeElliptic, row.expected.asmeElliptic) << row.name;
    EXPECT_DOUBLE_EQ(f.soderberg, row.expected.soderberg) << row.name;
    EXPECT_DOUBLE_EQ(f.yield, row.expected.yield) << row.name;
  }
}

TEST(FatigueCriteriaTest, EachFactorTakesThePointOntoItsCurve)
{
  // n σ'a and n σ'm satisfy the criterion's equation, written out here.
  const double se = 30.0, sut = 100.0, sy = 80.0;
  const VonMisesStresses points[] = {{10.0, 20.0, 30.0}, {25.0, 1.0, 26.0}, {0.5, 60.0, 60.5}};
  for (const VonMisesStresses& p : points) {
    const SafetyFactors f = ComputeSafetyFactors(p, se, sut, sy);
    EXPECT_NEAR(f.goodman * (p.alternating / se + p.mean / sut), 1.0, 1e-12);
    EXPECT_NEAR(f.soderberg * (p.alternating / se + p.mean / sy), 1.0, 1e-12);
    const double ga = f.gerber * p.alternating / se, gm = f.gerber * p.mean / sut;
    EXPECT_NEAR(ga + gm * gm, 1.0, 1e-12);
    const double ea = f.asmeElliptic * p.alternating / se, em = f.asmeElliptic * p.mean / sy;
    EXPECT_NEAR(ea * ea + em * em, 1.0, 1e-12);
  }
}

}  // namespace
