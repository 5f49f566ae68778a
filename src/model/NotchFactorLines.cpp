#include "model/NotchFactorLines.h"

#include <charconv>
#include <limits>

#include "model/ChartExtrapolation.h"

namespace {

static_assert(std::numeric_limits<float>::is_iec559);

// Room for the largest double in fixed notation with its decimals.
constexpr int kFixedBufferSize = 400;

template <typename Number>
std::string Fixed(Number value, int decimals)
{
  char buffer[kFixedBufferSize];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string RootLengthText(double root, const NotchUnits& units)
{
  return Fixed(root, units.rootLengthDecimals) + " " + units.rootLengthUnit;
}

}  // namespace

std::string FactorText(double value)
{
  return Fixed(static_cast<float>(value), 2);
}

std::string RadiusText(double radius, const NotchUnits& units)
{
  return Fixed(radius, units.radiusDecimals) + " " + units.lengthUnit;
}

NotchFactorLines FormatNotchFactorLines(const NotchFactorValues& values, const NotchUnits& units)
{
  return NotchFactorLines{
      "Kt : " + FactorText(values.kt),
      "r : " + RadiusText(values.radius, units),
      "\u221aa : " + RootLengthText(values.neuberConstantRoot, units),
      "q : " + FactorText(values.notchSensitivity),
      "Kf : " + FactorText(values.kf),
      values.beyondChartData ? units.beyondChartsLine : nullptr,
      values.belowChartsSmallestFillet ? kBelowChartsNote : nullptr,
  };
}

NotchFactorLines BlankNotchFactorLines(const NotchUnits& units)
{
  return FormatNotchFactorLines(NotchFactorValues{0, 0, 0, 0, 0, false, false}, units);
}
