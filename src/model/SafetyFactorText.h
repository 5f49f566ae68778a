// The one-line text of a safety-factor result that the user copies, e.g.
// "n = 1.88 (DE-Goodman; Gerber 2.13, ASME elliptic 2.14, Soderberg 1.83,
// yield 5.67; Kf 1.56, Kfs 1.31, Se 193.1 MPa; shoulder fillet, r/d 0.1,
// D/d 1.2, d 30 mm, Sut 690 MPa, Sy 580 MPa, machined, 99 %; Shigley 9th
// ed.)": the chosen criterion first, the numbers as the result lines show
// them, d, Sut and Sy as typed. The words come through a lookup the shell
// gives (the text lookup); the model only names their keys.
#pragma once

#include <functional>
#include <string>

#include "model/SafetyChoices.h"
#include "model/SafetyFactorCommand.h"
#include "model/TextKey.h"

// %1: the chosen criterion's n; %2: its menu label; %3: the other three
// criteria, each its name and n; %4: n yield; %5: Kf; %6: Kfs; %7: Se with
// its unit; %8: the notch and the material (kSafetyNotchTemplate).
constexpr const char* kSafetyFactorTextTemplate =
    TextKey("n = %1 (%2; %3, yield %4; Kf %5, Kfs %6, Se %7; %8; Shigley 9th ed.)");

// %1: the geometry; %2: r/d; %3: D/d; %4: d with its unit; %5: Sut with its
// unit; %6: Sy with its unit; %7: the surface; %8: the reliability.
constexpr const char* kSafetyNotchTemplate =
    TextKey("%1, r/d %2, D/d %3, d %4, Sut %5, Sy %6, %7, %8");

// Returns the text for a key; the identity gives the English line.
using TextLookup = std::function<std::string(const char* key)>;

// Precondition: outcome.kind is OutcomeKind::Result, from this form and
// notch.
std::string ComposeSafetyFactorText(const TextLookup& lookup, const SafetyFactorOutcome& outcome,
                                    const SafetyFactorForm& form, const NotchSection& notch,
                                    Criterion criterion);
