// The r/d interval in which the bending and torsion fits hold for a D/d: as
// the range alert names it, and as the plot receives it.
#include "LoadCases.h"
#include "model/CalculateCommand.h"
#include "model/TextTemplate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The bounds as the user would type them back ("C" locale in the tests).
double Parse(const std::string& text)
{
  return std::strtod(text.c_str(), nullptr);
}

// --- The range alert

struct RangeAlertRow {
  Load load;
  const char* radiusText;
  const char* diameterText;
  const char* message;  // as shown, placeholders filled
};

TEST(RangeAlertTest, NamesTheIntervalForTheEnteredDiameterRatio)
{
  const RangeAlertRow rows[] = {
      {Load::kBending, "0.001", "1.2",
       "For D/d 1.20 at a shoulder under bending the fit holds\nfor 0.005 <= r/d <= 0.30"},
      {Load::kBending, "0.3", "1.01",
       "For D/d 1.01 at a shoulder under bending the fit holds\nfor 0.00025 <= r/d <= 0.05"},
      {Load::kBending, "0.001", "1.3",
       "For D/d 1.30 at a shoulder under bending the fit holds\nfor 0.0075 <= r/d <= 0.30"},
      {Load::kTorsion, "0.01", "1.2",
       "For D/d 1.20 at a shoulder under torsion the fit holds\nfor 0.025 <= r/d <= 0.30"},
      {Load::kTorsion, "0.25", "1.1",
       "For D/d 1.10 at a shoulder under torsion the fit holds\nfor 0.0125 <= r/d <= 0.20"},
      {Load::kTorsion, "0.01", "1.09",
       "For D/d 1.09 at a shoulder under torsion the fit holds\nfor 0.0113 <= r/d <= 0.18"},
      {Load::kTorsion, "0.1", "2",
       "For D/d 2.00 at a shoulder under torsion the fit holds\nfor 0.125 <= r/d <= 0.30"},
      {Load::kTorsion, "0.01", "1.234",
       "For D/d 1.234 at a shoulder under torsion the fit holds\nfor 0.0293 <= r/d <= 0.30"},
  };
  for (const RangeAlertRow& row : rows) {
    SCOPED_TRACE(std::string(NameOf(row.load)) + " " + row.radiusText + " | " + row.diameterText);
    const CalculateOutcome outcome =
        EvaluateRatioTexts(ModelOf(row.load), row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
    EXPECT_STREQ(outcome.alert.title, "r/d out of range");
    EXPECT_STREQ(outcome.alert.button, "Ok");
    EXPECT_EQ(FillPlaceholders(outcome.alert.message, outcome.alertValues), row.message);
  }
}

// Every r/d the message allows is accepted, and a little beyond its ends is
// refused, for D/d across each model's whole range.
TEST(RangeAlertTest, ItsBoundsAreAcceptedAndTheirSurroundingsAreNot)
{
  for (Load load : {Load::kBending, Load::kTorsion}) {
    const NotchModel& model = ModelOf(load);
    for (double diameterRatio = model.diameterRange.lowest;
         diameterRatio <= model.diameterRange.highest; diameterRatio += 0.0037) {
      SCOPED_TRACE(std::string(NameOf(load)) + " D/d " + std::to_string(diameterRatio));
      const CalculateOutcome outcome = EvaluateRatioTexts(
          model, "0.0000001", std::to_string(diameterRatio));
      ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
      ASSERT_EQ(outcome.alertValues.size(), 3u);
      const double diameter = Parse(outcome.alertValues[0]);
      const double lowest = Parse(outcome.alertValues[1]);
      const double highest = Parse(outcome.alertValues[2]);
      const PreparedFit fit = model.prepare(diameter);
      EXPECT_TRUE(model.holds(fit, lowest)) << outcome.alertValues[1];
      EXPECT_TRUE(model.holds(fit, highest)) << outcome.alertValues[2];
      EXPECT_FALSE(model.holds(fit, lowest * 0.99)) << outcome.alertValues[1];
      if (highest < kMaxRadiusRatio) {
        EXPECT_FALSE(model.holds(fit, highest * 1.01)) << outcome.alertValues[2];
      }
      EXPECT_NEAR(diameter, diameterRatio, 1e-6);
    }
  }
}

// --- The interval the plot uses

TEST(RadiusIntervalTest, IsTheFitsRangeCutToTheSharedOne)
{
  struct Row {
    Load load;
    double diameterRatio;
    double lowest;
    double highest;
  };
  // t = (D/d - 1)/2; the interval is t/highest t/r to t/lowest t/r.
  const Row rows[] = {
      {Load::kBending, 1.2, 0.005, 0.3}, {Load::kBending, 1.01, 0.00025, 0.05},
      {Load::kBending, 3.0, 0.05, 0.3},  {Load::kTorsion, 1.2, 0.025, 0.3},
      {Load::kTorsion, 1.09, 0.01125, 0.18}, {Load::kTorsion, 2.0, 0.125, 0.3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(NameOf(row.load)) + " D/d " + std::to_string(row.diameterRatio));
    const RatioInterval interval = ModelOf(row.load).radiusInterval(row.diameterRatio);
    EXPECT_NEAR(interval.lowest, row.lowest, 1e-15);
    EXPECT_NEAR(interval.highest, row.highest, 1e-15);
  }
}

}  // namespace
