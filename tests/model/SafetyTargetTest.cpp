// The smallest r/d or d for a target safety factor: the published reference
// section's three designs, a table of sections whose answers a brute-force
// scan finds (the grooves' step at h/r = 2 among them, and d in both unit
// systems), the intervals the fits and the main model allow, the rounding,
// and the command's checks in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SafetyReference.h"
#include "TargetScan.h"
#include "model/BendingModel.h"
#include "model/DecimalParser.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/KfTarget.h"
#include "model/NotchFactorLines.h"
#include "model/RatioParser.h"
#include "model/SafetyDesignCommand.h"
#include "model/SafetyTarget.h"
#include "model/TorsionModel.h"

namespace {

constexpr auto kSI = UnitSystem::kMillimetreMegapascal;
constexpr auto kUS = UnitSystem::kInchKpsi;

// The numbers that ReferenceForm() holds as texts. Both have to change together, since the tests
// of the design functions and those of the command expect the same answers, such as 30.68.
SafetyInputs ReferenceInputs()
{
  return SafetyInputs{30.0,
                      690.0,
                      580.0,
                      20.0,
                      SectionLoads{150.0, 0.0, 0.0, 120.0},
                      Surface::kMachinedOrColdDrawn,
                      Reliability::k99,
                      kSI};
}

// The model is passed by address, here the bending model that also matches the notch's shoulder
// geometry.
SafetyDesignInput ReferenceInput()
{
  return {&BendingModel(), kReferenceNotch, ReferenceInputs(), Criterion::kGoodman};
}

// ---- the reference section (computed independently from the formulas) ----

TEST(SafetyTargetReference, SmallestDiameterForN2Is306713)
{
  const SafetyDesign design = DesignDiameterForSafety(ReferenceInput(), 2.0);
  ASSERT_EQ(design.search.reach, TargetReach::kFound);
  // Rounding goes up, not to the nearest place: 30.67 would be closer, but it lies below the
  // smallest d that reaches n = 2. The last check evaluates n at the rounded d to show that the
  // target still holds.
  EXPECT_NEAR(design.search.argument, 30.6713, 5e-5);
  EXPECT_EQ(RoundedArgumentText(design.rounded), "30.68");
  EXPECT_GE(SafetyFactorOfDiameter(ReferenceInput())(design.rounded.value), 2.0);
}

// r/d is given to four places, so 0.108195 becomes 0.1082.
TEST(SafetyTargetReference, SmallestRadiusForN19Is0108195)
{
  const SafetyDesign design = DesignRadiusForSafety(ReferenceInput(), 1.9);
  ASSERT_EQ(design.search.reach, TargetReach::kFound);
  EXPECT_NEAR(design.search.argument, 0.108195, 5e-7);
  EXPECT_EQ(RoundedArgumentText(design.rounded), "0.1082");
}

TEST(SafetyTargetReference, N23IsNotReachableWithTheFillet)
{
  const SafetyDesign design = DesignRadiusForSafety(ReferenceInput(), 2.3);
  ASSERT_EQ(design.search.reach, TargetReach::kNotReachable);
  // The texts fill %1 to %3 in this order: the target, n at the end of the interval, and the r/d
  // of that end. The alert keeps its placeholders, so the order here and in the message must
  // agree.
  EXPECT_EQ(SafetyRadiusNotReachableValues(2.3, design),
            (std::vector<std::string>{"2.30", "2.19", "0.30"}));
  const AlertTexts alert = SafetyRadiusNotReachableAlert();
  EXPECT_STREQ(alert.title, "n not reachable");
  EXPECT_STREQ(alert.message,
               "n stays below %1 up to the end of the fit's range\n(%2 at r/d %3).");
}

TEST(SafetyTargetReference, DiameterOutOfReachNamesTheSizeFactorsEnd)
{
  // A target of 1e6 is far above any n in the interval, so the search has to run to its end.
  const SafetyDesign metric = DesignDiameterForSafety(ReferenceInput(), 1e6);
  ASSERT_EQ(metric.search.reach, TargetReach::kNotReachable);
  const std::vector<std::string> values = SafetyDiameterNotReachableValues(1e6, metric, kSI);
  // An ASSERT, because the lines below index into the vector.
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[2], "254");
  EXPECT_EQ(values[3], "mm");
  EXPECT_EQ(values[1], FactorText(SafetyFactorOfDiameter(ReferenceInput())(254.0)));
  // The unit system passed in decides how the end is written: 254 mm and 10 in are the same
  // length.
  EXPECT_EQ(SafetyDiameterNotReachableValues(1e6, metric, kUS)[2], "10");
  EXPECT_STREQ(SafetyDiameterNotReachableAlert().message,
               "n stays below %1 up to the end of the size factor's range\n(%2 at d %3 %4).");
}

// n is the smaller of the criterion's factor and n yield: a section whose
// mean torque dominates yields before it fails by fatigue under Goodman.
TEST(SafetyTargetReference, TheGoverningFactorIsTheSmallerOfCriterionAndYield)
{
  // The fields run Goodman, Gerber, ASME elliptic, Soderberg, yield. In the first set yield (1.2)
  // undercuts Goodman (2.0); in the second, yield (3.0) is the largest, so the criterion's own
  // factor comes back. The result is picked, not computed, hence the exact comparison.
  const SafetyFactors factors{2.0, 2.5, 2.6, 1.8, 1.2};
  EXPECT_EQ(GoverningSafetyFactor(factors, Criterion::kGoodman), 1.2);
  const SafetyFactors fatigueFirst{1.1, 1.3, 1.4, 1.0, 3.0};
  EXPECT_EQ(GoverningSafetyFactor(fatigueFirst, Criterion::kGerber), 1.3);
  EXPECT_EQ(GoverningSafetyFactor(fatigueFirst, Criterion::kSoderberg), 1.0);
}

// ---- the r/d interval ----

// Bending and torsion at a shoulder: the torsion fit's t/r <= 4 and 0.25 <=
// t/r cut the bending model's interval; an axial-force main model is cut to
// the fits the loads need.
TEST(SafetyTargetInterval, IsTheMainModelsCutToTheFitsTheLoadsNeed)
{
  // With D/d 1.5 the step height is t/d = 0.25, so t/r <= 4 asks for r/d of at least 0.0625.
  SafetyDesignInput input = ReferenceInput();
  input.notch.diameterRatio = 1.5;
  const SearchInterval both = SafetyRadiusInterval(input);
  const SearchInterval bending = KfSearchInterval(BendingModel(), 1.5);
  const SearchInterval torsion = KfSearchInterval(TorsionModel(), 1.5);
  EXPECT_EQ(both.lowest, std::max(bending.lowest, torsion.lowest));
  EXPECT_EQ(both.highest, std::min(bending.highest, torsion.highest));
  EXPECT_LT(both.lowest, both.highest);

  // Without torque the torsion fit is not needed, and the interval has to widen again to the
  // bending model's own.
  input.inputs.loads = SectionLoads{150.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(SafetyRadiusInterval(input).lowest, bending.lowest);
  EXPECT_EQ(SafetyRadiusInterval(input).highest, bending.highest);

  // The main model limits the interval even though no load uses it, and the bending fit still
  // applies because Ma is not zero.
  input.mainModel = &ForceModel();
  EXPECT_EQ(SafetyRadiusInterval(input).lowest,
            std::max(KfSearchInterval(ForceModel(), 1.5).lowest, bending.lowest));
  EXPECT_GT(SafetyRadiusInterval(input).lowest, 0.0);
}

// ---- a table of sections, answered by brute force ----

enum class Aim {
  kMidway,        // halfway between n at the interval's two ends
  kBelowMinimum,  // below every n of the interval: met everywhere
  kAboveEnd,      // above n at the end: not reachable
  kInStep,        // in the gap of the step at h/r = 2 (r/d only)
};

enum class Goal { kRadius, kDiameter };

// One row of the table. radiusRatio and diameter are both given, though the goal makes one of them
// the unknown that the search and the scan vary.
struct SectionCase {
  const char* name;
  Goal goal;
  // A function rather than a model, so that building the table calls no model code; InputOf makes
  // the call when the test runs.
  const NotchModel& (*mainModel)();
  double radiusRatio;
  double diameterRatio;
  double diameter;  // in the unit system's length
  UnitSystem units;
  SectionLoads loads;
  Criterion criterion;
  Aim aim;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const SectionCase& row)
{
  return out << row.name;
}

// The inch strengths are round figures close to the metric ones (690 MPa is about 100 kpsi, 580
// MPa about 84), and 68 °F is exactly 20 °C. The geometry is taken from the model, so the notch
// cannot disagree with it.
SafetyDesignInput InputOf(const SectionCase& row)
{
  const bool metric = row.units == kSI;
  const NotchModel& model = row.mainModel();
  const SafetyInputs inputs{row.diameter,
                            metric ? 690.0 : 100.0,
                            metric ? 580.0 : 84.0,
                            metric ? 20.0 : 68.0,
                            row.loads,
                            Surface::kMachinedOrColdDrawn,
                            Reliability::k99,
                            row.units};
  return {&model, NotchSection{model.geometry, row.radiusRatio, row.diameterRatio}, inputs,
          row.criterion};
}

// Takes the target from the samples instead of a fixed number, so that a row keeps its aim when a
// fit or a constant changes.
double TargetFor(const SectionCase& row, const Scan& scan)
{
  const double first = scan.value.front();
  const double last = scan.value.back();
  const double lowest = *std::min_element(scan.value.begin(), scan.value.end());
  switch (row.aim) {
    case Aim::kMidway:
      return (first + last) / 2;
    case Aim::kBelowMinimum:
      return lowest - 0.01;
    case Aim::kAboveEnd:
      // It is enough to lie above the last value: the search wants n to hold up to the interval's
      // end, so a higher n further down does not make the target reachable.
      return last + 0.01;
    case Aim::kInStep: {
      // h/r is (D/d - 1) / (2·r/d), so h/r = 2 falls at r/d = 0.5/4 = 0.125 for D/d 1.5. The two
      // lookups sit 1.25e-5 to either side. The samples must lie closer together than that, or the
      // lower lookup could return a value from beyond the step.
      const double step = (row.diameterRatio - 1.0) / 4;  // h/r = 2
      return (ValueNear(scan, step * (1 - 1e-4)) + ValueNear(scan, step * (1 + 1e-4))) / 2;
    }
  }
  // Each Aim returns inside the switch; this only gives the function a result on the remaining
  // path.
  return 0;
}

class SafetyTargetTable : public testing::TestWithParam<SectionCase> {};

// Runs the search and a dense scan over the same function and interval, then compares them. Since
// n itself comes from the model code, the table tests the search and the rounding, while the
// reference tests above pin the values.
TEST_P(SafetyTargetTable, SearchFindsTheBruteForceAnswerAndRoundsSafely)
{
  const SectionCase& row = GetParam();
  const SafetyDesignInput input = InputOf(row);
  const bool radius = row.goal == Goal::kRadius;
  const std::function<double(double)> n =
      radius ? SafetyFactorOfRadiusRatio(input) : SafetyFactorOfDiameter(input);
  const SearchInterval interval =
      radius ? SafetyRadiusInterval(input) : SafetyDiameterInterval(row.units);
  // 100000 steps make 100001 samples, as both ends are included.
  const Scan scan = BruteForce(n, interval, 100000);
  const double target = TargetFor(row, scan);
  SCOPED_TRACE(testing::Message() << "target " << target);
  const SafetyDesign design =
      radius ? DesignRadiusForSafety(input, target) : DesignDiameterForSafety(input, target);

  // False when the target is not reachable, as there is then no argument whose rounding could be
  // checked, and also when the search's reach differs from what the scan requires.
  if (!ExpectSearchAsScanned(scan, design.search, interval, n, target, TargetSide::kAtLeast))
    return;

  // Rounded up by less than one place (or to the end), read back from its
  // text as the same double, and still meeting the target there and above.
  const RoundedArgument& rounded = design.rounded;
  // The last place shown: four decimals for r/d, two for d in millimetres, three for d in inches.
  const double place = radius ? 1e-4 : (row.units == kSI ? 1e-2 : 1e-3);
  EXPECT_GE(rounded.value, design.search.argument);
  EXPECT_LE(rounded.value, interval.highest);
  // At the end of the interval the value may be the end itself instead of a multiple of the place,
  // so the step limit is left out.
  if (!rounded.atEnd) {
    // The small margin allows for rounding in the subtraction of two doubles.
    EXPECT_LT(rounded.value - design.search.argument, place * (1 + 1e-9));
  }
  // Exact equality matters: whoever types the text into the form must get the very d or r/d for
  // which n was checked.
  EXPECT_EQ(ParseDecimal(RoundedArgumentText(rounded)), rounded.value);
  // Checking the rounded value alone would not do, because n can jump at the grooves' step and
  // fall below the target further up.
  ExpectPassingFrom(scan, rounded.value, n, target, TargetSide::kAtLeast);
}

constexpr SectionLoads kBendingAndTorque{150.0, 0.0, 0.0, 120.0};
constexpr SectionLoads kBendingOnly{150.0, 0.0, 0.0, 0.0};
// With no bending moment, neither the alternating nor the mean stress needs the bending fit, so
// only the main model and the torsion fit limit r/d.
constexpr SectionLoads kTorsionOnly{0.0, 0.0, 60.0, 120.0};
constexpr SectionLoads kInchLoads{1300.0, 0.0, 0.0, 1000.0};  // lbf·in

// The last argument turns each row's name into the test's name, so names must be unique and use
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EachSection, SafetyTargetTable,
    testing::Values(
        // r/d at a fixed d
        SectionCase{"ShoulderGoodmanMidway", Goal::kRadius, BendingModel, 0.1, 1.2, 30, kSI,
                    kBendingAndTorque, Criterion::kGoodman, Aim::kMidway},
        SectionCase{"ShoulderSoderbergEverywhere", Goal::kRadius, BendingModel, 0.1, 1.5, 30, kSI,
                    kBendingAndTorque, Criterion::kSoderberg, Aim::kBelowMinimum},
        SectionCase{"ShoulderUnreachable", Goal::kRadius, BendingModel, 0.1, 1.2, 30, kSI,
                    kBendingAndTorque, Criterion::kGoodman, Aim::kAboveEnd},
        SectionCase{"ForceMainModelTorsionOnly", Goal::kRadius, ForceModel, 0.1, 1.5, 30, kSI,
                    kTorsionOnly, Criterion::kGerber, Aim::kMidway},
        SectionCase{"GrooveBendingStep", Goal::kRadius, GrooveBendingModel, 0.1, 1.5, 30, kSI,
                    kBendingOnly, Criterion::kGoodman, Aim::kInStep},
        SectionCase{"GrooveBothLoadsStep", Goal::kRadius, GrooveForceModel, 0.1, 1.5, 30, kSI,
                    kBendingAndTorque, Criterion::kAsmeElliptic, Aim::kInStep},
        SectionCase{"ShoulderInches", Goal::kRadius, TorsionModel, 0.1, 1.2, 1.25, kUS,
                    kInchLoads, Criterion::kGoodman, Aim::kMidway},
        // d at fixed r/d and D/d
        SectionCase{"DiameterMidway", Goal::kDiameter, BendingModel, 0.1, 1.2, 30, kSI,
                    kBendingAndTorque, Criterion::kGoodman, Aim::kMidway},
        SectionCase{"DiameterEverywhere", Goal::kDiameter, GrooveBendingModel, 0.05, 1.3, 30, kSI,
                    kBendingOnly, Criterion::kGerber, Aim::kBelowMinimum},
        SectionCase{"DiameterUnreachable", Goal::kDiameter, BendingModel, 0.1, 1.2, 30, kSI,
                    kBendingAndTorque, Criterion::kGoodman, Aim::kAboveEnd},
        SectionCase{"DiameterInches", Goal::kDiameter, BendingModel, 0.1, 1.2, 1.25, kUS,
                    kInchLoads, Criterion::kSoderberg, Aim::kMidway}),
    [](const testing::TestParamInfo<SectionCase>& param) { return std::string(param.param.name); });

// ---- the command: the checks in their order ----

struct CommandRow {
  const char* target;
  bool withNotch;
  const char* diameter;  // the form's d; the rest is the reference
  const char* title;     // the alert's; "" for a design
  SafetyField faultyField;
};

TEST(SafetyDesignCommand, ChecksNoKtThenTheTargetThenTheFormAsCalculateDoes)
{
  // Several rows hold more than one fault, and the expected title shows which check comes first:
  // "x" for both target and d without a notch reports the missing Kt, and "0" with d "x" reports
  // the target. "inf" counts as not a number, not as out of range. A d of 300 is past the size
  // factor's end at 254 mm.
  const CommandRow rows[] = {
      {"x", false, "x", "No Kt yet", SafetyField::kNone},
      {"x", true, "x", "target n is not a number", SafetyField::kTarget},
      {"", true, "30", "target n is not a number", SafetyField::kTarget},
      {"inf", true, "30", "target n is not a number", SafetyField::kTarget},
      {"0", true, "x", "target n out of range", SafetyField::kTarget},
      {"-1", true, "30", "target n out of range", SafetyField::kTarget},
      {"2", true, "x", "d is not a number", SafetyField::kDiameter},
      {"2", true, "300", "d out of range", SafetyField::kDiameter},
      {"2", true, "30", "", SafetyField::kNone},
  };
  for (const CommandRow& row : rows) {
    // Both goals must refuse the same input in the same way, so each row runs twice.
    for (const SafetyDesignGoal goal :
         {SafetyDesignGoal::kSmallestRadius, SafetyDesignGoal::kSmallestDiameter}) {
      SCOPED_TRACE(std::string(row.target) + " | " + row.diameter);
      SafetyFactorForm form = ReferenceForm();
      form.texts[0] = row.diameter;
      const std::optional<NotchSection> notch =
          row.withNotch ? std::optional<NotchSection>(kReferenceNotch) : std::nullopt;
      const SafetyDesignOutcome outcome = EvaluateSafetyDesign(
          goal, row.target, form, Criterion::kGoodman, &BendingModel(), notch);
      // For valid input only the absence of an alert is checked; the next test looks at the
      // designs themselves.
      if (*row.title == '\0') {
        EXPECT_NE(outcome.kind, SafetyDesignKind::kAlert);
        continue;
      }
      ASSERT_EQ(outcome.kind, SafetyDesignKind::kAlert);
      EXPECT_STREQ(outcome.alert.title, row.title);
      // The field tells the window which input is at fault; it is kNone for a missing Kt, which no
      // field of the form can cure.
      EXPECT_EQ(outcome.faultyField, row.faultyField);
    }
  }
}

// The same three designs as in the reference tests, now from typed texts to the texts handed back,
// so parsing and formatting are covered too.
TEST(SafetyDesignCommand, GivesTheTextsOfEachDesign)
{
  const SafetyDesignOutcome radius =
      EvaluateSafetyDesign(SafetyDesignGoal::kSmallestRadius, "1.9", ReferenceForm(),
                           Criterion::kGoodman, &BendingModel(), kReferenceNotch);
  ASSERT_EQ(radius.kind, SafetyDesignKind::kDesigned);
  EXPECT_EQ(radius.radiusRatioText, "0.1082");
  // A radius design returns D/d along with the new r/d, unchanged from the notch.
  EXPECT_EQ(radius.diameterRatioText, "1.2");

  const SafetyDesignOutcome diameter =
      EvaluateSafetyDesign(SafetyDesignGoal::kSmallestDiameter, "2", ReferenceForm(),
                           Criterion::kGoodman, &BendingModel(), kReferenceNotch);
  ASSERT_EQ(diameter.kind, SafetyDesignKind::kDesigned);
  EXPECT_EQ(diameter.diameterText, "30.68");

  const SafetyDesignOutcome far =
      EvaluateSafetyDesign(SafetyDesignGoal::kSmallestRadius, "2.3", ReferenceForm(),
                           Criterion::kGoodman, &BendingModel(), kReferenceNotch);
  // An unreachable target is a kind of its own, not kAlert: the input was valid, so the message is
  // shown as information and carries the values for its placeholders.
  ASSERT_EQ(far.kind, SafetyDesignKind::kNotReachable);
  EXPECT_EQ(far.alertType, NotchAlertType::kInformation);
  EXPECT_EQ(far.alertValues, (std::vector<std::string>{"2.30", "2.19", "0.30"}));
}

}  // namespace
