#include "model/DecimalParser.h"

#include "model/RatioParser.h"

namespace {

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// The white space ParseRatio allows around a number.
bool IsClassicSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips the digits from position at on; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& at)
{
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at]))
    ++at;
  return at - start;
}

// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
bool IsPlainDecimal(std::string_view text)
{
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-'))
    ++at;
  size_t mantissaDigits = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissaDigits += SkipDigits(text, at);
  }
  if (mantissaDigits == 0)
    return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      ++at;
    if (SkipDigits(text, at) == 0)
      return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text)
{
  size_t first = 0;
  while (first < text.size() && IsClassicSpace(text[first]))
    ++first;
  size_t last = text.size();
  while (last > first && IsClassicSpace(text[last - 1]))
    --last;
  const std::string_view number = text.substr(first, last - first);
  if (!IsPlainDecimal(number))
    return std::nullopt;
  // Once the syntax is a plain decimal, strtod's reading of it is the one
  // wanted: correctly rounded, in the "C" locale.
  return ParseRatio(number);
}
