// The text conversion against the C library's strtod in the "C" locale, on
// generated texts, while the process locale writes decimals with a comma; and
// the Calculate command under that locale.
#include "model/CalculateCommand.h"
#include "model/RatioParser.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Switches the whole process to German number formatting for one test, and
// back to "C" afterwards. The test command generates de_DE.UTF-8, so a missing
// locale is a failure of the set-up, not a reason to skip.
class GermanProcessLocale {
public:
  GermanProcessLocale() : fActive(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {}

  ~GermanProcessLocale() { std::setlocale(LC_ALL, "C"); }

  GermanProcessLocale(const GermanProcessLocale&) = delete;
  GermanProcessLocale& operator=(const GermanProcessLocale&) = delete;

  bool Active() const { return fActive; }

private:
  bool fActive;
};

#define ASSERT_GERMAN_LOCALE(locale)                                \
  ASSERT_TRUE((locale).Active()) << "de_DE.UTF-8 is not installed"; \
  ASSERT_STREQ(std::localeconv()->decimal_point, ",")

// strtod in the "C" locale on this thread only, whatever the process uses.
double ClassicStrtod(const std::string& text)
{
  const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = uselocale(classic);
  const double value = std::strtod(text.c_str(), nullptr);
  uselocale(previous);
  freelocale(classic);
  return value;
}

bool SameDouble(double left, double right)
{
  if (std::isnan(left) || std::isnan(right))
    return std::isnan(left) && std::isnan(right);
  return std::bit_cast<uint64_t>(left) == std::bit_cast<uint64_t>(right);
}

// ---- Generated texts ----

// Decimals written close to the range bounds: with 17 to 25 significant
// digits, and the neighbouring doubles with the 17 that identify them.
std::string BoundaryText(std::mt19937& random)
{
  const double kBounds[] = {0.3, 1.01, 3.0, 1.05, 0.0, 1.0};
  const double bound = kBounds[random() % std::size(kBounds)];
  char buffer[64];
  switch (random() % 3) {
    case 0:
      std::snprintf(buffer, sizeof(buffer), "%.*g", static_cast<int>(17 + random() % 9), bound);
      break;
    case 1:
      std::snprintf(buffer, sizeof(buffer), "%.17g", std::nextafter(bound, 10.0));
      break;
    default:
      std::snprintf(buffer, sizeof(buffer), "%.17g", std::nextafter(bound, -10.0));
      break;
  }
  return buffer;
}

std::string Digits(std::mt19937& random, size_t count)
{
  std::string digits;
  for (size_t i = 0; i < count; ++i)
    digits += static_cast<char>('0' + random() % 10);
  return digits;
}

std::string Piece(std::mt19937& random)
{
  static const char kBlanks[] = " \t\n\v\f\r";
  static const char kLetters[] = "abcdefxyzinfINFnaNpPeE";
  static const char* const kWords[] = {"inf",     "-infinity", "nan",   "nan(12)", "0x",
                                       "0X1.8p1", "0x1p-3",    "1e400", "1e-400"};
  switch (random() % 14) {
    case 0:
    case 1:
    case 2:
      return Digits(random, 1 + random() % 25);
    case 3:
      // Rare long runs, up to 20,000 digits.
      return random() % 8 == 0 ? Digits(random, 100 + random() % 20000)
                               : Digits(random, 1 + random() % 40);
    case 4:
      return random() % 2 == 0 ? "+" : "-";
    case 5:
    case 6:
      return ".";
    case 7:
      return ",";
    case 8:
      return std::string(random() % 2 == 0 ? "e" : "E") +
             (random() % 3 == 0   ? "-"
              : random() % 2 == 0 ? "+"
                                  : "") +
             Digits(random, random() % 5);
    case 9:
      return std::string(1, kBlanks[random() % (sizeof(kBlanks) - 1)]);
    case 10:
      return std::string(1, kLetters[random() % (sizeof(kLetters) - 1)]);
    case 11:
      return kWords[random() % std::size(kWords)];
    case 12:
      return BoundaryText(random);
    default:
      // A non-ASCII byte, or now and then a NUL.
      return std::string(1, random() % 10 == 0 ? '\0' : static_cast<char>(0x80 + random() % 0x80));
  }
}

// Generated while the process is still in the "C" locale, so that printf
// writes the boundary values with a point.
std::vector<std::string> GeneratedTexts()
{
  constexpr int kCount = 5000;
  std::mt19937 random(20240611);
  std::vector<std::string> texts;
  texts.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    std::string text;
    const auto pieces = 1 + random() % 6;
    for (decltype(random()) j = 0; j < pieces; ++j)
      text += Piece(random);
    texts.push_back(std::move(text));
  }
  return texts;
}

TEST(RatioParser, MatchesClassicStrtodUnderCommaLocale)
{
  const std::vector<std::string> texts = GeneratedTexts();
  GermanProcessLocale german;
  ASSERT_GERMAN_LOCALE(german);

  int differentInProcessLocale = 0;
  for (const std::string& text : texts) {
    const double expected = ClassicStrtod(text);
    const double parsed = ParseRatio(text);
    ASSERT_TRUE(SameDouble(parsed, expected))
        << testing::PrintToString(text.substr(0, 80)) << " (" << text.size()
        << " bytes): " << parsed << " instead of " << expected;
    if (!SameDouble(std::strtod(text.c_str(), nullptr), expected))
      ++differentInProcessLocale;
  }
  // A conversion that followed the process locale would have failed above.
  EXPECT_GT(differentInProcessLocale, 200);
}

// ---- Process locale with a decimal comma ----

TEST(RatioParser, IgnoresProcessLocale)
{
  GermanProcessLocale german;
  ASSERT_GERMAN_LOCALE(german);

  EXPECT_EQ(ParseRatio("0,1"), 0.0);
  EXPECT_EQ(ParseRatio("0.10"), 0.1);

  const CalculateOutcome initial = EvaluateRatioTexts("0.10", "1.2");
  ASSERT_EQ(initial.kind, OutcomeKind::Result);
  EXPECT_EQ(initial.label, "Kt : 1.69");

  const CalculateOutcome comma = EvaluateRatioTexts("0,1", "1.2");
  ASSERT_EQ(comma.kind, OutcomeKind::Alert);
  EXPECT_STREQ(comma.alert.title, "r/d out of range");
}

}  // namespace
