// The result lines of the safety-factor form, "Kt : 1.67" to "n yield :
// 5.67", written from the computed values with a '.' as the decimal point
// in any locale: the notch factors and the n lines with two decimals (the
// main window's rule for Kt), the Marin factors with three, Se and the
// stresses with one in MPa or two in kpsi, and "–" for a factor no load
// needs whose fit does not hold. Setting the labels is left to the window.
#pragma once

#include <array>
#include <string>

#include "model/SafetyFactorValues.h"
#include "model/SafetyUnits.h"

inline constexpr int kSafetyLineCount = 17;

// The lines' labels in their order, each the line's accessible name before
// " : ": "Kt : ", "Kts : ", "Kf : ", "Kfs : ", "ka : " to "ke : ", "Se : ",
// "σ'a : ", "σ'm : ", then "n Goodman : " to "n yield : ". The n labels are
// keys of the text lookup; the symbols are written as they stand.
const std::array<const char*, kSafetyLineCount>& SafetyLineLabels();

// The index of a criterion's line ("n Goodman : " is 12).
int CriterionLineIndex(Criterion criterion);

// What follows each label.
using SafetyLineValues = std::array<std::string, kSafetyLineCount>;

SafetyLineValues FormatSafetyLineValues(const SafetyFactorValues& values,
                                        const SafetyUnits& units);

// The lines before a result: "0.00", "0.000", "0.0 MPa" ... as the numbers'
// decimals give them.
SafetyLineValues BlankSafetyLineValues(const SafetyUnits& units);

// Se and the stresses: "193.1 MPa", "28.00 kpsi".
std::string StressText(double stress, const SafetyUnits& units);

// A notch factor: two decimals, or "–" where its fit does not hold.
std::string NotchFactorText(const NotchFactors& factors, double value);
