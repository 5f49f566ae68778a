// The plain-decimal rule of the d and Sut fields: what it accepts and reads,
// what it refuses although strtod would take it, and a check on generated
// texts that it reads every text it accepts as strtod does.
#include "model/DecimalParser.h"
#include "model/RatioParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

struct NumberRow {
  std::string text;
  double expected;
};

TEST(DecimalParser, ReadsPlainDecimals)
{
  const NumberRow rows[] = {
      // valid
      {"690", 690.0},
      {"690.", 690.0},
      {".5", 0.5},
      {"+690", 690.0},
      {"-1.25", -1.25},
      {"6.9e2", 690.0},
      {"6.9E+2", 690.0},
      {"1e-3", 0.001},
      {"0", 0.0},
      // white space around
      {" 32 ", 32.0},
      {"\t32\n", 32.0},
      {"\v\f\r32", 32.0},
      // boundary: too large for a double is infinity, for the range to refuse
      {"1e999", std::numeric_limits<double>::infinity()},
      {"4.9e-324", 4.9e-324},
  };
  for (const NumberRow& row : rows) {
    const std::optional<double> value = ParseDecimal(row.text);
    ASSERT_TRUE(value.has_value()) << '"' << row.text << '"';
    EXPECT_EQ(*value, row.expected) << '"' << row.text << '"';
  }
}

TEST(DecimalParser, RefusesEverythingElse)
{
  const std::string refused[] = {
      // malformed
      "", " ", ".", "+", "-", "e5", ".e5", "1e", "1e+", "1.2.3", "2,5", "++1", "+-1", "1 2",
      "32 mm", "1e2.5", "1ee2", std::string("690\0", 4), std::string("6\09", 3),
      // strtod's own syntaxes that are no decimals here
      "0x1p3", "0X20", "0x1.54p8", "inf", "-inf", "infinity", "nan", "NAN", "nan(1)",
  };
  for (const std::string& text : refused)
    EXPECT_FALSE(ParseDecimal(text).has_value()) << testing::PrintToString(text);
  // The ratio fields keep strtod's whole-text rule.
  EXPECT_TRUE(ParseRatio("0x1p3").has_value());
  EXPECT_TRUE(ParseRatio("inf").has_value());
}

// Generated texts from the characters that matter: whatever the rule
// accepts, strtod reads wholly and to the same double.
TEST(DecimalParser, ReadsWhatItAcceptsAsStrtodDoes)
{
  const std::string alphabet = "0123456789.+-eE x";
  std::mt19937 random(25);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 10);
  int accepted = 0;
  for (int i = 0; i < 200000; i++) {
    std::string text;
    for (int n = length(random); n > 0; n--)
      text.push_back(alphabet[pick(random)]);
    const std::optional<double> value = ParseDecimal(text);
    if (!value)
      continue;
    accepted++;
    const std::optional<double> strtodValue = ParseRatio(text);
    ASSERT_TRUE(strtodValue.has_value()) << '"' << text << '"';
    EXPECT_TRUE(*value == *strtodValue || (std::isnan(*value) && std::isnan(*strtodValue)))
        << '"' << text << '"';
    EXPECT_EQ(text.find('x'), std::string::npos) << '"' << text << '"';
  }
  EXPECT_GT(accepted, 1000);
}

}  // namespace
