// Differential fuzz target for the Calculate command: each input is split into
// the r/d text and the D/d text, and EvaluateRatioTexts is compared with a
// second implementation written here from the same rules (C library strtod in
// a "C" locale with its end pointer, the whole-number rule, the checks in their
// order, the fit from its published constants, the
// label through snprintf). Any difference aborts with both outcomes printed.
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"

#include <bit>
#include <clocale>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

// The r/d text ends at the first '|'; everything after it is the D/d text.
// Either text may hold NULs: at the command's interface a NUL is an ordinary
// character, so "0.1", NUL, "x" is no number, and neither is "0.1" and a NUL.
struct SplitInput {
  std::string_view radiusRatioText;
  std::string_view diameterRatioText;
};

SplitInput Split(const uint8_t* data, size_t size)
{
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const size_t cut = whole.find('|');
  if (cut == std::string_view::npos)
    return {whole, std::string_view()};
  return {whole.substr(0, cut), whole.substr(cut + 1)};
}

locale_t ClassicLocale()
{
  static const locale_t sLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return sLocale;
}

// Switches this thread to the "C" locale for the conversions, so that the
// German process locale set up below cannot leak into the reference.
class ClassicScope {
public:
  ClassicScope() : fPrevious(uselocale(ClassicLocale())) {}
  ~ClassicScope() { uselocale(fPrevious); }
  ClassicScope(const ClassicScope&) = delete;
  ClassicScope& operator=(const ClassicScope&) = delete;

private:
  locale_t fPrevious;
};

// A text is a number when strtod takes something and only what isspace calls
// blank follows, to the text's full length; otherwise the ratio is NaN.
struct ReferenceRatio {
  bool isNumber;
  double value;
};

ReferenceRatio ReferenceParse(std::string_view text)
{
  const std::string terminated(text);
  ClassicScope classic;
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  size_t rest = static_cast<size_t>(end - terminated.c_str());
  if (rest == 0)
    return {false, std::nan("")};
  while (rest < terminated.size() && std::isspace(static_cast<unsigned char>(terminated[rest])))
    ++rest;
  if (rest != terminated.size())
    return {false, std::nan("")};
  return {true, value};
}

// The fit, written out again from its table of constants; the brackets are
// its order of evaluation.
KtCoefficients ReferenceCoefficients(double x)
{
  const double logX = std::log(x);
  KtCoefficients k{};
  k.b = (-0.287595623 + -0.021137436 * x) + 0.001099864 / logX;
  if (x <= 1.05) {
    k.a = 0.590823256 + 0.000625284 / logX;
    k.c = -1.585648431 + 0.003195393 * (x / logX);
  } else {
    k.a = (0.806683239 + -0.010667756 * (x / logX)) + 0.342511804 * (logX / x);
    k.c = x / ((14.59448006 * x + 37.11501602) + -51.84367334 * std::sqrt(x));
  }
  return k;
}

double ReferenceKt(const KtCoefficients& k, double radiusRatio)
{
  return (k.a * std::pow(radiusRatio, k.b)) * std::pow(1.0 - radiusRatio, k.c);
}

std::string ReferenceLabel(double kt)
{
  // "%.2f" of FLT_MAX needs 42 characters; inf needs 3.
  char buffer[64];
  {
    ClassicScope classic;
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(static_cast<float>(kt)));
  }
  return std::string("Kt : ") + buffer;
}

CalculateOutcome Reference(std::string_view radiusRatioText, std::string_view diameterRatioText)
{
  CalculateOutcome outcome{};
  const ReferenceRatio radius = ReferenceParse(radiusRatioText);
  const ReferenceRatio diameter = ReferenceParse(diameterRatioText);
  outcome.ratios = {radius.value, diameter.value};
  const double r = outcome.ratios.radiusRatio;
  const double x = outcome.ratios.diameterRatio;
  if (!radius.isNumber) {
    outcome.kind = OutcomeKind::Alert;
    outcome.alert = {"r/d is not a number",
                     "The text entered for r/d is not a number.\n"
                     "Write it with a decimal point, as in 0.10",
                     "Ok"};
    return outcome;
  }
  if (!(r > 0.0 && r <= 0.3)) {
    outcome.kind = OutcomeKind::Alert;
    outcome.alert = {"r/d out of range",
                     "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)", "Ok"};
    return outcome;
  }
  if (!diameter.isNumber) {
    outcome.kind = OutcomeKind::Alert;
    outcome.alert = {"D/d is not a number",
                     "The text entered for D/d is not a number.\n"
                     "Write it with a decimal point, as in 1.2",
                     "Ok"};
    return outcome;
  }
  if (!(x >= 1.01 && x <= 3.0)) {
    outcome.kind = OutcomeKind::Alert;
    outcome.alert = {"D/d out of range",
                     "The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)",
                     "Ok"};
    return outcome;
  }
  const KtCoefficients coefficients = ReferenceCoefficients(x);
  const double kt = ReferenceKt(coefficients, r);
  const std::string label = ReferenceLabel(kt);
  // A Kt whose label would read 1000.00 or more (inf and nan included) is
  // no result; read back from the label's own digits.
  const std::string digits = label.substr(5);
  double shown = 0;
  {
    ClassicScope classic;
    shown = std::strtod(digits.c_str(), nullptr);
  }
  if (std::isnan(kt) || !(shown < 1000)) {
    outcome.kind = OutcomeKind::Alert;
    outcome.alert = {"r/d too small",
                     "For this D/d the fit gives Kt of 1000 or more:\n"
                     "the fillet is too sharp for it.",
                     "Ok"};
    return outcome;
  }
  outcome.kind = OutcomeKind::Result;
  outcome.fit = PreparedFit{x, {coefficients.a, coefficients.b, coefficients.c}};
  outcome.kt = kt;
  outcome.label = label;
  return outcome;
}

// Same double, bit for bit; any two NaNs count as the same.
bool Same(double left, double right)
{
  if (std::isnan(left) && std::isnan(right))
    return true;
  return std::bit_cast<uint64_t>(left) == std::bit_cast<uint64_t>(right);
}

bool SameText(const char* left, const char* right)
{
  if (left == nullptr || right == nullptr)
    return left == right;
  return std::strcmp(left, right) == 0;
}

const char* KindName(OutcomeKind kind)
{
  switch (kind) {
    case OutcomeKind::Alert:
      return "alert";
    case OutcomeKind::Result:
      return "result";
  }
  return "?";
}

// Bytes outside printable ASCII as \xNN, so that a NUL or a line feed in the
// input shows up in the report.
std::string Escaped(std::string_view text)
{
  std::string escaped;
  for (const char c : text.substr(0, 200)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
      escaped += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof(hex), "\\x%02x", byte);
      escaped += hex;
    }
  }
  if (text.size() > 200)
    escaped += "...";
  return escaped;
}

std::string Escaped(const char* text)
{
  return text != nullptr ? Escaped(std::string_view(text)) : std::string("(null)");
}

void PrintOutcome(const char* name, const CalculateOutcome& outcome)
{
  std::fprintf(stderr, "  %s: %s r/d=%a D/d=%a\n", name, KindName(outcome.kind),
               outcome.ratios.radiusRatio, outcome.ratios.diameterRatio);
  switch (outcome.kind) {
    case OutcomeKind::Alert:
      std::fprintf(stderr, "    title \"%s\" message \"%s\" button \"%s\"\n",
                   Escaped(outcome.alert.title).c_str(), Escaped(outcome.alert.message).c_str(),
                   Escaped(outcome.alert.button).c_str());
      return;
    case OutcomeKind::Result:
      std::fprintf(stderr, "    label \"%s\" fit D/d=%a a=%a b=%a c=%a kt=%a (%.17g)\n",
                   Escaped(outcome.label).c_str(), outcome.fit.diameterRatio, outcome.fit.terms[0],
                   outcome.fit.terms[1], outcome.fit.terms[2], outcome.kt, outcome.kt);
      return;
  }
}

bool Agree(const CalculateOutcome& actual, const CalculateOutcome& expected)
{
  if (actual.kind != expected.kind)
    return false;
  if (!Same(actual.ratios.radiusRatio, expected.ratios.radiusRatio)
      || !Same(actual.ratios.diameterRatio, expected.ratios.diameterRatio))
    return false;
  switch (expected.kind) {
    case OutcomeKind::Alert:
      return SameText(actual.alert.title, expected.alert.title)
             && SameText(actual.alert.message, expected.alert.message)
             && SameText(actual.alert.button, expected.alert.button);
    case OutcomeKind::Result:
      // The force fit's prepared terms are its a, b and c.
      return actual.label == expected.label &&
             Same(actual.fit.diameterRatio, expected.fit.diameterRatio) &&
             Same(actual.fit.terms[0], expected.fit.terms[0]) &&
             Same(actual.fit.terms[1], expected.fit.terms[1]) &&
             Same(actual.fit.terms[2], expected.fit.terms[2]) && Same(actual.kt, expected.kt);
  }
  return false;
}

}  // namespace

// The process writes decimals with a comma while the target runs, as under a
// German desktop: a conversion that followed the process locale would read
// "0.15" as 0 and show "Kt : 1,69", and the comparison would catch it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    std::fprintf(stderr, "fuzz_calculate: de_DE.UTF-8 missing; running in the C locale\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const SplitInput input = Split(data, size);
  const CalculateOutcome actual =
      EvaluateRatioTexts(ForceModel(), input.radiusRatioText, input.diameterRatioText);
  const CalculateOutcome expected = Reference(input.radiusRatioText, input.diameterRatioText);
  if (!Agree(actual, expected)) {
    ClassicScope classic;
    std::fprintf(stderr, "fuzz_calculate: EvaluateRatioTexts disagrees with the reference\n");
    std::fprintf(stderr, "  r/d text (%zu bytes): \"%s\"\n", input.radiusRatioText.size(),
                 Escaped(input.radiusRatioText).c_str());
    std::fprintf(stderr, "  D/d text (%zu bytes): \"%s\"\n", input.diameterRatioText.size(),
                 Escaped(input.diameterRatioText).c_str());
    PrintOutcome("EvaluateRatioTexts", actual);
    PrintOutcome("reference", expected);
    std::abort();
  }
  return 0;
}
