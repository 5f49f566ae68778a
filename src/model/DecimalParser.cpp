#include "model/DecimalParser.h"

#include "model/RatioParser.h"

namespace {

bool IsSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Whether the text, less its white space, is a plain decimal as the header
// describes it.
bool IsPlainDecimal(std::string_view text)
{
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsSpace(text[i]))
    ++i;
  if (i < n && (text[i] == '+' || text[i] == '-'))
    ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0)
    return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
      ++i;
    size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0)
      return false;
  }
  while (i < n && IsSpace(text[i]))
    ++i;
  return i == n;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text)
{
  // The syntax is checked here; the conversion, with its correct rounding in
  // the "C" locale, is the ratio fields' own.
  if (!IsPlainDecimal(text))
    return std::nullopt;
  return ParseRatio(text);
}
