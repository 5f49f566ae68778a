#include "model/SafetyUnits.h"

#include "model/TextKey.h"
#include "model/UnitConversion.h"

namespace {

// Lengths and stresses convert as the notch-factor form's d and Sut do
// (kMillimetresPerInch, kMegapascalsPerKpsi); with 1 lbf = 4.4482216 N,
// 1 N·m = 8.850746 lbf·in, to seven digits.
constexpr double kPoundInchesPerNewtonMetre = 8.850746;

// The ranges as Shigley prints them in each system: Eq. (6-20) for d, and
// Eq. (6-27) with Table 6-4 for T (70 to 1000 °F, 20 to 550 °C in the table;
// the form's lower end is room temperature, 20 °C or 68 °F, below which
// Shigley gives no factor, and its upper end in °C is 1000 °F, 537.8 °C).
// 2.79 mm is 0.1098 in, not 0.11: each system keeps its own printed ends.
constexpr SafetyUnits kMillimetreMegapascal = {
    UnitSystem::kMillimetreMegapascal,
    {TextKey("d (mm) : "), TextKey("Sut (MPa) : "), TextKey("Sy (MPa) : "),
     TextKey("T (\u00b0C) : "), TextKey("Ma (N\u00b7m) : "), TextKey("Mm (N\u00b7m) : "),
     TextKey("Ta (N\u00b7m) : "), TextKey("Tm (N\u00b7m) : ")},
    "mm",
    "MPa",
    "N\u00b7m",
    "\u00b0C",
    {"30.0", "690.0", "580.0", "20.0", "150.0", "150.0", "150.0", "150.0"},
    "20",
    {2.79, 254.0, "2.79", "254"},
    {20.0, 537.8, "20", "537.8"},
    1,
};

constexpr SafetyUnits kInchKpsi = {
    UnitSystem::kInchKpsi,
    {TextKey("d (in) : "), TextKey("Sut (kpsi) : "), TextKey("Sy (kpsi) : "),
     TextKey("T (\u00b0F) : "), TextKey("Ma (lbf\u00b7in) : "), TextKey("Mm (lbf\u00b7in) : "),
     TextKey("Ta (lbf\u00b7in) : "), TextKey("Tm (lbf\u00b7in) : ")},
    "in",
    "kpsi",
    "lbf\u00b7in",
    "\u00b0F",
    {"1.25", "100.0", "84.0", "68.0", "1300.0", "1300.0", "1300.0", "1300.0"},
    "68",
    {0.11, 10.0, "0.11", "10"},
    {68.0, 1000.0, "68", "1000"},
    2,
};

}  // namespace

const SafetyUnits& SafetyUnitsOf(UnitSystem system)
{
  return system == UnitSystem::kInchKpsi ? kInchKpsi : kMillimetreMegapascal;
}

int FieldIndex(SafetyField field)
{
  return static_cast<int>(field) - static_cast<int>(SafetyField::kDiameter);
}

double Fahrenheit(double celsius)
{
  return 1.8 * celsius + 32.0;
}

double ConvertFieldValue(SafetyField field, double value, UnitSystem from, UnitSystem to)
{
  if (from == to)
    return value;
  const bool toInch = to == UnitSystem::kInchKpsi;
  switch (field) {
    case SafetyField::kDiameter:
      return toInch ? value / kMillimetresPerInch : value * kMillimetresPerInch;
    case SafetyField::kUltimateStrength:
    case SafetyField::kYieldStrength:
      return toInch ? value / kMegapascalsPerKpsi : value * kMegapascalsPerKpsi;
    case SafetyField::kTemperature:
      return toInch ? Fahrenheit(value) : (value - 32.0) / 1.8;
    case SafetyField::kAlternatingMoment:
    case SafetyField::kMeanMoment:
    case SafetyField::kAlternatingTorque:
    case SafetyField::kMeanTorque:
      return toInch ? value * kPoundInchesPerNewtonMetre : value / kPoundInchesPerNewtonMetre;
    case SafetyField::kTarget:  // a plain number, the same in both systems
    case SafetyField::kNone:
      break;
  }
  return value;
}

std::string ConvertFieldText(SafetyField field, std::string_view text, UnitSystem from,
                             UnitSystem to)
{
  return ConvertedNumberText(text, from, to, [field, from, to](double value) {
    return ConvertFieldValue(field, value, from, to);
  });
}
