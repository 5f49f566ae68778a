// The Marin factors and Se' against the book's worked examples and its
// tables, every surface and reliability, both unit systems, the size and
// temperature fits' ends.
#include "model/EnduranceLimit.h"
#include "model/MarinFactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each expected factor is a * Sut^b written out from its row. Both strengths describe the same
// steel, as 690 MPa is about 100 kpsi, so the two tables must agree closely: ground gives 1.58 *
// 690^-0.085 = 0.906 and 1.34 * 100^-0.085 = 0.906.
TEST(MarinFactorsTest, SurfaceFactorOfEverySurfaceInBothSystems)
{
  struct Row {
    Surface surface;
    double a;  // Table 6-2, MPa or kpsi
    double b;
  };
  const Row megapascal[] = {{Surface::kGround, 1.58, -0.085},
                            {Surface::kMachinedOrColdDrawn, 4.51, -0.265},
                            {Surface::kHotRolled, 57.7, -0.718},
                            {Surface::kAsForged, 272.0, -0.995}};
  const Row kpsi[] = {{Surface::kGround, 1.34, -0.085},
                      {Surface::kMachinedOrColdDrawn, 2.70, -0.265},
                      {Surface::kHotRolled, 14.4, -0.718},
                      {Surface::kAsForged, 39.9, -0.995}};
  for (const Row& row : megapascal) {
    EXPECT_DOUBLE_EQ(SurfaceFactor(row.surface, 690.0, UnitSystem::kMillimetreMegapascal),
                     row.a * std::pow(690.0, row.b));
  }
  for (const Row& row : kpsi) {
    EXPECT_DOUBLE_EQ(SurfaceFactor(row.surface, 100.0, UnitSystem::kInchKpsi),
                     row.a * std::pow(100.0, row.b));
  }
}

TEST(MarinFactorsTest, SurfaceFactorOfTheBooksExample)
{
  // Example 6-3: 520 MPa, machined, ka = 0.860; forged it would be 0.540.
  EXPECT_NEAR(SurfaceFactor(Surface::kMachinedOrColdDrawn, 520.0, UnitSystem::kMillimetreMegapascal),
              0.860, 5e-4);
  EXPECT_NEAR(SurfaceFactor(Surface::kAsForged, 520.0, UnitSystem::kMillimetreMegapascal), 0.540,
              5e-4);
}

TEST(MarinFactorsTest, SizeFactorOverItsRangesInBothSystems)
{
  struct Row {
    double diameter;
    UnitSystem units;
    double expected;  // Eq. (6-20) written out
  };
  // The diameters take in both ends of the fits, 2.79 to 254 mm and 0.11 to 10 in, and both sides
  // of the break at 51 mm and 2 in, where the exponent changes from -0.107 to -0.157.
  const Row rows[] = {
      {2.79, UnitSystem::kMillimetreMegapascal, 1.24 * std::pow(2.79, -0.107)},
      {30.0, UnitSystem::kMillimetreMegapascal, std::pow(30.0 / 7.62, -0.107)},
      {51.0, UnitSystem::kMillimetreMegapascal, 1.24 * std::pow(51.0, -0.107)},
      {51.5, UnitSystem::kMillimetreMegapascal, 1.51 * std::pow(51.5, -0.157)},
      {254.0, UnitSystem::kMillimetreMegapascal, 1.51 * std::pow(254.0, -0.157)},
      {0.11, UnitSystem::kInchKpsi, 0.879 * std::pow(0.11, -0.107)},
      {1.0, UnitSystem::kInchKpsi, 0.879},  // Problem 6-34 of the solutions manual
      {2.0, UnitSystem::kInchKpsi, std::pow(2.0 / 0.3, -0.107)},
      {2.5, UnitSystem::kInchKpsi, 0.91 * std::pow(2.5, -0.157)},
      {10.0, UnitSystem::kInchKpsi, 0.91 * std::pow(10.0, -0.157)},
  };
  // The tolerance has to absorb two spellings of the same fit: at 30 mm (30 / 7.62)^-0.107 is
  // 0.8636, while 1.24 * 30^-0.107 is 0.8617.
  for (const Row& row : rows)
    EXPECT_NEAR(SizeFactor(row.diameter, row.units), row.expected, 2e-3) << row.diameter;
  // The two branches meet within a hundredth at the break, in both systems.
  EXPECT_NEAR(SizeFactor(51.0, UnitSystem::kMillimetreMegapascal),
              SizeFactor(51.0 + 1e-9, UnitSystem::kMillimetreMegapascal), 1e-2);
  // At 2 in both branches give about 0.816, from 0.879 * 2^-0.107 and from 0.91 * 2^-0.157.
  EXPECT_NEAR(SizeFactor(2.0, UnitSystem::kInchKpsi), SizeFactor(2.0 + 1e-9, UnitSystem::kInchKpsi),
              1e-2);
}

TEST(MarinFactorsTest, TemperatureFactor)
{
  struct Row {
    double fahrenheit;
    double expected;
    double tolerance;
  };
  // A tolerance of 0.0 demands exactly 1, so the rows up to 70 °F fail if the polynomial is
  // evaluated there.
  const Row rows[] = {
      {68.0, 1.0, 0.0},      // 20 °C: room temperature
      {70.0, 1.0, 0.0},      // at 70 °F still 1, not the fit's 0.99995
      {450.0, 1.007, 5e-4},  // Example 6-5
      {500.0, 0.995, 2e-3},  // Table 6-4
      {1000.0, 0.698, 5e-3},  // Table 6-4; the fit gives 0.702
  };
  for (const Row& row : rows)
    EXPECT_NEAR(TemperatureFactor(row.fahrenheit), row.expected, row.tolerance) << row.fahrenheit;
  // Just above 70 °F the polynomial itself is expected, about 1.00009 here, so this pins the side
  // of the switch that the 70.0 row does not.
  const double t = 70.5;
  EXPECT_DOUBLE_EQ(TemperatureFactor(t), 0.975 + 0.432e-3 * t - 0.115e-5 * t * t +
                                             0.104e-8 * t * t * t - 0.595e-12 * t * t * t * t);
}

TEST(MarinFactorsTest, ReliabilityFactorOfEveryReliability)
{
  struct Row {
    Reliability reliability;
    double expected;  // Table 6-5
    double variate;   // its za: ke = 1 - 0.08 za, Eq. (6-29)
  };
  const Row rows[] = {
      {Reliability::k50, 1.000, 0.0},       {Reliability::k90, 0.897, 1.288},
      {Reliability::k95, 0.868, 1.645},     {Reliability::k99, 0.814, 2.326},
      {Reliability::k99_9, 0.753, 3.091},   {Reliability::k99_99, 0.702, 3.719},
      {Reliability::k99_999, 0.659, 4.265}, {Reliability::k99_9999, 0.620, 4.753},
  };
  for (const Row& row : rows) {
    // The factor must be the table's three-decimal value itself, not the formula's result. The
    // next check ties that value to its za within half a unit of the third decimal: for k99, 1 -
    // 0.08 * 2.326 = 0.81392 against 0.814.
    EXPECT_EQ(ReliabilityFactor(row.reliability), row.expected);
    EXPECT_NEAR(ReliabilityFactor(row.reliability), 1.0 - 0.08 * row.variate, 5e-4);
  }
}

TEST(MarinFactorsTest, SpecimenEnduranceLimitAndItsBreak)
{
  struct Row {
    double strength;
    UnitSystem units;
    double expected;
  };
  // Half the strength up to 1400 MPa or 200 kpsi, constant beyond: 1600 MPa still gives 700, not
  // 800. The values are exact in binary, so plain equality works.
  const Row rows[] = {
      {690.0, UnitSystem::kMillimetreMegapascal, 345.0},
      {1400.0, UnitSystem::kMillimetreMegapascal, 700.0},
      {1600.0, UnitSystem::kMillimetreMegapascal, 700.0},
      {100.0, UnitSystem::kInchKpsi, 50.0},
      {200.0, UnitSystem::kInchKpsi, 100.0},
      {240.0, UnitSystem::kInchKpsi, 100.0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(SpecimenEnduranceLimit(row.strength, row.units), row.expected) << row.strength;
  // The factor 1.0 drops out of the expected product, which is 87.912.
  EXPECT_DOUBLE_EQ(EnduranceLimit({0.5, 0.8, 1.0, 0.9, 0.814}, 300.0),
                   0.5 * 0.8 * 0.9 * 0.814 * 300.0);
}

}  // namespace
