// What switching the notch-factor form's units does to the texts of d and
// Sut: the factors, the six-digit texts, the texts left as typed, and the
// round trip that gives back what was typed unless it was edited between.
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr UnitSystem kSI = UnitSystem::kMillimetreMegapascal;
constexpr UnitSystem kUS = UnitSystem::kInchKpsi;
constexpr NotchQuantity kLength = NotchQuantity::kLength;
constexpr NotchQuantity kStrength = NotchQuantity::kStrength;

TEST(UnitConversion, SixDigitTextHasNoTrailingZeros)
{
  struct Row {
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {690, "690"},         {1.25, "1.25"},       {1.2598425196850394, "1.25984"},
      {100.07603, "100.076"}, {31.75, "31.75"},   {0.5, "0.5"},
      {123456789, "1.23457e+08"}, {1e-7, "1e-07"}, {-0.0, "-0"},
      {10000, "10000"},     {393.7007874015748, "393.701"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(SixDigitText(row.value), row.expected) << row.value;
  EXPECT_EQ(SixDigitText(std::numeric_limits<double>::infinity()), "");
}

TEST(UnitConversion, ConvertsTypedNumbersAndLeavesOtherTextsAsTyped)
{
  struct Row {
    const char* text;
    NotchQuantity quantity;
    UnitSystem from;
    UnitSystem to;
    const char* expected;
  };
  const Row rows[] = {
      // d by 25.4, Sut by 6.894757 (100 kpsi = 689.4757 MPa)
      {"32", kLength, kSI, kUS, "1.25984"},
      {"1.25", kLength, kUS, kSI, "31.75"},
      {"25.4", kLength, kSI, kUS, "1"},
      {" +254e-1 ", kLength, kSI, kUS, "1"},
      {"690", kStrength, kSI, kUS, "100.076"},  // 100.07604
      {"100", kStrength, kUS, kSI, "689.476"},
      {"6.894757", kStrength, kSI, kUS, "1"},
      {"-32", kLength, kSI, kUS, "-1.25984"},
      {"0", kLength, kSI, kUS, "0"},
      // not a number: as typed
      {"32 mm", kLength, kSI, kUS, "32 mm"},
      {"", kLength, kSI, kUS, ""},
      {"0x20", kLength, kSI, kUS, "0x20"},
      {"inf", kStrength, kUS, kSI, "inf"},
      {"3,2", kLength, kUS, kSI, "3,2"},
      // a value the other unit cannot hold stays as typed (its range refuses it)
      {"1e308", kLength, kUS, kSI, "1e308"},
      // the same system: nothing to do
      {"32.000", kLength, kSI, kSI, "32.000"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ConvertedFieldText(row.text, row.quantity, row.from, row.to), row.expected)
        << '"' << row.text << '"';
}

// A field as the window holds it: its text and its memory of the switches.
class SwitchedField : public testing::Test {
protected:
  void Switch(UnitSystem to)
  {
    text = memory.Switch(text, units, to);
    units = to;
  }

  SwitchedFieldText memory{kLength};
  UnitSystem units = kSI;
  std::string text;
};

TEST_F(SwitchedField, SwitchingBackBeforeAnEditGivesBackTheTypedText)
{
  text = " 32.000 ";
  Switch(kUS);
  EXPECT_EQ(text, "1.25984");
  Switch(kSI);
  EXPECT_EQ(text, " 32.000 ");  // not "31.9999", not "32"
  // and again, any number of times
  Switch(kUS);
  EXPECT_EQ(text, "1.25984");
  Switch(kSI);
  EXPECT_EQ(text, " 32.000 ");
}

TEST_F(SwitchedField, AnEditBetweenMakesTheEditedTextTheOneToConvert)
{
  text = "32";
  Switch(kUS);
  ASSERT_EQ(text, "1.25984");
  text = "1.25";  // typed in inches
  Switch(kSI);
  EXPECT_EQ(text, "31.75");
  Switch(kUS);
  EXPECT_EQ(text, "1.25");  // the text typed in inches, as typed
  // A text that is no number stays through both switches.
  text = "abc";
  Switch(kSI);
  EXPECT_EQ(text, "abc");
  Switch(kUS);
  EXPECT_EQ(text, "abc");
}

TEST_F(SwitchedField, SwitchingToTheSameUnitsChangesNothing)
{
  text = "32.0";
  Switch(kSI);
  EXPECT_EQ(text, "32.0");
  Switch(kUS);
  EXPECT_EQ(text, "1.25984");
}

}  // namespace
