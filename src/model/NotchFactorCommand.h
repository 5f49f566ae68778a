// The platform-free half of the notch-factor form's Calculate!: takes the
// texts typed for d and Sut, the unit system and the main window's last
// result, and gives either the alert of the first check that fails or Kf
// with its result lines. Showing the alert, setting the lines and drawing
// the chart are left to the window.
#pragma once

#include "model/AlertTexts.h"
#include "model/CalculateCommand.h"
#include "model/NotchFactorLines.h"
#include "model/NotchSensitivity.h"
#include "model/NotchUnits.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The main window's result as this form needs it: the ratios, Kt as the
// model computed it (not the rounded text) and which fit of Neuber's
// constant its load takes.
struct KtResult {
  double radiusRatio;
  double diameterRatio;
  double kt;
  NotchLoad load;
  // The main result's mark: t/r > 20 at a shoulder under axial force
  // (ChartExtrapolation), carried on to a line of its own.
  bool belowChartsSmallestFillet = false;
};

// "No Kt yet" is an information; every other alert a warning.
enum class NotchAlertType { kInformation, kWarning };

// The field an alert is about, for the focus to go back to, in the form's
// order of fields.
enum class NotchField { kNone, kDiameter, kStrength, kTarget };

struct NotchFactorOutcome {
  OutcomeKind kind;
  NotchField faultyField;                // for Alert; kNone for "No Kt yet" and a Result
  NotchAlertType alertType;              // for Alert
  AlertTexts alert;                      // for Alert
  std::vector<std::string> alertValues;  // for Alert: %1, %2, ... of its message, if any
  double diameter;                       // as converted, for both kinds; NaN for a non-number
  double ultimateStrength;               // likewise
  NotchFactorValues values;              // for Result
  NotchFactorLines lines;                // for Result
};

// Checks in this order, the first failure giving its alert: a main result
// exists ("No Kt yet"), d is a plain decimal (ParseDecimal), 0 < d <=
// 10000 mm or 393.7 in, Sut is a plain decimal, Sut inside the range of the
// fit for the result's load in this unit system. The range ends are the
// decimals the sources print and are compared exactly, as the ratio fields
// compare theirs: "1700" is accepted, "1700.0000000000002" (the next double)
// is not. A text that converts to NaN fails its range. No side effects.
NotchFactorOutcome EvaluateNotchFactorTexts(std::string_view diameterText,
                                            std::string_view strengthText, UnitSystem units,
                                            const std::optional<KtResult>& mainResult);

// Kf from numbers that passed the checks: r = (r/d) d, sqrt(a) of the
// load's fit at Sut, q, Kf, and whether r lies past the charts' data (more
// than 4 mm or 0.16 in; a product of binary values that lands a hair above
// the limit it equals in decimal is not past it).
NotchFactorValues ComputeNotchFactor(const KtResult& mainResult, double diameter,
                                     double ultimateStrength, UnitSystem units);
