// The platform-free half of the safety-factor form's Calculate!: takes the
// eight texts typed, the two pop-ups' choices, the unit system and the
// notch of the main window's last result, and gives either the alert of the
// first check that fails (with the field at fault) or the computed values.
// Showing the alert, writing the lines and drawing the diagram are left to
// the window and to SafetyFactorLines.
#pragma once

#include "model/AlertTexts.h"
#include "model/CalculateCommand.h"
#include "model/NotchFactorCommand.h"
#include "model/SafetyFactorValues.h"
#include "model/SafetyUnits.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the form holds when Calculate! is pressed.
struct SafetyFactorForm {
  std::string_view texts[8];  // in form order: d, Sut, Sy, T, Ma, Mm, Ta, Tm
  Surface surface;
  Reliability reliability;
  UnitSystem units;
};

struct SafetyFactorOutcome {
  OutcomeKind kind;
  SafetyField faultyField;               // for Alert; kNone for "No Kt yet" and the notch's alerts
  NotchAlertType alertType;              // for Alert: "No Kt yet" informs, the rest warn
  AlertTexts alert;                      // for Alert
  std::vector<std::string> alertValues;  // for Alert: %1, %2, ... of its message, if any
  SafetyInputs inputs;                   // for Result: the numbers as converted
  SafetyFactorValues values;             // for Result
};

// Checks in this order, the first failure giving its alert: the main window
// has a result ("No Kt yet"); each of the eight texts is a number by the
// strict rule (DecimalParser), in form order; then in form order the ranges:
// d inside the size factor's range, Sut inside the range of Neuber's
// constant (the torsion fit's when Ta or Tm is not 0, else the bending
// fit's), 0 < Sy <= Sut, T inside the temperature factor's range, and each
// moment and torque 0 or more and finite; then some moment or torque greater
// than 0 ("No load"); last the notch: with Ma or Mm not 0 the bending model's
// fit of the geometry must hold at r/d and D/d, with Ta or Tm not 0 the
// torsion model's, else that model's own D/d or range alert, as the main
// window would show it. Range ends are compared exactly as printed. No side
// effects.
SafetyFactorOutcome EvaluateSafetyFactorForm(const SafetyFactorForm& form,
                                             const std::optional<NotchSection>& notch);
