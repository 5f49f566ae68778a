// The smallest r/d for a target Kf: the published reference, a table of
// targets on every model whose answers a brute-force scan finds, including
// the places where Kf is not monotone (the grooves' steps at h/r = 2, the
// axial-force fit's minimum), the rounding, and the alert's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/KfTarget.h"
#include "model/NotchFactorLines.h"
#include "model/RatioParser.h"
#include "TargetScan.h"
#include "model/TorsionModel.h"

namespace {

KfDesignInput Input(const NotchModel& model, double diameterRatio,
                    UnitSystem units = UnitSystem::kMillimetreMegapascal)
{
  const bool metric = units == UnitSystem::kMillimetreMegapascal;
  return {&model, diameterRatio, metric ? 30.0 : 1.25, metric ? 690.0 : 100.0, units};
}

// ---- the reference (computed independently from the formulas) ----

TEST(KfTargetReference, ShoulderInBendingReachesKf160AtRd0086867)
{
  const KfDesign design = DesignForKf(Input(BendingModel(), 1.2), 1.6);
  ASSERT_EQ(design.search.reach, TargetReach::kFound);
  EXPECT_NEAR(design.search.argument, 0.086867, 5e-7);
  EXPECT_FALSE(design.rounded.atEnd);
  EXPECT_EQ(DesignedRatioText(design.rounded), "0.0869");
  // r = 0.0869 x 30 mm = 2.61 mm, and Kf there shows 1.60.
  EXPECT_EQ(FactorText(KfOfRadiusRatio(Input(BendingModel(), 1.2))(design.rounded.value)), "1.60");
}

TEST(KfTargetReference, ShoulderInBendingCannotReachKf130)
{
  const KfDesign design = DesignForKf(Input(BendingModel(), 1.2), 1.3);
  ASSERT_EQ(design.search.reach, TargetReach::kNotReachable);
  EXPECT_EQ(KfNotReachableValues(1.3, design), (std::vector<std::string>{"1.30", "1.34", "0.30"}));
  const AlertTexts alert = KfNotReachableAlert();
  EXPECT_STREQ(alert.title, "Kf not reachable");
  EXPECT_STREQ(alert.message,
               "Kf stays above %1 up to the end of the fit's range\n(%2 at r/d %3).");
  EXPECT_STREQ(alert.button, "Ok");
}

// Kf itself, against the formula written out here: Kt from the model's fit,
// sqrt(a) = 1.24 - 2.25e-3 S + 1.60e-6 S^2 - 4.11e-10 S^3 (Shigley Eq. 6-35a).
TEST(KfTargetReference, KfOfRadiusRatioIsNeubersFormula)
{
  const NotchModel& model = BendingModel();
  const double s = 690.0;
  const double rootA = 1.24 - 2.25e-3 * s + 1.60e-6 * s * s - 4.11e-10 * s * s * s;
  const double rd = 0.1;
  const double kt = model.evaluate(model.prepare(1.2), rd);
  const double q = 1.0 / (1.0 + rootA / std::sqrt(rd * 30.0));
  EXPECT_NEAR(KfOfRadiusRatio(Input(model, 1.2))(rd), 1.0 + q * (kt - 1.0), 1e-12);
  // Outside the fit's range it gives no number, and the search never asks.
  EXPECT_TRUE(std::isnan(KfOfRadiusRatio(Input(model, 1.2))(0.001)));
}

// ---- the search interval ----

TEST(KfTargetInterval, ForceFitStartsWhereItsChartsEnd)
{
  EXPECT_DOUBLE_EQ(KfSearchInterval(ForceModel(), 1.2).lowest, 0.2 / 40);
  EXPECT_DOUBLE_EQ(KfSearchInterval(ForceModel(), 1.002).lowest, 1e-4);
  EXPECT_DOUBLE_EQ(KfSearchInterval(ForceModel(), 1.2).highest, 0.3);
  // Models with a ratio range keep their own interval.
  const RatioInterval own = GrooveBendingModel().radiusInterval(1.5);
  EXPECT_EQ(KfSearchInterval(GrooveBendingModel(), 1.5).lowest, own.lowest);
  EXPECT_EQ(KfSearchInterval(GrooveBendingModel(), 1.5).highest, own.highest);
}

// ---- a table of targets, answered by brute force ----

// Where the target stands relative to Kf, so that each row hits the case it
// names whatever the fit's digits.
enum class Aim {
  kMidway,         // halfway between Kf at the interval's two ends
  kAboveMaximum,   // above every Kf of the interval: met everywhere
  kBelowEnd,       // below Kf at the end: not reachable
  kInStep,         // in the gap of the step at h/r = 2
  kBelowStep,      // just below both sides of the step
  kAboveStep,      // just above both sides of the step
  kAboveMinimum,   // between the minimum and Kf at the end (force fit)
  kAboveEnd,       // just above Kf at the end (force fit, past its minimum)
};

struct TargetCase {
  const char* name;
  const NotchModel& (*model)();
  double diameterRatio;
  UnitSystem units;
  Aim aim;
};

double TargetFor(Aim aim, const Scan& scan, const TargetCase& row)
{
  const double first = scan.value.front();
  const double last = scan.value.back();
  const double highest = *std::max_element(scan.value.begin(), scan.value.end());
  const double lowest = *std::min_element(scan.value.begin(), scan.value.end());
  const double step = (row.diameterRatio - 1.0) / 4;  // h/r = 2: r = h/2, h = (D - d)/2
  const double below = ValueNear(scan, step * (1 - 1e-4));
  const double above = ValueNear(scan, step * (1 + 1e-4));
  switch (aim) {
    case Aim::kMidway: return (first + last) / 2;
    case Aim::kAboveMaximum: return highest + 0.01;
    case Aim::kBelowEnd: return last - 0.01;
    case Aim::kInStep: return (below + above) / 2;
    case Aim::kBelowStep: return std::min(below, above) - 0.002;
    case Aim::kAboveStep: return std::max(below, above) + 0.002;
    case Aim::kAboveMinimum: return (lowest + last) / 2;
    case Aim::kAboveEnd: return last + 0.002;
  }
  return 0;
}

std::ostream& operator<<(std::ostream& out, const TargetCase& row)
{
  return out << row.name;
}

class KfTargetTable : public testing::TestWithParam<TargetCase> {};

TEST_P(KfTargetTable, SearchFindsTheBruteForceAnswerAndRoundsSafely)
{
  const TargetCase& row = GetParam();
  const KfDesignInput input = Input(row.model(), row.diameterRatio, row.units);
  const std::function<double(double)> kf = KfOfRadiusRatio(input);
  const SearchInterval interval = KfSearchInterval(*input.model, row.diameterRatio);
  const Scan scan = BruteForce(kf, interval, 200000);
  const double target = TargetFor(row.aim, scan, row);
  const KfDesign design = DesignForKf(input, target);
  SCOPED_TRACE(testing::Message() << "target " << target);

  if (!ExpectSearchAsScanned(scan, design.search, interval, kf, target, TargetSide::kAtMost))
    return;

  // Rounded up by less than 10^-4 (or to the end), read back from its text
  // as the same double, and still meeting the target there and above.
  const RoundedArgument& rounded = design.rounded;
  EXPECT_GE(rounded.value, design.search.argument);
  EXPECT_LE(rounded.value, interval.highest);
  if (!rounded.atEnd) {
    EXPECT_LT(rounded.value - design.search.argument, 1e-4 + 1e-12);
  }
  EXPECT_EQ(ParseRatio(DesignedRatioText(rounded)), rounded.value);
  ExpectPassingFrom(scan, rounded.value, kf, target, TargetSide::kAtMost);
}

constexpr auto kSI = UnitSystem::kMillimetreMegapascal;
constexpr auto kUS = UnitSystem::kInchKpsi;

INSTANTIATE_TEST_SUITE_P(
    EachModel, KfTargetTable,
    testing::Values(
        // plain cases, every model
        TargetCase{"ShoulderForceMidway", ForceModel, 1.5, kSI, Aim::kMidway},
        TargetCase{"ShoulderBendingMidway", BendingModel, 1.2, kSI, Aim::kMidway},
        TargetCase{"ShoulderBendingInches", BendingModel, 2.0, kUS, Aim::kMidway},
        TargetCase{"ShoulderTorsionMidway", TorsionModel, 1.5, kSI, Aim::kMidway},
        TargetCase{"GrooveForceMidway", GrooveForceModel, 1.1, kSI, Aim::kMidway},
        TargetCase{"GrooveBendingMidway", GrooveBendingModel, 2.0, kSI, Aim::kMidway},
        TargetCase{"GrooveTorsionInches", GrooveTorsionModel, 1.3, kUS, Aim::kMidway},
        // met everywhere and not reachable
        TargetCase{"ShoulderBendingEverywhere", BendingModel, 1.2, kSI, Aim::kAboveMaximum},
        TargetCase{"GrooveTorsionEverywhere", GrooveTorsionModel, 1.5, kSI, Aim::kAboveMaximum},
        TargetCase{"ShoulderTorsionUnreachable", TorsionModel, 1.2, kSI, Aim::kBelowEnd},
        TargetCase{"GrooveForceUnreachable", GrooveForceModel, 2.0, kSI, Aim::kBelowEnd},
        // the grooves' steps at h/r = 2 (r/d 0.125 at D/d 1.5), all three loads
        TargetCase{"GrooveForceInStep", GrooveForceModel, 1.5, kSI, Aim::kInStep},
        TargetCase{"GrooveForceBelowStep", GrooveForceModel, 1.5, kSI, Aim::kBelowStep},
        TargetCase{"GrooveForceAboveStep", GrooveForceModel, 1.5, kSI, Aim::kAboveStep},
        TargetCase{"GrooveBendingInStep", GrooveBendingModel, 1.5, kSI, Aim::kInStep},
        TargetCase{"GrooveBendingBelowStep", GrooveBendingModel, 1.5, kSI, Aim::kBelowStep},
        TargetCase{"GrooveBendingAboveStep", GrooveBendingModel, 1.5, kSI, Aim::kAboveStep},
        TargetCase{"GrooveBendingInStepInches", GrooveBendingModel, 1.2, kUS, Aim::kInStep},
        TargetCase{"GrooveTorsionInStep", GrooveTorsionModel, 1.5, kSI, Aim::kInStep},
        TargetCase{"GrooveTorsionBelowStep", GrooveTorsionModel, 1.5, kSI, Aim::kBelowStep},
        TargetCase{"GrooveTorsionAboveStep", GrooveTorsionModel, 1.5, kSI, Aim::kAboveStep},
        // the axial-force fit's minimum, for D/d below about 1.141
        TargetCase{"ForceAboveMinimum", ForceModel, 1.05, kSI, Aim::kAboveMinimum},
        TargetCase{"ForcePastMinimum", ForceModel, 1.05, kSI, Aim::kAboveEnd},
        TargetCase{"ForceMinimumSmallStep", ForceModel, 1.02, kSI, Aim::kAboveEnd}),
    [](const testing::TestParamInfo<TargetCase>& param) { return std::string(param.param.name); });

// ---- the search on its own ----

// A factor that falls, jumps up at 0.1 and falls again: a bisection between
// the ends would stop at the first crossing, below the jump, where a larger
// r/d fails again.
TEST(TargetSearch, TheLastCrossingCountsNotTheFirst)
{
  auto factor = [](double x) { return (x < 0.1 ? 2.0 : 2.5) - 5.0 * x; };
  const TargetSearchResult found =
      SearchSmallestMeeting(factor, {0.01, 0.3}, 1.6, TargetSide::kAtMost);
  ASSERT_EQ(found.reach, TargetReach::kFound);
  EXPECT_NEAR(found.argument, 0.18, 1e-9);
  // The safety factor's side: n >= target.
  auto n = [](double x) { return 10.0 * x; };
  const TargetSearchResult reached =
      SearchSmallestMeeting(n, {0.01, 0.3}, 2.0, TargetSide::kAtLeast);
  ASSERT_EQ(reached.reach, TargetReach::kFound);
  EXPECT_NEAR(reached.argument, 0.2, 1e-9);
}

TEST(TargetSearch, NeverAsksOutsideTheInterval)
{
  bool outside = false;
  auto factor = [&](double x) {
    outside = outside || x < 0.02 || x > 0.25;
    return 1.0 / x;
  };
  SearchSmallestMeeting(factor, {0.02, 0.25}, 10.0, TargetSide::kAtMost);
  RoundUpMeeting(factor, {0.02, 0.25}, 4.5, TargetSide::kAtMost, 0.24999);
  EXPECT_FALSE(outside);
  EXPECT_EQ(SearchSmallestMeeting(factor, {0.3, 0.2}, 1.0, TargetSide::kAtMost).reach,
            TargetReach::kEmptyInterval);
}

TEST(TargetSearch, RoundingPastTheEndGivesTheEndItself)
{
  auto factor = [](double x) { return 1.0 / x; };
  const SearchInterval interval{0.01, 0.24691};
  const RoundedArgument rounded =
      RoundUpMeeting(factor, interval, 1.0 / 0.24695, TargetSide::kAtMost, 0.24695);
  EXPECT_TRUE(rounded.atEnd);
  EXPECT_EQ(rounded.value, 0.24691);
  EXPECT_EQ(DesignedRatioText(rounded), "0.24691");
  EXPECT_EQ(DesignedRatioText({0.1, false}), "0.1");
  EXPECT_EQ(DesignedRatioText({0.0005, false}), "0.0005");
}

}  // namespace
