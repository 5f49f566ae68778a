// What the safety-factor form writes differently in its two unit systems
// (mm, MPa, N·m, °C or in, kpsi, lbf·in, °F): the field labels, the unit
// names, the not-a-number examples, the ranges of d and T as Shigley prints
// them in each system, and the conversions the Units menu applies to what is
// typed. Looking up the keys is left to the shell.
#pragma once

#include <string>
#include <string_view>

#include "model/NotchSensitivity.h"

// The fields of the form, in form order; kNone for an alert about no field.
// kTarget, the design's target n, comes after the eight of Calculate!.
enum class SafetyField {
  kNone,
  kDiameter,
  kUltimateStrength,
  kYieldStrength,
  kTemperature,
  kAlternatingMoment,
  kMeanMoment,
  kAlternatingTorque,
  kMeanTorque,
  kTarget,
};

// The eight fields in form order.
inline constexpr SafetyField kSafetyFields[] = {
    SafetyField::kDiameter,          SafetyField::kUltimateStrength,
    SafetyField::kYieldStrength,     SafetyField::kTemperature,
    SafetyField::kAlternatingMoment, SafetyField::kMeanMoment,
    SafetyField::kAlternatingTorque, SafetyField::kMeanTorque,
};

// A closed range with its ends as the source prints them.
struct PrintedRange {
  double lowest;
  double highest;
  const char* lowestText;
  const char* highestText;
};

struct SafetyUnits {
  UnitSystem system;

  // Keys of the text lookup, in form order: "d (mm) : " ... "Tm (N·m) : ".
  const char* labels[8];

  // Written as they stand.
  const char* lengthUnit;       // "mm"
  const char* strengthUnit;     // "MPa"
  const char* momentUnit;       // "N·m"
  const char* temperatureUnit;  // "°C"

  // The examples of the not-a-number alerts, in form order.
  const char* examples[8];

  // T's text when the form is made: "20" or "68".
  const char* initialTemperature;

  PrintedRange diameterRange;     // the size factor's, Eq. (6-20)
  PrintedRange temperatureRange;  // the temperature factor's, Eq. (6-27)

  int stressDecimals;  // Se, σ'a, σ'm: 193.1 MPa, 28.00 kpsi
};

const SafetyUnits& SafetyUnitsOf(UnitSystem system);

// The index of a field in form order, 0 for d; precondition: not kNone.
int FieldIndex(SafetyField field);

// °F = 1.8 °C + 32.
double Fahrenheit(double celsius);

// A field's value in the other unit system: lengths by 25.4 mm per in,
// stresses by 6.894757 MPa per kpsi, moments by 8.850746 lbf·in per N·m,
// temperatures by °F = 1.8 °C + 32.
double ConvertFieldValue(SafetyField field, double value, UnitSystem from, UnitSystem to);

// What the Units menu makes of a typed text: a number (by the strict rule)
// converted and written with six significant digits, trailing zeros
// dropped ("30" mm gives "1.1811" in, "690" MPa "100.076" kpsi), as the
// notch-factor form's fields are (ConvertedNumberText); any other text, and
// a number the other unit cannot hold, stays as typed.
std::string ConvertFieldText(SafetyField field, std::string_view text, UnitSystem from,
                             UnitSystem to);
