// The fatigue diagram's geometry: the curves' ends and shapes, the load
// line's end on each criterion's curve, the axes and their tick steps; and
// the Units menu's conversions of what is typed.
#include "model/FatigueDiagramCurves.h"
#include "model/SafetyUnits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The three strengths differ, so a curve that ends at the wrong one fails: Goodman and Gerber end
// at 690, the elliptic and Soderberg curves at 580.
constexpr DiagramStrengths kStrengths = {193.06, 690.0, 580.0};

TEST(FatigueDiagramCurvesTest, CurvesRunFromSeToTheirEnds)
{
  struct Row {
    Criterion criterion;
    double end;
    double atHalfEnd;  // σ'a at σ'm = end / 2, written out
  };
  const double se = kStrengths.enduranceLimit;
  // Halfway along, σ'm over the end is 0.5: the straight lines leave 1 - 0.5, Gerber's parabola 1
  // - 0.25, the ellipse the root of 1 - 0.25.
  const Row rows[] = {
      {Criterion::kGoodman, 690.0, se * 0.5},
      {Criterion::kGerber, 690.0, se * 0.75},
      {Criterion::kAsmeElliptic, 580.0, se * std::sqrt(0.75)},
      {Criterion::kSoderberg, 580.0, se * 0.5},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CurveEnd(row.criterion, kStrengths), row.end);
    EXPECT_DOUBLE_EQ(CurveStress(row.criterion, 0.0, kStrengths), se);
    EXPECT_NEAR(CurveStress(row.criterion, row.end / 2, kStrengths), row.atHalfEnd, 1e-9);
    EXPECT_EQ(CurveStress(row.criterion, row.end, kStrengths), 0.0);
    // Past its end a curve must stay at zero: at 1.5 times the end a straight line would run on to
    // -0.5 Se, and the ellipse would need the root of 1 - 2.25.
    EXPECT_EQ(CurveStress(row.criterion, row.end * 1.5, kStrengths), 0.0);
  }
}

TEST(FatigueDiagramCurvesTest, LoadLineEndsOnTheChosenCurve)
{
  const VonMisesStresses point{88.48, 51.51, 120.0};
  const SafetyFactors factors = ComputeSafetyFactors(point, kStrengths.enduranceLimit,
                                                     kStrengths.ultimateStrength,
                                                     kStrengths.yieldStrength);
  for (const Criterion criterion : {Criterion::kGoodman, Criterion::kGerber,
                                    Criterion::kAsmeElliptic, Criterion::kSoderberg}) {
    // The mean comes first here but second in VonMisesStresses. Goodman as an example: n = 1 /
    // (88.48/193.06 + 51.51/690) = 1.876 moves the point to about (96.65, 166.02), where the curve
    // gives 166.02 too.
    const StressPoint end =
        LoadLineEnd({point.mean, point.alternating}, FactorOf(factors, criterion));
    EXPECT_NEAR(end.alternating, CurveStress(criterion, end.mean, kStrengths), 1e-9);
    // On the line through the origin and the point.
    EXPECT_NEAR(end.alternating * point.mean, end.mean * point.alternating, 1e-9);
  }
}

TEST(FatigueDiagramCurvesTest, AxesWithMarginAndTickSteps)
{
  // The point's 88.48 lies below Se, so Se sets the height of the alternating axis.
  DiagramAxes axes = FatigueDiagramAxes(kStrengths, 88.48);
  EXPECT_EQ(axes.meanHighest, 690.0);
  EXPECT_NEAR(axes.alternatingHighest, 1.1 * 193.06, 1e-9);
  EXPECT_EQ(axes.meanTickStep, 200.0);        // 690 / 6 = 115: 200
  EXPECT_EQ(axes.alternatingTickStep, 50.0);  // 212.4 / 6 = 35.4: 50
  // A point above Se raises the axis.
  axes = FatigueDiagramAxes(kStrengths, 400.0);
  EXPECT_NEAR(axes.alternatingHighest, 440.0, 1e-9);
  struct Row {
    double highest;
    double step;
  };
  // Steps are 1, 2 or 5 times a power of ten, rounded up from highest / 6: exactly 1 stays 1, 6.1
  // / 6 = 1.02 goes to 2, and 31 / 6 = 5.17 to 10.
  const Row steps[] = {{6.0, 1.0}, {6.1, 2.0}, {12.0, 2.0}, {30.0, 5.0}, {31.0, 10.0}, {0.5, 0.1}};
  for (const Row& row : steps)
    EXPECT_NEAR(TickStep(row.highest, 6), row.step, 1e-12) << row.highest;
}

TEST(SafetyUnitsTest, ConversionsOfTheUnitsMenu)
{
  struct Row {
    SafetyField field;
    const char* text;
    const char* inches;
  };
  // Results carry six significant digits without trailing zeros: 30 / 25.4 = 1.18110 becomes
  // 1.1811. Text that is no number comes back as typed.
  const Row rows[] = {
      {SafetyField::kDiameter, "30", "1.1811"},
      {SafetyField::kUltimateStrength, "690", "100.076"},
      {SafetyField::kYieldStrength, "68.94757", "10"},
      {SafetyField::kTemperature, "20", "68"},
      {SafetyField::kTemperature, "537.8", "1000.04"},
      {SafetyField::kAlternatingMoment, "150", "1327.61"},
      {SafetyField::kMeanTorque, "0", "0"},
      {SafetyField::kMeanMoment, "abc", "abc"},
      // a value the other unit cannot hold stays as typed (its range refuses it)
      {SafetyField::kAlternatingMoment, "1e308", "1e308"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ConvertFieldText(row.field, row.text, UnitSystem::kMillimetreMegapascal,
                               UnitSystem::kInchKpsi),
              row.inches)
        << row.text;
  }
  // And back.
  EXPECT_EQ(ConvertFieldText(SafetyField::kDiameter, "1.25", UnitSystem::kInchKpsi,
                             UnitSystem::kMillimetreMegapascal),
            "31.75");
  // Temperature has an offset as well as a factor: (68 - 32) / 1.8 = 20.
  EXPECT_EQ(ConvertFieldText(SafetyField::kTemperature, "68", UnitSystem::kInchKpsi,
                             UnitSystem::kMillimetreMegapascal),
            "20");
  EXPECT_EQ(ConvertFieldText(SafetyField::kMeanMoment, "1300", UnitSystem::kInchKpsi,
                             UnitSystem::kMillimetreMegapascal),
            "146.88");
}

}  // namespace
