// The copied line of a Kf result: the numbers as the result lines show
// them, Sut as typed, and the words in the template's places.
#include <gtest/gtest.h>

#include <string>

#include "model/NotchFactorText.h"

namespace {

constexpr NotchFactorTextWords kEnglish = {kNotchFactorTextTemplate, "shoulder fillet in bending",
                                           kNotchSensitivitySource};

NotchFactorOutcome Result(const char* diameter, const char* strength, UnitSystem units, double kt)
{
  const NotchFactorOutcome outcome = EvaluateNotchFactorTexts(
      diameter, strength, units, KtResult{0.09375, 1.1875, kt, NotchLoad::kBendingOrAxial});
  EXPECT_EQ(outcome.kind, OutcomeKind::Result);
  return outcome;
}

TEST(NotchFactorText, ShigleysShoulder)
{
  const NotchFactorOutcome outcome = Result("32", "690", UnitSystem::kMillimetreMegapascal, 1.6801);
  EXPECT_EQ(ComposeNotchFactorText(kEnglish, outcome, UnitSystem::kMillimetreMegapascal),
            "Kf = 1.58 (q 0.85, Kt 1.68, r 3.00 mm, Sut 690 MPa, shoulder fillet in bending; "
            "Neuber's notch sensitivity after Shigley)");
}

TEST(NotchFactorText, SutAsTypedAndRAsShown)
{
  // White space around the number is dropped; the number stays as typed.
  const NotchFactorOutcome si = Result("32", " 690.0\t", UnitSystem::kMillimetreMegapascal, 1.6801);
  EXPECT_EQ(ComposeNotchFactorText(kEnglish, si, UnitSystem::kMillimetreMegapascal),
            "Kf = 1.58 (q 0.85, Kt 1.68, r 3.00 mm, Sut 690.0 MPa, shoulder fillet in bending; "
            "Neuber's notch sensitivity after Shigley)");
  const NotchFactorOutcome exponent =
      Result("32", "6.9e2", UnitSystem::kMillimetreMegapascal, 1.6801);
  EXPECT_NE(ComposeNotchFactorText(kEnglish, exponent, UnitSystem::kMillimetreMegapascal)
                .find("Sut 6.9e2 MPa"),
            std::string::npos);
  // r 0.1171875 in shows as 0.117 in; Kf 1 + 0.846178 * 0.68 = 1.5754.
  const NotchFactorOutcome us = Result("1.25", "100.08", UnitSystem::kInchKpsi, 1.68);
  EXPECT_EQ(ComposeNotchFactorText(kEnglish, us, UnitSystem::kInchKpsi),
            "Kf = 1.58 (q 0.85, Kt 1.68, r 0.117 in, Sut 100.08 kpsi, shoulder fillet in "
            "bending; Neuber's notch sensitivity after Shigley)");
}

// A translation may put the placeholders in any order.
TEST(NotchFactorText, FillsEachPlaceholderWithItsValue)
{
  const NotchFactorOutcome outcome = Result("32", "690", UnitSystem::kMillimetreMegapascal, 1.6801);
  const NotchFactorTextWords words = {"%7|%6|%5|%4|%3|%2|%1", "notch", "source"};
  EXPECT_EQ(ComposeNotchFactorText(words, outcome, UnitSystem::kMillimetreMegapascal),
            "source|notch|690 MPa|3.00 mm|1.68|0.85|1.58");
}

}  // namespace
