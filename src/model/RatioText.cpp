#include "model/RatioText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Tighter than the checks' allowance, so that a bound that snaps to its
// decimal is still accepted by them.
constexpr double kSnapAllowance = 1e-12;

enum class Rounding { kUp, kDown };

// Drops trailing zeros after the point while more than two decimals remain.
std::string TrimToTwoDecimals(std::string text)
{
  const size_t point = text.find('.');
  if (point == std::string::npos)
    return text + ".00";
  while (text.size() > point + 3 && text.back() == '0')
    text.pop_back();
  while (text.size() < point + 3)
    text.push_back('0');
  return text;
}

// value = digits * 10^(exponent - 2) with 100 <= digits <= 999.
std::string ThreeDigits(double value, Rounding rounding)
{
  // Outside the precondition (no r/d interval ends there) write it plainly
  // rather than loop on a logarithm of zero or infinity.
  if (!(value > 0 && value < 1000)) {
    char buffer[400];  // room for the largest double in fixed notation
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 2);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
  }
  // log10 can land a hair beside a power of ten; the loops put the scaled
  // value into [100, 1000) whatever it gave.
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  double scaled = value * std::pow(10.0, 2 - exponent);
  while (scaled >= 1000) {
    exponent++;
    scaled = value * std::pow(10.0, 2 - exponent);
  }
  while (scaled < 100) {
    exponent--;
    scaled = value * std::pow(10.0, 2 - exponent);
  }
  const double nearest = std::round(scaled);
  double digits = nearest;
  if (std::fabs(scaled - nearest) > kSnapAllowance * scaled)
    digits = rounding == Rounding::kUp ? std::ceil(scaled) : std::floor(scaled);
  // Rounding up 999.x gives 1000: one digit more, written as 100 of the next
  // power of ten (0.09999 rounds up to 0.100).
  if (digits >= 1000) {
    digits /= 10;
    exponent++;
  }

  const std::string text = std::to_string(static_cast<std::int64_t>(digits));
  const int decimals = 2 - exponent;
  if (decimals <= 0)
    return TrimToTwoDecimals(text + std::string(static_cast<size_t>(-decimals), '0'));
  // Leading zeros so that the point has a digit before it: 0.00025 is
  // "250" with 5 decimals, written from "000250".
  const size_t places = static_cast<size_t>(decimals);
  const std::string padded =
      text.size() <= places ? std::string(places + 1 - text.size(), '0') + text : text;
  const size_t point = padded.size() - places;
  return TrimToTwoDecimals(padded.substr(0, point) + "." + padded.substr(point));
}

}  // namespace

std::string LowerBoundText(double value)
{
  return ThreeDigits(value, Rounding::kUp);
}

std::string UpperBoundText(double value)
{
  return ThreeDigits(value, Rounding::kDown);
}

// std::to_chars without a format writes the shortest text that reads back
// as the same double (in fixed or scientific notation, whichever is shorter),
// independent of the locale. A whole number gets ".0"; in scientific
// notation the ".0" goes before the exponent.
std::string RoundTripText(double value)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (error != std::errc{})
    return std::string();
  std::string text(buffer, end);
  const bool finite = text.find_first_of("0123456789") != std::string::npos;
  if (finite && text.find('.') == std::string::npos) {
    const size_t exponent = text.find('e');
    text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
  }
  return text;
}

std::string ShortestText(double value)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string DiameterRatioText(double value)
{
  const std::string text = RoundTripText(value);
  if (text.find_first_of("einf") != std::string::npos)
    return text;
  return TrimToTwoDecimals(text);
}
