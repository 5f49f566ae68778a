// The copied line of a Kf result: the numbers as the result lines show
// them, d and Sut as numbers (never the typed text), and the words in the
// template's places.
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
            "Kf = 1.58 (q 0.85, Kt 1.68, r 3.00 mm, d 32 mm, Sut 690 MPa, shoulder fillet in "
            "bending; Neuber's notch sensitivity after Shigley)");
}

// However d and Sut were typed, the line shows the numbers read, with up to
// six significant digits: a long or odd text never reaches the clipboard.
TEST(NotchFactorText, DAndSutAsNumbersAndRAsShown)
{
  struct Row {
    const char* diameter;
    const char* strength;
    const char* shown;  // the part of the line with d and Sut
  };
  const Row rows[] = {
      {"32", " 690.0\t", "d 32 mm, Sut 690 MPa"},
      {"+32.000", "+690", "d 32 mm, Sut 690 MPa"},
      {"3.2e1", "6.9e2", "d 32 mm, Sut 690 MPa"},
      {"32.123456789", "690.00000000001", "d 32.1235 mm, Sut 690 MPa"},
  };
  for (const Row& row : rows) {
    const NotchFactorOutcome outcome =
        Result(row.diameter, row.strength, UnitSystem::kMillimetreMegapascal, 1.6801);
    const std::string line =
        ComposeNotchFactorText(kEnglish, outcome, UnitSystem::kMillimetreMegapascal);
    EXPECT_NE(line.find(row.shown), std::string::npos) << line;
  }
  // "690." and a mebibyte of zeros is 690.
  const std::string padded = "690." + std::string(1 << 20, '0');
  const NotchFactorOutcome longText =
      Result("32", padded.c_str(), UnitSystem::kMillimetreMegapascal, 1.6801);
  const std::string line =
      ComposeNotchFactorText(kEnglish, longText, UnitSystem::kMillimetreMegapascal);
  EXPECT_LT(line.size(), 200u);
  EXPECT_NE(line.find("Sut 690 MPa"), std::string::npos) << line;

  // r 0.1171875 in shows as 0.117 in; Kf 1 + 0.846178 * 0.68 = 1.5754.
  const NotchFactorOutcome us = Result("1.25", "100.08", UnitSystem::kInchKpsi, 1.68);
  EXPECT_EQ(ComposeNotchFactorText(kEnglish, us, UnitSystem::kInchKpsi),
            "Kf = 1.58 (q 0.85, Kt 1.68, r 0.117 in, d 1.25 in, Sut 100.08 kpsi, shoulder "
            "fillet in bending; Neuber's notch sensitivity after Shigley)");
}

// A translation may put the placeholders in any order.
TEST(NotchFactorText, FillsEachPlaceholderWithItsValue)
{
  const NotchFactorOutcome outcome = Result("32", "690", UnitSystem::kMillimetreMegapascal, 1.6801);
  const NotchFactorTextWords words = {"%8|%7|%6|%5|%4|%3|%2|%1", "notch", "source"};
  EXPECT_EQ(ComposeNotchFactorText(words, outcome, UnitSystem::kMillimetreMegapascal),
            "source|notch|690 MPa|32 mm|3.00 mm|1.68|0.85|1.58");
}

}  // namespace
