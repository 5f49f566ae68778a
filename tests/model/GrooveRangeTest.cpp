// The grooved models' checks at the ends of their ranges, the r/d interval
// in which each fit holds for a D/d (as the range alert names it and as the
// plot receives it), and the texts and stresses each model carries.
#include "CheckVerdict.h"
#include "GrooveCases.h"
#include "model/CalculateCommand.h"
#include "model/TextTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

// --- Checks at the ends of the ranges

struct CheckRow {
  Groove groove;
  const char* radiusText;
  const char* diameterText;
  Verdict verdict;
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const CheckRow& row)
{
  return out << NameOf(row.groove) << " " << row.radiusText << " | " << row.diameterText << " ("
             << row.source << ")";
}

// h = (D/d - 1)/2; force holds for 0.1 <= h/r <= 50, bending and torsion for
// 0.25 <= h/r <= 50, all three for 1.01 <= D/d <= 3.
const CheckRow kCheckRows[] = {
    // The shared r/d range first, then D/d, then h/r.
    {Groove::kForce, "0.31", "1.2", Verdict::kRadiusAlert, "r/d above 0.30"},
    {Groove::kTorsion, "0", "9", Verdict::kRadiusAlert, "r/d 0, D/d not tested"},
    {Groove::kBending, "0.1", "1.009", Verdict::kDiameterAlert, "D/d below 1.01"},
    {Groove::kTorsion, "0.1", "3.01", Verdict::kDiameterAlert, "D/d above 3"},
    {Groove::kBending, "0.3", "1.001", Verdict::kDiameterAlert, "D/d before h/r, out too"},
    {Groove::kTorsion, "0.1", "2.5", Verdict::kResult, "D/d 2.5: the groove's torsion goes to 3"},
    // The lower ends.
    {Groove::kForce, "0.05", "1.01", Verdict::kResult, "h/r 0.1, 0.10000000000000009 in binary"},
    {Groove::kForce, "0.051", "1.01", Verdict::kRangeAlert, "h/r 0.098"},
    {Groove::kBending, "0.05", "1.01", Verdict::kRangeAlert, "h/r 0.1, below bending's 0.25"},
    {Groove::kBending, "0.02", "1.01", Verdict::kResult, "h/r 0.25, 0.2500000000000002"},
    {Groove::kBending, "0.021", "1.01", Verdict::kRangeAlert, "h/r 0.238"},
    {Groove::kTorsion, "0.3", "1.15", Verdict::kResult, "h/r 0.25, 0.24999999999999986"},
    {Groove::kTorsion, "0.3", "1.14", Verdict::kRangeAlert, "h/r 0.233"},
    {Groove::kForce, "0.3", "1.06", Verdict::kResult, "h/r 0.1, 0.10000000000000009"},
    {Groove::kForce, "0.3", "1.05", Verdict::kRangeAlert, "h/r 0.083"},
    // The upper ends.
    {Groove::kForce, "0.005", "1.5", Verdict::kResult, "h/r 50"},
    {Groove::kForce, "0.0049", "1.5", Verdict::kRangeAlert, "h/r 51"},
    {Groove::kBending, "0.02", "3", Verdict::kResult, "h/r 50 at the largest D/d"},
    {Groove::kBending, "0.0199", "3", Verdict::kRangeAlert, "h/r 50.25"},
    {Groove::kTorsion, "0.0001", "1.01", Verdict::kResult, "h/r 50, 50.00000000000004"},
    {Groove::kTorsion, "0.00009", "1.01", Verdict::kRangeAlert, "h/r 55.6"},
    {Groove::kForce, "0.3", "3", Verdict::kResult, "h/r 3.33, the corner of both ranges"},
};

class GrooveCheckTest : public testing::TestWithParam<CheckRow> {};

TEST_P(GrooveCheckTest, GivesTheFirstFailingCheck)
{
  const CheckRow& row = GetParam();
  const NotchModel& model = ModelOf(row.groove);
  const CalculateOutcome outcome = EvaluateRatioTexts(model, row.radiusText, row.diameterText);
  EXPECT_EQ(VerdictOf(model, outcome), row.verdict) << outcome.alert.message;
  EXPECT_EQ(outcome.model, &model);
}

INSTANTIATE_TEST_SUITE_P(Edges, GrooveCheckTest, testing::ValuesIn(kCheckRows));

// --- The range alert

struct RangeAlertRow {
  Groove groove;
  const char* radiusText;
  const char* diameterText;
  const char* message;  // as shown, placeholders filled
};

TEST(GrooveRangeAlertTest, NamesTheGrooveTheLoadAndTheInterval)
{
  // The interval is h/50 (h/0.1 or h/0.25 above) cut to 0.30.
  const RangeAlertRow rows[] = {
      {Groove::kBending, "0.001", "1.2",
       "For D/d 1.20 with a groove under bending the fit holds\nfor 0.002 <= r/d <= 0.30"},
      {Groove::kForce, "0.001", "1.2",
       "For D/d 1.20 with a groove under axial force the fit holds\nfor 0.002 <= r/d <= 0.30"},
      {Groove::kForce, "0.3", "1.01",
       "For D/d 1.01 with a groove under axial force the fit holds\nfor 0.0001 <= r/d <= 0.05"},
      {Groove::kBending, "0.3", "1.01",
       "For D/d 1.01 with a groove under bending the fit holds\nfor 0.0001 <= r/d <= 0.02"},
      {Groove::kTorsion, "0.25", "1.1",
       "For D/d 1.10 with a groove under torsion the fit holds\nfor 0.001 <= r/d <= 0.20"},
      {Groove::kTorsion, "0.001", "1.234",
       "For D/d 1.234 with a groove under torsion the fit holds\nfor 0.00234 <= r/d <= 0.30"},
      {Groove::kBending, "0.01", "3",
       "For D/d 3.00 with a groove under bending the fit holds\nfor 0.02 <= r/d <= 0.30"},
  };
  for (const RangeAlertRow& row : rows) {
    SCOPED_TRACE(std::string(NameOf(row.groove)) + " " + row.radiusText + " | " + row.diameterText);
    const CalculateOutcome outcome =
        EvaluateRatioTexts(ModelOf(row.groove), row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
    EXPECT_STREQ(outcome.alert.title, "r/d out of range");
    EXPECT_STREQ(outcome.alert.button, "Ok");
    EXPECT_EQ(FillPlaceholders(outcome.alert.message, outcome.alertValues), row.message);
  }
}

double Parse(const std::string& text)
{
  return std::strtod(text.c_str(), nullptr);
}

// Every r/d the message allows is accepted and a little beyond its ends is
// refused, for D/d across the whole range.
TEST(GrooveRangeAlertTest, ItsBoundsAreAcceptedAndTheirSurroundingsAreNot)
{
  for (Groove groove : kGrooves) {
    const NotchModel& model = ModelOf(groove);
    for (double diameterRatio = 1.01; diameterRatio <= 3.0; diameterRatio += 0.0037) {
      SCOPED_TRACE(std::string(NameOf(groove)) + " D/d " + std::to_string(diameterRatio));
      const CalculateOutcome outcome =
          EvaluateRatioTexts(model, "0.00000001", std::to_string(diameterRatio));
      ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
      ASSERT_EQ(outcome.alertValues.size(), 3u);
      const PreparedFit fit = model.prepare(Parse(outcome.alertValues[0]));
      const double lowest = Parse(outcome.alertValues[1]);
      const double highest = Parse(outcome.alertValues[2]);
      EXPECT_TRUE(model.holds(fit, lowest)) << outcome.alertValues[1];
      EXPECT_TRUE(model.holds(fit, highest)) << outcome.alertValues[2];
      EXPECT_FALSE(model.holds(fit, lowest * 0.99)) << outcome.alertValues[1];
      if (highest < kMaxRadiusRatio) {
        EXPECT_FALSE(model.holds(fit, highest * 1.01)) << outcome.alertValues[2];
      }
    }
  }
}

// --- The interval the plot uses

TEST(GrooveRadiusIntervalTest, IsTheFitsRangeCutToTheSharedOne)
{
  struct Row {
    Groove groove;
    double diameterRatio;
    double lowest;
    double highest;
  };
  const Row rows[] = {
      {Groove::kForce, 1.01, 0.0001, 0.05},   {Groove::kBending, 1.01, 0.0001, 0.02},
      {Groove::kTorsion, 1.01, 0.0001, 0.02}, {Groove::kForce, 1.05, 0.0005, 0.25},
      {Groove::kBending, 1.1, 0.001, 0.2},    {Groove::kForce, 1.2, 0.002, 0.3},
      {Groove::kTorsion, 3.0, 0.02, 0.3},     {Groove::kForce, 3.0, 0.02, 0.3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(NameOf(row.groove)) + " D/d " + std::to_string(row.diameterRatio));
    const RatioInterval interval = ModelOf(row.groove).radiusInterval(row.diameterRatio);
    EXPECT_NEAR(interval.lowest, row.lowest, 1e-15);
    EXPECT_NEAR(interval.highest, row.highest, 1e-15);
  }
}

// --- What each model names

TEST(GrooveModelTest, CarriesItsLoadStressAndTexts)
{
  struct Row {
    Groove groove;
    LoadCase load;
    const char* menuLabel;
    const char* nominalStress;
    bool namesTheShearFactor;
    double lowestDepthRatio;  // h/r; the highest is 50 for all three
  };
  const Row rows[] = {
      {Groove::kForce, LoadCase::kAxialForce, "Grooved Sect. - Force", "4P/(\u03c0d\u00b2)", false,
       0.1},
      {Groove::kBending, LoadCase::kBending, "Grooved Sect. - Bending", "32M/(\u03c0d\u00b3)",
       false, 0.25},
      {Groove::kTorsion, LoadCase::kTorsion, "Grooved Sect. - Torsion", "16T/(\u03c0d\u00b3)", true,
       0.25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(NameOf(row.groove));
    const NotchModel& model = ModelOf(row.groove);
    EXPECT_EQ(model.load, row.load);
    EXPECT_STREQ(model.menuLabel, row.menuLabel);
    EXPECT_STREQ(model.nominalStress, row.nominalStress);
    EXPECT_STREQ(model.source, "Pilkey's polynomial for a U-shaped groove");
    EXPECT_EQ(model.factorNote != nullptr, row.namesTheShearFactor);
    EXPECT_EQ(model.stepRatioRange.lowest, row.lowestDepthRatio);
    EXPECT_EQ(model.stepRatioRange.highest, 50.0);
  }
}

}  // namespace
