// The curve fit against its published values, and the shape facts that follow
// from its constants over the whole validity range.
#include "model/KtModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

enum class Form { Lower, Upper };

struct FitRow {
  double radiusRatio;
  double diameterRatio;
  Form form;  // of a and c
  double a;
  double b;
  double c;
  double kt;
  const char* source;
};

std::ostream& operator<<(std::ostream& stream, const FitRow& row)
{
  return stream << "r/d " << row.radiusRatio << ", D/d " << row.diameterRatio << ", "
                << (row.form == Form::Lower ? "lower" : "upper") << " form (" << row.source << ")";
}

// Published to six decimals, so half a unit of the last place is the margin.
constexpr double kSixDecimals = 5e-7;

// ---- Published values ----

TEST(KtModel, MatchesPublishedValues)
{
  const FitRow kRows[] = {
      {0.10, 1.2, Form::Upper, 0.788510, -0.306928, -0.554655, 1.694786, "initial texts"},
      {0.10, 1.01, Form::Lower, 0.653664, -0.198409, -1.261303, 1.178901, "lowest D/d"},
      {0.10, 1.02, Form::Lower, 0.622399, -0.253614, -1.421059, 1.296306, "lower form"},
      {0.10, 1.05, Form::Lower, 0.603639, -0.287247, -1.516881, 1.372250,
       "threshold takes the lower forms of a and c"},
      {0.05, 1.05, Form::Lower, 0.603639, -0.287247, -1.516881, 1.542713, "threshold, smaller r/d"},
      {0.10, 1.051, Form::Upper, 0.597495, -0.287700, -1.511288, 1.358897,
       "just above the threshold"},
      {0.10, 1.0500001, Form::Upper, 0.593021, -0.287247, -1.533434, 1.350466,
       "smallest published step above the threshold"},
      {0.02, 1.5, Form::Upper, 0.859803, -0.316589, -0.334185, 2.986802, "upper form"},
      {0.25, 2, Form::Upper, 0.894608, -0.328284, -0.285142, 1.530751, "upper form"},
      {0.30, 3, Form::Upper, 0.902982, -0.350007, -0.337176, 1.552099, "corner: largest ratios"},
      {0.01, 3, Form::Upper, 0.902982, -0.350007, -0.337176, 4.541134,
       "corner: small r/d, largest D/d"},
      {0.01, 1.01, Form::Lower, 0.653664, -0.198409, -1.261303, 1.650737,
       "corner: smallest D/d, Kt not monotonic"},
      {0.30, 1.01, Form::Lower, 0.653664, -0.198409, -1.261303, 1.301597,
       "corner: smallest D/d, rises again"},
  };
  for (const FitRow& row : kRows) {
    SCOPED_TRACE(row);
    const KtCoefficients coefficients = ComputeKtCoefficients(row.diameterRatio);
    EXPECT_NEAR(coefficients.a, row.a, kSixDecimals);
    EXPECT_NEAR(coefficients.b, row.b, kSixDecimals);
    EXPECT_NEAR(coefficients.c, row.c, kSixDecimals);
    EXPECT_NEAR(EvaluateKt(coefficients, row.radiusRatio), row.kt, kSixDecimals);
  }
}

// The smallest double above 1.05 already takes the upper forms; the published
// step 1.0500001 is far coarser than that.
TEST(KtModel, SmallestStepAboveThresholdTakesUpperForms)
{
  const KtCoefficients upper = ComputeKtCoefficients(std::nextafter(1.05, 2.0));
  EXPECT_NEAR(upper.a, 0.593021, kSixDecimals);
  EXPECT_NEAR(upper.c, -1.533436, kSixDecimals);
}

// ---- Shape over the validity range ----

// Kt is finite and positive for every pair in range, and both exponents are
// negative: b on the whole range, c in both forms.
TEST(KtModel, FiniteAndPositiveOverValidityRange)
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

}  // namespace
