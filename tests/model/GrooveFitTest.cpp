// The grooved shaft's fits against values from outside this code: the
// reference values of the issue that asked for them, the semicircular-groove
// forms published beside the tables, and the change of coefficient set at
// h/r = 2 as computed with python3 from the published tables.
#include "GrooveCases.h"
#include "model/CalculateCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// --- Fit values

struct FitRow {
  Groove groove;
  double diameterRatio;
  double radiusRatio;
  double kt;
  double tolerance;
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const FitRow& row)
{
  return out << NameOf(row.groove) << " D/d " << row.diameterRatio << ", r/d " << row.radiusRatio
             << " (" << row.source << ")";
}

// The python3 values come straight from the published form and tables (not
// from this code), in double precision: Kt = sum Ci x^(i-1), Ci = a + b
// sqrt(h/r) + c h/r, the lower set where h/r <= 2 in decimal.
const FitRow kFitRows[] = {
    {Groove::kForce, 1.2, 0.02, 4.068, 0.0005, "reference value, h/r 5"},
    {Groove::kForce, 1.2, 0.05, 2.824, 0.0005, "reference value, h/r 2"},
    {Groove::kForce, 1.2, 0.1, 2.186, 0.0005, "reference value, h/r 1"},
    {Groove::kForce, 1.5, 0.005, 8.66, 0.005, "reference value, h/r 50, the upper end"},
    {Groove::kBending, 2.0, 0.05, 2.514, 0.0005, "reference value, h/r 10"},
    {Groove::kBending, 2.0, 0.1, 1.919, 0.0005, "reference value, h/r 5"},
    {Groove::kBending, 2.0, 0.2, 1.504, 0.0005, "reference value, h/r 2.5"},
    {Groove::kBending, 2.0, 0.3, 1.405, 0.0005, "reference value, h/r 1.667"},
    {Groove::kTorsion, 1.2, 0.1, 1.533, 0.0005, "reference value, h/r 1"},
    // The ends of the h/r ranges, some a hair beside them in binary.
    {Groove::kForce, 1.01, 0.05, 1.550862, 1e-6, "python3, h/r 0.1 (0.10000000000000009)"},
    {Groove::kForce, 1.15, 0.3, 1.555503, 1e-6, "python3, h/r 0.25, inside the force range"},
    {Groove::kBending, 1.01, 0.02, 1.902279, 1e-6, "python3, h/r 0.25 (0.2500000000000002)"},
    {Groove::kTorsion, 1.15, 0.3, 1.272360, 1e-6, "python3, h/r 0.25 (0.24999999999999986)"},
    {Groove::kBending, 3.0, 0.02, 3.949115, 1e-6, "python3, h/r 50 at the largest D/d"},
    {Groove::kTorsion, 3.0, 0.02, 2.681319, 1e-6, "python3, h/r 50 at the largest D/d"},
    {Groove::kForce, 1.01, 0.0001, 14.786967, 1e-6, "python3, h/r 50 (50.00000000000004)"},
    {Groove::kTorsion, 1.01, 0.0001, 8.336881, 1e-6, "python3, h/r 50 (50.00000000000004)"},
    // The set change: h/r = 2 in decimal takes the lower set, whichever side
    // of 2 it lands on in binary; a little more takes the upper set.
    {Groove::kForce, 1.2, 0.05, 2.823952, 1e-6, "python3, lower set, h/r 1.9999999999999996"},
    {Groove::kBending, 1.2, 0.05, 2.523112, 1e-6, "python3, lower set, h/r 1.9999999999999996"},
    {Groove::kTorsion, 1.2, 0.05, 1.806768, 1e-6, "python3, lower set, h/r 1.9999999999999996"},
    {Groove::kForce, 1.3, 0.075, 2.526265, 1e-6, "python3, lower set, h/r 2.0000000000000004"},
    {Groove::kBending, 1.3, 0.075, 2.198900, 1e-6, "python3, lower set (upper 2.152770)"},
    {Groove::kTorsion, 1.3, 0.075, 1.643191, 1e-6, "python3, lower set (upper 1.645093)"},
    {Groove::kBending, 2.0, 0.25, 1.454054, 1e-6, "python3, lower set, h/r exactly 2"},
    {Groove::kBending, 2.2, 0.3, 1.396522, 1e-6, "python3, lower set (upper 1.341006)"},
    {Groove::kForce, 1.2, 0.0499, 2.826291, 1e-6, "python3, upper set, h/r 2.004"},
    {Groove::kBending, 1.2, 0.0499, 2.479949, 1e-6, "python3, upper set, h/r 2.004"},
    {Groove::kTorsion, 1.2, 0.0499, 1.813065, 1e-6, "python3, upper set, h/r 2.004"},
};

class GrooveFitTest : public testing::TestWithParam<FitRow> {};

TEST_P(GrooveFitTest, MatchesTheIndependentValue)
{
  const FitRow& row = GetParam();
  const NotchModel& model = ModelOf(row.groove);
  const PreparedFit fit = model.prepare(row.diameterRatio);
  ASSERT_TRUE(model.holds(fit, row.radiusRatio));
  EXPECT_NEAR(model.evaluate(fit, row.radiusRatio), row.kt, row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Published, GrooveFitTest, testing::ValuesIn(kFitRows));

// The command writes the fit's Kt with two decimals, as for the shoulder.
TEST(GrooveLabelTest, ShowsKtWithTwoDecimals)
{
  EXPECT_EQ(EvaluateRatioTexts(GrooveForceModel(), "0.02", "1.2").label, "Kt : 4.07");
  EXPECT_EQ(EvaluateRatioTexts(GrooveBendingModel(), "0.05", "2").label, "Kt : 2.51");
  EXPECT_EQ(EvaluateRatioTexts(GrooveTorsionModel(), "0.10", "1.2").label, "Kt : 1.53");
}

// --- The semicircular groove, h/r = 1

// Pilkey prints the semicircular groove's own cubics beside the tables:
// bending 3.032 - 7.431 x + 10.390 x^2 - 5.009 x^3, torsion 2.000 - 3.555 x
// + 4.898 x^2 - 2.365 x^3. At h/r = 1 every Ci of the lower set is a + b + c,
// and those sums equal the printed coefficients to the last printed digit,
// so the only difference left is binary rounding: h/r formed from decimal
// ratios lands a few ulp beside 1, which moves Kt by about 1e-15. A
// tolerance of 1e-9 leaves room for that and still catches a wrong last
// digit in any one coefficient, which moves Kt by at least 0.001 x^3, 7e-7
// at the smallest x tested (D/d 1.1).
double SemicircularKt(Groove groove, double x)
{
  if (groove == Groove::kBending)
    return 3.032 - 7.431 * x + 10.390 * x * x - 5.009 * x * x * x;
  return 2.000 - 3.555 * x + 4.898 * x * x - 2.365 * x * x * x;
}

TEST(SemicircularGrooveTest, TheLowerSetsGiveThePublishedForms)
{
  // r/d = (D/d - 1)/2 makes h/r = 1; D/d 1.6 reaches r/d 0.30.
  for (Groove groove : {Groove::kBending, Groove::kTorsion}) {
    const NotchModel& model = ModelOf(groove);
    for (double diameterRatio : {1.1, 1.2, 1.3, 1.45, 1.6}) {
      SCOPED_TRACE(std::string(NameOf(groove)) + " D/d " + std::to_string(diameterRatio));
      const double radiusRatio = (diameterRatio - 1.0) / 2.0;
      const double x = (diameterRatio - 1.0) / diameterRatio;
      const PreparedFit fit = model.prepare(diameterRatio);
      ASSERT_TRUE(model.holds(fit, radiusRatio));
      EXPECT_NEAR(model.evaluate(fit, radiusRatio), SemicircularKt(groove, x), 1e-9);
    }
  }
}

// --- The gap between the sets at h/r = 2

// The two sets are separate fits and do not meet exactly at h/r = 2. Within
// r/d <= 0.30, h/r = 2 occurs for D/d up to 2.2 (r/d = (D/d - 1)/4). Over
// D/d 1.01 to 2.2 in steps of 0.01, python3 from the published tables gives
// the largest gaps (upper - lower)/lower as: force -2.59 % and bending
// -3.98 %, both at D/d 2.2, torsion +0.66 % at D/d 1.01. The issue that asked
// for the fits states them as up to 2.6 %, 4.0 % and 0.65 %. A torsion gap
// far above 1 % would mean the sign of the upper set's C4 constant is wrong
// (+1.056 gives 27 % at D/d 2.2).
struct GapRow {
  Groove groove;
  double lowest;   // percent, the smallest magnitude the largest gap may have
  double highest;  // percent, the largest
};

TEST(GrooveSetGapTest, IsWhatThePublishedTablesGive)
{
  const GapRow rows[] = {
      {Groove::kForce, 2.58, 2.60},
      {Groove::kBending, 3.97, 3.99},
      {Groove::kTorsion, 0.65, 0.67},
  };
  for (const GapRow& row : rows) {
    SCOPED_TRACE(NameOf(row.groove));
    const PilkeyPolynomial& table = TableOf(row.groove);
    double largest = 0.0;
    for (int step = 0; step <= 119; step++) {
      const double diameterRatio = 1.01 + 0.01 * step;
      const double radiusRatio = (diameterRatio - 1.0) / 4.0;
      const PreparedFit fit = PreparePilkey(diameterRatio);
      const double lower = EvaluateOneSet(table, 0, fit, radiusRatio);
      const double upper = EvaluateOneSet(table, 1, fit, radiusRatio);
      largest = std::max(largest, std::fabs((upper - lower) / lower * 100.0));
    }
    EXPECT_GE(largest, row.lowest);
    EXPECT_LE(largest, row.highest);
  }
}

// Each side of the change is the set the model uses there.
TEST(GrooveSetGapTest, EachSideIsTheModelsOwnSet)
{
  for (Groove groove : kGrooves) {
    SCOPED_TRACE(NameOf(groove));
    const NotchModel& model = ModelOf(groove);
    const PreparedFit fit = model.prepare(1.4);  // h = 0.2, h/r = 2 at r/d 0.1
    EXPECT_EQ(model.evaluate(fit, 0.1), EvaluateOneSet(TableOf(groove), 0, fit, 0.1));
    EXPECT_EQ(model.evaluate(fit, 0.099), EvaluateOneSet(TableOf(groove), 1, fit, 0.099));
  }
}

}  // namespace
