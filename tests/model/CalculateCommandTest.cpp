// The Calculate command's outcomes for texts as the user types them: which
// alert, with its exact texts, or which result label, and what a result hands
// on to the plot.
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

const AlertTexts kRadiusAlert = {
    "r/d out of range", "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)",
    "Ok"};
const AlertTexts kDiameterAlert = {
    "D/d out of range", "The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)",
    "Ok"};
const AlertTexts kRadiusNotANumber = {
    "r/d is not a number",
    "The text entered for r/d is not a number.\nWrite it with a decimal point, as in 0.10", "Ok"};
const AlertTexts kRadiusTooSmall = {
    "r/d too small",
    "For this D/d the fit gives Kt of 1000 or more:\nthe fillet is too sharp for it.", "Ok"};
const AlertTexts kDiameterNotANumber = {
    "D/d is not a number",
    "The text entered for D/d is not a number.\nWrite it with a decimal point, as in 1.2", "Ok"};

// Either an alert or a result label; the other stays null.
struct Expected {
  const AlertTexts* alert;
  const char* label;
};

constexpr Expected Alert(const AlertTexts& alert)
{
  return {&alert, nullptr};
}

constexpr Expected Label(const char* label)
{
  return {nullptr, label};
}

struct OutcomeRow {
  std::string radiusText;
  std::string diameterText;
  Expected expected;
  const char* source;
};

// Long texts are shown by their length and ends, so that a failing row of a
// megabyte still prints something readable.
std::string Abbreviated(const std::string& text)
{
  constexpr size_t kShown = 24;
  if (text.size() <= 2 * kShown)
    return testing::PrintToString(text);
  return testing::PrintToString(text.substr(0, kShown)) + " ... " +
         testing::PrintToString(text.substr(text.size() - kShown)) + " (" +
         std::to_string(text.size()) + " bytes)";
}

std::ostream& operator<<(std::ostream& stream, const OutcomeRow& row)
{
  stream << Abbreviated(row.radiusText) << " | " << Abbreviated(row.diameterText) << " -> ";
  if (row.expected.alert != nullptr)
    stream << "alert \"" << row.expected.alert->title << "\"";
  else
    stream << "\"" << row.expected.label << "\"";
  return stream << " (" << row.source << ")";
}

void ExpectOutcome(const OutcomeRow& row)
{
  SCOPED_TRACE(row);
  const CalculateOutcome outcome = EvaluateRatioTexts(row.radiusText, row.diameterText);
  if (row.expected.alert != nullptr) {
    ASSERT_EQ(outcome.kind, OutcomeKind::Alert) << "label " << outcome.label;
    EXPECT_STREQ(outcome.alert.title, row.expected.alert->title);
    EXPECT_STREQ(outcome.alert.message, row.expected.alert->message);
    EXPECT_STREQ(outcome.alert.button, row.expected.alert->button);
  } else {
    ASSERT_EQ(outcome.kind, OutcomeKind::Result) << "alert " << outcome.alert.title;
    EXPECT_EQ(outcome.label, row.expected.label);
  }
}

std::string Repeated(size_t count, char byte)
{
  return std::string(count, byte);
}

constexpr size_t kMebibyte = 1 << 20;

// ---- Texts as typed ----

TEST(CalculateCommand, OutcomesOfTypedTexts)
{
  const OutcomeRow kRows[] = {
      // valid
      {"0.10", "1.2", Label("Kt : 1.69"), "initial texts, Kt 1.694786"},
      {" 0.1 ", "1.2\n", Label("Kt : 1.69"), "white space around the numbers"},
      {"1e-1", "12e-1", Label("Kt : 1.69"), "exponent notation"},
      {"0.10", "1.02", Label("Kt : 1.30"), "Kt 1.296306 rounds up"},
      {"0.02", "1.5", Label("Kt : 2.99"), "Kt 2.986802 rounds up"},
      {"0.1663", "1.47", Label("Kt : 1.61"), "Kt 1.6049999634, as float 1.6050000191"},
      {"0.2030", "2.23", Label("Kt : 1.63"), "Kt 1.6350000446, as float 1.6349999905"},
      {"0.10", "1.05", Label("Kt : 1.37"), "threshold: lower forms"},
      {"0.10", "1.051", Label("Kt : 1.36"), "above threshold: upper forms"},
      // boundary
      {"0.3", "1.2", Label("Kt : 1.39"), "largest r/d"},
      {"0.30", "1.2", Label("Kt : 1.39"), "largest r/d"},
      {"0.300000000000000001", "1.01", Label("Kt : 1.30"), "converts to the same double as 0.3"},
      {"0.1", "1.01", Label("Kt : 1.18"), "smallest D/d, Kt 1.178901"},
      {"0.1", "3", Label("Kt : 2.09"), "largest D/d"},
      {"0.01", "3", Label("Kt : 4.54"), "range corner"},
      {"0.30", "3", Label("Kt : 1.55"), "range corner"},
      {"0.01", "1.01", Label("Kt : 1.65"), "range corner"},
      {"0.30", "1.01", Label("Kt : 1.30"), "range corner"},
      {"4.9406564584124654e-324", "1.2", Alert(kRadiusTooSmall),
       "smallest positive double passes the range; its Kt is beyond the float range"},
      {"0.30000000000000004", "1.2", Alert(kRadiusAlert), "next double above 0.3"},
      {"0.1", "1.0099999999999998", Alert(kDiameterAlert), "next double below 1.01"},
      {"0.1", "3.0000000000000004", Alert(kDiameterAlert), "next double above 3"},
      {"1e-300", "3", Alert(kRadiusTooSmall), "Kt 9.07e104 would overflow the label's float"},
      {"1e-300", "1.2", Alert(kRadiusTooSmall), "Kt would read inf"},
      {"1e-9", "3", Alert(kRadiusTooSmall), "Kt 1275.68 would not fit the label"},
      {"1e-300", "3.5", Alert(kDiameterAlert), "the D/d range comes before the Kt limit"},
      // out of range
      {"0.31", "1.2", Alert(kRadiusAlert), "r/d too large"},
      {"0", "1.2", Alert(kRadiusAlert), "zero fails"},
      {"-0.1", "1.2", Alert(kRadiusAlert), "negative"},
      // not numbers
      {"", "1.2", Alert(kRadiusNotANumber), "empty"},
      {"abc", "1.2", Alert(kRadiusNotANumber), "no number"},
      {"0,1", "1.2", Alert(kRadiusNotANumber), "comma is no decimal point"},
      {"0.1xyz", "1.2", Alert(kRadiusNotANumber), "letters after the number"},
      {"1.2.3", "1.2", Alert(kRadiusNotANumber), "two points"},
      {"0.1 mm", "1.2", Alert(kRadiusNotANumber), "a unit after the number"},
      {"0.1", "2,5", Alert(kDiameterNotANumber), "German decimal comma, which strtod reads as 2"},
      {"0.1", "2e", Alert(kDiameterNotANumber), "dangling exponent"},
      // order of the checks: r/d number, r/d range, D/d number, D/d range
      {"abc", "abc", Alert(kRadiusNotANumber), "both not numbers: r/d is reported"},
      {"0.5", "abc", Alert(kRadiusAlert), "r/d range comes before the D/d text"},
      {"0.1", "abc", Alert(kDiameterNotANumber), "D/d text comes before the D/d range"},
      {"0.1", "1.0", Alert(kDiameterAlert), "D/d too small"},
      {"0.1", "3.01", Alert(kDiameterAlert), "D/d too large"},
      {"0.1", "1,5", Alert(kDiameterNotANumber), "comma is no decimal point"},
      {"0", "5", Alert(kRadiusAlert), "only the r/d alert"},
  };
  for (const OutcomeRow& row : kRows)
    ExpectOutcome(row);
}

// ---- Malformed and odd texts ----

TEST(CalculateCommand, OutcomesOfMalformedTexts)
{
  using namespace std::string_literals;
  const OutcomeRow kRows[] = {
      {"", "", Alert(kRadiusNotANumber), "both empty: r/d is reported"},
      {"0.1", "", Alert(kDiameterNotANumber), "empty D/d"},
      {Repeated(kMebibyte, '9'), "1.2", Alert(kRadiusAlert),
       "1 MiB of digits overflows to infinity"},
      {"0.1" + Repeated(kMebibyte, '0'), "1.2", Label("Kt : 1.69"),
       "1 MiB of trailing zero digits"},
      {"0." + Repeated(kMebibyte, '0') + "1", "1.2", Alert(kRadiusAlert),
       "1 MiB of leading zero decimals underflows to 0"},
      {Repeated(kMebibyte, ' ') + "0.1", "1.2", Label("Kt : 1.69"),
       "1 MiB of blanks before the number"},
      {"0.1", "1.2" + Repeated(kMebibyte, 'x'), Alert(kDiameterNotANumber),
       "1 MiB of letters after the number"},
      {Repeated(kMebibyte, '1') + "x", "1.2", Alert(kRadiusNotANumber),
       "1 MiB of digits, then one letter"},
      {" \t\n\v\f\r0.1", "+1.2", Label("Kt : 1.69"), "every white space character, plus sign"},
      {"\xC2\xA0"
       "0.1",
       "1.2", Alert(kRadiusNotANumber), "UTF-8 no-break space is no white space"},
      {"\xEF\xBC\x90.1", "1.2", Alert(kRadiusNotANumber), "full-width digit is no digit"},
      {"0.1\xE2\x80\xAF", "1.2", Alert(kRadiusNotANumber), "non-ASCII bytes after r/d"},
      {"0.1", "1.2\xFF\xFE", Alert(kDiameterNotANumber), "non-ASCII bytes after D/d"},
      {"0.1\0"
       "x"s,
       "1.2", Alert(kRadiusNotANumber), "a NUL is an ordinary character"},
      {"\0"
       "0.1"s,
       "1.2", Alert(kRadiusNotANumber), "leading NUL"},
      {".1", "1.2", Label("Kt : 1.69"), "no digit before the point"},
      {"0.1e", "1.2", Alert(kRadiusNotANumber), "dangling exponent"},
      {".", "1.2", Alert(kRadiusNotANumber), "lone point"},
      {"-", "1.2", Alert(kRadiusNotANumber), "lone sign"},
      {"e5", "1.2", Alert(kRadiusNotANumber), "exponent without digits"},
      {"inf", "1.2", Alert(kRadiusAlert), "infinity fails r/d"},
      {"0.1", "inf", Alert(kDiameterAlert), "infinity fails D/d"},
      {"nan", "1.2", Alert(kRadiusAlert), "NaN fails r/d"},
      {"0.1", "nan", Alert(kDiameterAlert), "NaN fails D/d"},
      {"1e400", "1.2", Alert(kRadiusAlert), "overflow to infinity"},
      {"0.1", "1e400", Alert(kDiameterAlert), "overflow to infinity"},
      {"1e-400", "1.2", Alert(kRadiusAlert), "underflow to 0"},
      {"0x1p-3", "1.2", Label("Kt : 1.61"),
       "hexadecimal 0.125, Kt 1.607519 computed independently"},
      {"0.02", "0x1.8p0", Label("Kt : 2.99"), "hexadecimal 1.5"},
  };
  for (const OutcomeRow& row : kRows)
    ExpectOutcome(row);
}

// ---- What a result hands to the plot ----

struct CarriedRow {
  const char* radiusText;
  const char* diameterText;
  RatioPair ratios;
  KtCoefficients coefficients;  // six decimals
  double ktLow;
  double ktHigh;
  const char* source;
};

std::ostream& operator<<(std::ostream& stream, const CarriedRow& row)
{
  return stream << row.radiusText << " | " << row.diameterText << " (" << row.source << ")";
}

TEST(CalculateCommand, ResultCarriesRatiosCoefficientsAndKt)
{
  const CarriedRow kRows[] = {
      {"0.10",
       "1.2",
       {0.1, 1.2},
       {0.788510, -0.306928, -0.554655},
       1.6947855,
       1.6947865,
       "fit value 1.694786"},
      // Kt = 0.902982 * 10^(8 * 0.350007) * (1 - 1e-8)^c, about 569.8; b to
      // six decimals leaves a factor of 10^0.000004 open.
      {"1e-8",
       "3",
       {1e-8, 3.0},
       {0.902982, -0.350007, -0.337176},
       569.0,
       571.0,
       "a large Kt below the limit"},
  };
  for (const CarriedRow& row : kRows) {
    SCOPED_TRACE(row);
    const CalculateOutcome outcome = EvaluateRatioTexts(row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    EXPECT_EQ(outcome.ratios.radiusRatio, row.ratios.radiusRatio);
    EXPECT_EQ(outcome.ratios.diameterRatio, row.ratios.diameterRatio);
    EXPECT_NEAR(outcome.coefficients.a, row.coefficients.a, 5e-7);
    EXPECT_NEAR(outcome.coefficients.b, row.coefficients.b, 5e-7);
    EXPECT_NEAR(outcome.coefficients.c, row.coefficients.c, 5e-7);
    EXPECT_GE(outcome.kt, row.ktLow);
    EXPECT_LE(outcome.kt, row.ktHigh);
  }
}

// ---- The Kt limit through the command

// The edge is found over r/d by bisection on the fit's own Kt, written as
// printf writes the label's float: the largest r/d whose Kt reads 1000.00 or
// more gives the alert, the next double a result that fits the label whole.
TEST(CalculateCommand, KtLimitAtItsEdge)
{
  const NotchModel& force = ForceModel();
  for (const char* diameterText : {"1.01", "1.2", "3"}) {
    SCOPED_TRACE(diameterText);
    const PreparedFit fit = force.prepare(std::strtod(diameterText, nullptr));
    const auto readsThousand = [&](double radiusRatio) {
      char text[64];
      std::snprintf(text, sizeof(text), "%.2f",
                    static_cast<double>(static_cast<float>(force.evaluate(fit, radiusRatio))));
      return !(std::strtod(text, nullptr) < 1000);
    };
    std::uint64_t low = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::denorm_min());
    std::uint64_t high = std::bit_cast<std::uint64_t>(0.001);
    ASSERT_TRUE(readsThousand(std::bit_cast<double>(low)));
    ASSERT_FALSE(readsThousand(std::bit_cast<double>(high)));
    while (high - low > 1) {
      const std::uint64_t middle = low + (high - low) / 2;
      (readsThousand(std::bit_cast<double>(middle)) ? low : high) = middle;
    }
    char tooSmall[32];
    char smallest[32];
    std::snprintf(tooSmall, sizeof(tooSmall), "%.17g", std::bit_cast<double>(low));
    std::snprintf(smallest, sizeof(smallest), "%.17g", std::bit_cast<double>(high));
    ExpectOutcome({tooSmall, diameterText, Alert(kRadiusTooSmall), "the largest r/d too small"});
    ExpectOutcome({smallest, diameterText, Label("Kt : 999.99"), "the smallest r/d that is not"});
  }
}

}  // namespace
