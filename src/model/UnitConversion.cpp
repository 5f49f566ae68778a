#include "model/UnitConversion.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "model/DecimalParser.h"

double ConvertQuantity(double value, NotchQuantity quantity, UnitSystem from, UnitSystem to)
{
  if (from == to)
    return value;
  const double factor =
      quantity == NotchQuantity::kLength ? kMillimetresPerInch : kMegapascalsPerKpsi;
  return from == UnitSystem::kInchKpsi ? value * factor : value / factor;
}

std::string SixDigitText(double value)
{
  if (!std::isfinite(value))
    return std::string();
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string ConvertedNumberText(std::string_view text, UnitSystem from, UnitSystem to,
                                const std::function<double(double value)>& convert)
{
  const std::optional<double> value = ParseDecimal(text);
  if (!value || from == to)
    return std::string(text);
  const double converted = convert(*value);
  // 1e308 in is no length in mm either way; kept as typed, the range check
  // still refuses it, where "inf" would read as no number.
  if (!std::isfinite(converted))
    return std::string(text);
  return SixDigitText(converted);
}

std::string ConvertedFieldText(std::string_view text, NotchQuantity quantity, UnitSystem from,
                               UnitSystem to)
{
  return ConvertedNumberText(text, from, to, [quantity, from, to](double value) {
    return ConvertQuantity(value, quantity, from, to);
  });
}

SwitchedFieldText::SwitchedFieldText(NotchQuantity quantity)
    : fConvert([quantity](std::string_view text, UnitSystem from, UnitSystem to) {
        return ConvertedFieldText(text, quantity, from, to);
      })
{
}

std::string SwitchedFieldText::Switch(std::string_view shown, UnitSystem from, UnitSystem to)
{
  if (!fRemembers || shown != fShown) {
    fTyped = std::string(shown);
    fTypedUnits = from;
  }
  if (to == fTypedUnits) {
    fRemembers = false;
    return fTyped;
  }
  fShown = fConvert(fTyped, fTypedUnits, to);
  fRemembers = true;
  return fShown;
}
