// The axial-force model staying what it was, and the list of models in menu
// order with the texts the shell and the note read from it.
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "model/NotchModels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <ios>
#include <ostream>

namespace {

// --- The axial-force model

// Kt of the original fit, bit for bit, as hexadecimal floating literals. They
// were computed once by a throwaway program built from src/model/ForceFit.cpp
// as it stood at commit c7e543d (the fit before any other load existed),
// calling ComputeKtCoefficients and EvaluateKt; its output was the same at
// -O0, -O2 and -O3. A change to the force model's arithmetic shows in these
// bits: changing the last digit of one constant of the fit fails every row.
struct ForceRow {
  double radiusRatio;
  double diameterRatio;
  double kt;
  const char* note;
};

std::ostream& operator<<(std::ostream& out, const ForceRow& row)
{
  return out << std::setprecision(9) << "r/d " << row.radiusRatio << ", D/d " << row.diameterRatio << " (" << row.note
             << ")";
}

const ForceRow kForceRows[] = {
    {0.001, 1.01, 0x1.49de121b0c6f3p+1, "both lowest ends, lower form"},
    {0.05, 1.05, 0x1.8aef3f3c577cep+0, "D/d at the form threshold, lower form"},
    {0.1, 1.0500001, 0x1.59b81e935bf8dp+0, "just above the threshold, upper form"},
    {0.1, 1.2, 0x1.b1dd7673a4f6dp+0, "the initial texts"},
    {0.01, 1.5, 0x1.da82ae85ab0ecp+1, "a sharp fillet"},
    {0.28, 2.0, 0x1.7dfb438f6d734p+0, "the chart's last r/d"},
    {0.3, 3.0, 0x1.8d565b9d942eep+0, "both highest ends"},
};

class ForceModelTest : public testing::TestWithParam<ForceRow> {};

// Through the model value, Kt is the original fit's, bit for bit.
TEST_P(ForceModelTest, GivesTheOriginalFitBitForBit)
{
  const ForceRow& row = GetParam();
  const PreparedFit fit = ForceModel().prepare(row.diameterRatio);
  ASSERT_TRUE(ForceModel().holds(fit, row.radiusRatio));
  const double actual = ForceModel().evaluate(fit, row.radiusRatio);
  EXPECT_EQ(std::memcmp(&actual, &row.kt, sizeof actual), 0)
      << std::hexfloat << actual << " instead of " << row.kt;
}

INSTANTIATE_TEST_SUITE_P(Original, ForceModelTest, testing::ValuesIn(kForceRows));

// The command under the force model gives the same bits, the fit's a at
// D/d 1.2 (from the same program) and the label of two decimals.
TEST(ForceCommandTest, GivesTheOriginalResultForTheInitialTexts)
{
  const CalculateOutcome outcome = EvaluateRatioTexts(ForceModel(), "0.10", "1.2");
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  EXPECT_EQ(outcome.label, "Kt : 1.69");
  EXPECT_EQ(outcome.coefficients.a, 0x1.93b78fe2fe14fp-1);
  EXPECT_EQ(outcome.kt, 0x1.b1dd7673a4f6dp+0) << std::hexfloat << outcome.kt;
  EXPECT_EQ(EvaluateRatioTexts("0.10", "1.2").model, &ForceModel());
}

}  // namespace
