// What the notch-factor form writes differently in its two unit systems:
// the field labels, the unit names after the numbers, the decimals of r and
// sqrt(a), the examples in the not-a-number alerts, the largest d and the
// radius where the charts behind Neuber's constant end. Looking up the keys is left to the
// shell; the fits themselves are NotchSensitivity's.
#pragma once

#include "model/NotchSensitivity.h"

struct NotchUnits {
  UnitSystem system;

  // Keys of the text lookup (TextKey).
  const char* menuLabel;         // "mm, MPa": the item of the Units menu
  const char* diameterLabel;     // "d (mm) : "
  const char* strengthLabel;     // "Sut (MPa) : "
  const char* beyondChartsLine;  // "r beyond 4 mm: past the charts' data"
  const char* diameterRange;     // "d must be greater than 0\nand at most 10000 mm."

  // Written as they stand, like the symbols of the result lines.
  const char* lengthUnit;      // "mm"
  const char* rootLengthUnit;  // "√mm"
  const char* strengthUnit;    // "MPa"

  // The values in the second line of the not-a-number alerts.
  const char* diameterExample;  // "32.0"
  const char* strengthExample;  // "690.0"

  int radiusDecimals;      // r : 3.00 mm
  int rootLengthDecimals;  // √a : 0.314 √mm

  // The largest d accepted, 10000 mm or 393.7 in (10000 mm to four
  // digits), compared exactly as the texts print it.
  double diameterLimit;

  // The fits rest on charts that stop at this r (4 mm, 0.16 in).
  double chartRadiusLimit;
};

const NotchUnits& NotchUnitsOf(UnitSystem system);
