// The reference section's values, computed independently from the formulas
// (Shigley 9th ed.), as the window shows them and to four digits.
#include "SafetyReference.h"

#include "model/SafetyFactorLines.h"
#include "model/SafetyFactorText.h"

#include <gtest/gtest.h>

namespace {


// Each tolerance is half a unit in the last digit given: 5e-5 for 1.6657, 5e-3 for 193.06. Rows
// with 0.0 must match exactly, since at 20 °C (68 °F) kd is 1 and ke is read straight from a
// table.
TEST(SafetyReferenceTest, ValuesToFourDigits)
{
  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(ReferenceForm(), kReferenceNotch);
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  const SafetyFactorValues& v = outcome.values;
  struct Row {
    const char* name;
    double value;
    double expected;
    double tolerance;
  };
  // The rows depend on one another, so an early miss spreads downwards. Se is 0.7978 · 0.8617 ·
  // 0.814 · 345 = 193.06, with 345 as half of Sut, and n Goodman is 1 / (88.48/193.06 + 51.51/690)
  // = 1.876.
  const Row rows[] = {
      {"Kt", v.bending.kt, 1.6657, 5e-5},
      {"Kts", v.torsion.kt, 1.3574, 5e-5},
      {"q", v.bending.notchSensitivity, 0.8464, 5e-5},
      {"qs", v.torsion.notchSensitivity, 0.8778, 5e-5},
      {"Kf", v.bending.kf, 1.5635, 5e-5},
      {"Kfs", v.torsion.kf, 1.3138, 5e-5},
      {"ka", v.marin.surface, 0.7978, 5e-5},
      {"kb", v.marin.size, 0.8617, 5e-5},
      {"kc", v.marin.load, 1.0, 0.0},
      {"kd", v.marin.temperature, 1.0, 0.0},
      {"ke", v.marin.reliability, 0.814, 0.0},
      {"Se", v.enduranceLimit, 193.06, 5e-3},
      {"sigma'a", v.stresses.alternating, 88.48, 5e-3},
      {"sigma'm", v.stresses.mean, 51.51, 5e-3},
      {"n Goodman", v.factors.goodman, 1.876, 5e-4},
      {"n Gerber", v.factors.gerber, 2.127, 5e-4},
      {"n ASME elliptic", v.factors.asmeElliptic, 2.142, 5e-4},
      {"n Soderberg", v.factors.soderberg, 1.828, 5e-4},
      {"n yield", v.factors.yield, 5.665, 5e-4},
  };
  for (const Row& row : rows)
    EXPECT_NEAR(row.value, row.expected, row.tolerance) << row.name;
}

TEST(SafetyReferenceTest, LinesAsTheWindowShowsThem)
{
  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(ReferenceForm(), kReferenceNotch);
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  // This is stricter than the test above for n yield: 5.6648 would pass there but print as 5.66.
  const SafetyLineValues lines =
      FormatSafetyLineValues(outcome.values, SafetyUnitsOf(UnitSystem::kMillimetreMegapascal));
  // The order is that of SafetyLineLabels(). q and qs have no line here, so these are 17 texts
  // against 19 values above.
  const SafetyLineValues expected = {
      "1.67", "1.36", "1.56", "1.31", "0.798", "0.862", "1.000", "1.000", "0.814",
      "193.1 MPa", "88.5 MPa", "51.5 MPa", "1.88", "2.13", "2.14", "1.83", "5.67",
  };
  for (int i = 0; i < kSafetyLineCount; ++i)
    EXPECT_EQ(lines[i], expected[i]) << SafetyLineLabels()[i];
}

TEST(SafetyReferenceTest, CopiedLineLeadsWithTheChosenCriterion)
{
  const SafetyFactorForm form = ReferenceForm();
  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(form, kReferenceNotch);
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  // The lookup returns its key unchanged, because the keys are themselves the English wording.
  const TextLookup english = [](const char* key) { return std::string(key); };
  struct Row {
    Criterion criterion;
    const char* expected;
  };
  // The chosen criterion moves to the front and leaves the list in brackets; the others keep their
  // order, with yield last.
  const Row rows[] = {
      {Criterion::kGoodman,
       "n = 1.88 (DE-Goodman; Gerber 2.13, ASME elliptic 2.14, Soderberg 1.83, yield 5.67; "
       "Kf 1.56, Kfs 1.31, Se 193.1 MPa; shoulder fillet, r/d 0.1, D/d 1.2, d 30 mm, "
       "Sut 690 MPa, Sy 580 MPa, machined, 99 %; Shigley 9th ed.)"},
      {Criterion::kSoderberg,
       "n = 1.83 (DE-Soderberg; Goodman 1.88, Gerber 2.13, ASME elliptic 2.14, yield 5.67; "
       "Kf 1.56, Kfs 1.31, Se 193.1 MPa; shoulder fillet, r/d 0.1, D/d 1.2, d 30 mm, "
       "Sut 690 MPa, Sy 580 MPa, machined, 99 %; Shigley 9th ed.)"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ComposeSafetyFactorText(english, outcome, form, kReferenceNotch, row.criterion),
              row.expected);
  }
}

}  // namespace
