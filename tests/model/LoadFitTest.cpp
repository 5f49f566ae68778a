// The curve fits of the shoulder fillet's three loads against values from
// outside this code, one table with a load column; under axial force also the
// fit's own a, b and c, and the shape facts that follow from its constants;
// and the label the command writes from a fit.
#include "LoadCases.h"
#include "model/CalculateCommand.h"
#include "model/ForceFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// The axial-force values are published to six decimals, so half a unit of
// the last place is their margin.
constexpr double kSixDecimals = 5e-7;

// --- Fit values

// Which forms of a and c the axial-force fit takes for D/d: the lower ones up
// to and including 1.05, the upper ones above. kNone: a row of another load.
enum class Form { kNone, kLower, kUpper };

struct ForceTerms {
  Form form;
  double a;
  double b;
  double c;
};

// Expected values of bending and torsion were computed with python3 straight
// from the published form and table (not from this code), in double
// precision, and rounded to the digits shown: Kt = sum Ci x^(i-1), Ci = a +
// b sqrt(t/r) + c t/r. Those of axial force, with its a, b and c, are the
// fit's published values.
struct FitRow {
  Load load;
  double diameterRatio;
  double radiusRatio;
  double kt;
  double tolerance;
  const char* source;
  ForceTerms terms;  // under axial force, the published a, b and c; {} otherwise
};

std::ostream& operator<<(std::ostream& out, const FitRow& row)
{
  out << NameOf(row.load) << " D/d " << row.diameterRatio << ", r/d " << row.radiusRatio;
  if (row.terms.form != Form::kNone)
    out << ", " << (row.terms.form == Form::kLower ? "lower" : "upper") << " form";
  return out << " (" << row.source << ")";
}

const FitRow kFitRows[] = {
    // Axial force.
    {Load::kAxialForce, 1.2, 0.10, 1.694786, kSixDecimals, "initial texts",
     {Form::kUpper, 0.788510, -0.306928, -0.554655}},
    {Load::kAxialForce, 1.01, 0.10, 1.178901, kSixDecimals, "lowest D/d",
     {Form::kLower, 0.653664, -0.198409, -1.261303}},
    {Load::kAxialForce, 1.02, 0.10, 1.296306, kSixDecimals, "lower form",
     {Form::kLower, 0.622399, -0.253614, -1.421059}},
    {Load::kAxialForce, 1.05, 0.10, 1.372250, kSixDecimals,
     "threshold takes the lower forms of a and c", {Form::kLower, 0.603639, -0.287247, -1.516881}},
    {Load::kAxialForce, 1.05, 0.05, 1.542713, kSixDecimals, "threshold, smaller r/d",
     {Form::kLower, 0.603639, -0.287247, -1.516881}},
    {Load::kAxialForce, 1.051, 0.10, 1.358897, kSixDecimals, "just above the threshold",
     {Form::kUpper, 0.597495, -0.287700, -1.511288}},
    {Load::kAxialForce, 1.0500001, 0.10, 1.350466, kSixDecimals,
     "smallest published step above the threshold",
     {Form::kUpper, 0.593021, -0.287247, -1.533434}},
    {Load::kAxialForce, 1.5, 0.02, 2.986802, kSixDecimals, "upper form",
     {Form::kUpper, 0.859803, -0.316589, -0.334185}},
    {Load::kAxialForce, 2, 0.25, 1.530751, kSixDecimals, "upper form",
     {Form::kUpper, 0.894608, -0.328284, -0.285142}},
    {Load::kAxialForce, 3, 0.30, 1.552099, kSixDecimals, "corner: largest ratios",
     {Form::kUpper, 0.902982, -0.350007, -0.337176}},
    {Load::kAxialForce, 3, 0.01, 4.541134, kSixDecimals, "corner: small r/d, largest D/d",
     {Form::kUpper, 0.902982, -0.350007, -0.337176}},
    {Load::kAxialForce, 1.01, 0.01, 1.650737, kSixDecimals,
     "corner: smallest D/d, Kt not monotonic", {Form::kLower, 0.653664, -0.198409, -1.261303}},
    {Load::kAxialForce, 1.01, 0.30, 1.301597, kSixDecimals, "corner: smallest D/d, rises again",
     {Form::kLower, 0.653664, -0.198409, -1.261303}},
    // Bending at D/d 2 (x = 1/2): t/r = 10, 5, 2.5 use the upper set, 1.667 the lower.
    {Load::kBending, 2.0, 0.05, 2.270, 0.0005, "python3, upper set, t/r 10", {}},
    {Load::kBending, 2.0, 0.1, 1.802, 0.0005, "python3, upper set, t/r 5", {}},
    {Load::kBending, 2.0, 0.2, 1.475, 0.0005, "python3, upper set, t/r 2.5", {}},
    {Load::kBending, 2.0, 0.3, 1.333, 0.0005, "python3, lower set, t/r 1.667", {}},
    {Load::kBending, 1.2, 0.1, 1.665750, 1e-6, "python3, lower set, t/r 1", {}},
    {Load::kBending, 1.5, 0.02, 2.961461, 1e-6, "python3, upper set, t/r 12.5", {}},
    {Load::kBending, 3.0, 0.05, 2.392960, 1e-6, "python3, upper set, t/r 20, the upper end", {}},
    {Load::kBending, 1.01, 0.05, 1.305868, 1e-6, "python3, lower set, t/r 0.1, the lower end", {}},
    // The set change at t/r = 2: 2 itself takes the lower set (1.9586 from
    // the upper one), a little more the upper set.
    {Load::kBending, 1.2, 0.05, 1.956360, 1e-6, "python3, lower set, t/r 2 (1.9999999999999996)",
     {}},
    {Load::kBending, 1.2, 0.0499, 1.959745, 1e-6, "python3, upper set, t/r 2.004", {}},
    // Torsion.
    {Load::kTorsion, 1.2, 0.1, 1.357, 0.0005, "python3, t/r 1", {}},
    {Load::kTorsion, 1.2, 0.1, 1.357444, 1e-6, "python3, t/r 1", {}},
    {Load::kTorsion, 1.5, 0.1, 1.412576, 1e-6, "python3, t/r 2.5", {}},
    {Load::kTorsion, 2.0, 0.125, 1.390375, 1e-6, "python3, t/r 4, the upper end", {}},
    {Load::kTorsion, 2.0, 0.3, 1.169811, 1e-6, "python3, t/r 1.667", {}},
    {Load::kTorsion, 1.15, 0.3, 1.141411, 1e-6, "python3, t/r 0.25 in decimal, below in binary",
     {}},
    {Load::kTorsion, 1.09, 0.0113, 1.999483, 1e-6, "python3, t/r 3.98 at the smallest D/d", {}},
};

class FitTest : public testing::TestWithParam<FitRow> {};

// Through the model value for every load; under axial force also through the
// fit's own two steps, whose a, b and c are published too.
TEST_P(FitTest, MatchesTheIndependentValue)
{
  const FitRow& row = GetParam();
  const NotchModel& model = ModelOf(row.load);
  const PreparedFit fit = model.prepare(row.diameterRatio);
  ASSERT_TRUE(model.holds(fit, row.radiusRatio));
  EXPECT_NEAR(model.evaluate(fit, row.radiusRatio), row.kt, row.tolerance);

  if (row.terms.form == Form::kNone)
    return;
  const KtCoefficients coefficients = ComputeKtCoefficients(row.diameterRatio);
  EXPECT_NEAR(coefficients.a, row.terms.a, kSixDecimals);
  EXPECT_NEAR(coefficients.b, row.terms.b, kSixDecimals);
  EXPECT_NEAR(coefficients.c, row.terms.c, kSixDecimals);
  EXPECT_NEAR(EvaluateKt(coefficients, row.radiusRatio), row.kt, row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Published, FitTest, testing::ValuesIn(kFitRows));

// --- The axial-force fit's shape

// The smallest double above 1.05 already takes the upper forms; the published
// step 1.0500001 is far coarser than that.
TEST(ForceFit, SmallestStepAboveThresholdTakesUpperForms)
{
  const KtCoefficients upper = ComputeKtCoefficients(std::nextafter(1.05, 2.0));
  EXPECT_NEAR(upper.a, 0.593021, kSixDecimals);
  EXPECT_NEAR(upper.c, -1.533436, kSixDecimals);
}

// Kt is finite and positive for every pair in range, and both exponents are
// negative: b on the whole range, c in both forms.
TEST(ForceFit, FiniteAndPositiveOverValidityRange)
{
  constexpr int kSteps = 200;
  for (int i = 0; i <= kSteps; ++i) {
    const double diameterRatio = 1.01 + (3.0 - 1.01) * i / kSteps;
    const KtCoefficients coefficients = ComputeKtCoefficients(diameterRatio);
    SCOPED_TRACE(testing::Message() << "D/d " << diameterRatio);
    EXPECT_LT(coefficients.b, 0.0);
    EXPECT_LT(coefficients.c, 0.0);
    for (int j = 1; j <= kSteps; ++j) {
      const double radiusRatio = 0.3 * j / kSteps;
      const double kt = EvaluateKt(coefficients, radiusRatio);
      ASSERT_TRUE(std::isfinite(kt) && kt > 0.0) << "r/d " << radiusRatio << " gives " << kt;
    }
  }
}

// --- The label

struct LabelRow {
  Load load;
  const char* radiusText;
  const char* diameterText;
  const char* label;
};

// The label of the command narrows Kt to float and writes two decimals under
// every load, as under axial force.
TEST(LoadLabelTest, ShowsKtWithTwoDecimals)
{
  const LabelRow kRows[] = {
      {Load::kBending, "0.05", "2", "Kt : 2.27"},
      {Load::kBending, "0.1", "1.2", "Kt : 1.67"},
      {Load::kTorsion, "0.10", "1.2", "Kt : 1.36"},
  };
  for (const LabelRow& row : kRows) {
    SCOPED_TRACE(testing::Message() << NameOf(row.load) << " " << row.radiusText << " | "
                                    << row.diameterText);
    EXPECT_EQ(EvaluateRatioTexts(ModelOf(row.load), row.radiusText, row.diameterText).label,
              row.label);
  }
}

}  // namespace
