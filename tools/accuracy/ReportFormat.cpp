#include "ReportFormat.h"

#include <array>
#include <charconv>

std::string Fixed(double value, int decimals)
{
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

std::string Percent(double value)
{
  const std::string text = Fixed(value, 1);
  if (text == "-0.0" || text == "0.0")
    return "0.0 %";
  const char* sign = text[0] == '-' ? "" : "+";
  return sign + text + " %";
}

std::optional<double> RelativeDifference(double programKt, std::optional<double> publishedKt)
{
  if (!publishedKt)
    return std::nullopt;
  return (programKt - *publishedKt) / *publishedKt * 100.0;
}
