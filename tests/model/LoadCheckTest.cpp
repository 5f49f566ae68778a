// The checks of the bending and torsion models at the ends of their ranges,
// and the order in which the command applies them.
#include "CheckVerdict.h"
#include "LoadCases.h"
#include "model/CalculateCommand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// --- Checks at the ends of the ranges

struct CheckRow {
  Load load;
  const char* radiusText;
  const char* diameterText;
  Verdict verdict;
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const CheckRow& row)
{
  return out << NameOf(row.load) << " " << row.radiusText << " | " << row.diameterText << " ("
             << row.source << ")";
}

const CheckRow kCheckRows[] = {
    // The shared r/d range comes first, whatever D/d holds.
    {Load::kBending, "0.31", "1.2", Verdict::kRadiusAlert, "r/d above 0.30"},
    {Load::kTorsion, "0", "5", Verdict::kRadiusAlert, "r/d 0, D/d not tested"},
    {Load::kTorsion, "-0.1", "1.2", Verdict::kRadiusAlert, "negative r/d"},
    // Then the model's D/d range.
    {Load::kBending, "0.05", "1.01", Verdict::kResult, "lowest D/d"},
    {Load::kBending, "0.1", "3", Verdict::kResult, "highest D/d"},
    {Load::kBending, "0.1", "3.01", Verdict::kDiameterAlert, "D/d above 3"},
    {Load::kTorsion, "0.1", "1.09", Verdict::kResult, "lowest D/d of the torsion data"},
    {Load::kTorsion, "0.2", "2", Verdict::kResult, "highest D/d of the torsion data"},
    {Load::kTorsion, "0.1", "1.08", Verdict::kDiameterAlert, "D/d below 1.09"},
    {Load::kTorsion, "0.1", "2.01", Verdict::kDiameterAlert, "D/d above 2"},
    {Load::kTorsion, "0.2", "1.02", Verdict::kDiameterAlert, "D/d before t/r, which is out too"},
    // Then t/r: bending 0.1 <= t/r <= 20, torsion 0.25 <= t/r <= 4.
    {Load::kBending, "0.005", "1.2", Verdict::kResult, "t/r 20"},
    {Load::kBending, "0.0049", "1.2", Verdict::kRangeAlert, "t/r 20.4"},
    {Load::kBending, "0.05", "1.01", Verdict::kResult, "t/r 0.1"},
    {Load::kBending, "0.051", "1.01", Verdict::kRangeAlert, "t/r 0.098"},
    {Load::kBending, "0.05", "3", Verdict::kResult, "t/r 20"},
    {Load::kBending, "0.049", "3", Verdict::kRangeAlert, "t/r 20.4"},
    {Load::kBending, "0.30", "1.2", Verdict::kResult, "t/r 0.33, inside"},
    {Load::kTorsion, "0.30", "1.15", Verdict::kResult, "t/r 0.25, 0.24999999999999986 in binary"},
    {Load::kTorsion, "0.2", "1.1", Verdict::kResult, "t/r 0.25, 0.2500000000000002 in binary"},
    {Load::kTorsion, "0.21", "1.1", Verdict::kRangeAlert, "t/r 0.238"},
    {Load::kTorsion, "0.125", "2", Verdict::kResult, "t/r 4"},
    {Load::kTorsion, "0.12", "2", Verdict::kRangeAlert, "t/r 4.17"},
    {Load::kTorsion, "0.01", "1.2", Verdict::kRangeAlert, "t/r 10, never extrapolated"},
    {Load::kTorsion, "0.3", "1.1", Verdict::kRangeAlert, "t/r 0.167"},
};

class CheckTest : public testing::TestWithParam<CheckRow> {};

TEST_P(CheckTest, GivesTheFirstFailingCheck)
{
  const CheckRow& row = GetParam();
  const NotchModel& model = ModelOf(row.load);
  const CalculateOutcome outcome = EvaluateRatioTexts(model, row.radiusText, row.diameterText);
  EXPECT_EQ(VerdictOf(model, outcome), row.verdict) << outcome.alert.message;
  EXPECT_EQ(outcome.model, &model);
}

INSTANTIATE_TEST_SUITE_P(Edges, CheckTest, testing::ValuesIn(kCheckRows));

// Under every load the texts are numbers first: r/d is a number, r/d in
// range, D/d is a number, then the ranges of D/d and of the fit.
TEST(LoadCheckOrderTest, NumbersAreCheckedBeforeTheModelsRanges)
{
  struct Row {
    const char* radiusText;
    const char* diameterText;
    const char* title;
  };
  const Row rows[] = {
      {"abc", "9", "r/d is not a number"},
      {"0.5", "x", "r/d out of range"},
      {"0.1", "1,2", "D/d is not a number"},
      {"0.001", "2.5", "D/d out of range"},  // out of range under torsion only
  };
  for (Load load : {Load::kBending, Load::kTorsion}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(NameOf(load)) + " " + row.radiusText + " | " + row.diameterText);
      const CalculateOutcome outcome =
          EvaluateRatioTexts(ModelOf(load), row.radiusText, row.diameterText);
      ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
      const bool bendingAccepts = load == Load::kBending && std::string(row.diameterText) == "2.5";
      EXPECT_STREQ(outcome.alert.title, bendingAccepts ? "r/d out of range" : row.title);
    }
  }
}

}  // namespace
