// The alerts the notch-factor and the safety-factor form give alike: "No
// Kt yet" before the main window has a result, and a Sut outside the range
// of the fit of Neuber's constant for the load (one text for bending or
// axial force, one for torsion) with its values, the fit's ends written
// shortest and the unit. Which field an alert points at, its type and
// showing it are the forms'.
#pragma once

#include <string>
#include <vector>

#include "model/AlertTexts.h"
#include "model/NotchSensitivity.h"
#include "model/TextKey.h"

inline constexpr AlertTexts kNoKtAlert = {
    TextKey("No Kt yet"),
    TextKey("Calculate Kt in the main window first."),
    TextKey("Ok"),
};

// "Sut out of range"; %1 and %2: the ends of the fit's range, %3: the unit
// ("MPa", "kpsi").
const AlertTexts& StrengthRangeAlert(NotchLoad load);

// %1, %2 and %3 of that alert for the fit's range in unit.
std::vector<std::string> StrengthRangeValues(const StrengthRange& range, const char* unit);
