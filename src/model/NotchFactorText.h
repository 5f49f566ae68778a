// The one-line text of a Kf result that the user copies, e.g. "Kf = 1.58
// (q 0.85, Kt 1.68, r 3.00 mm, Sut 690 MPa, shoulder fillet in bending;
// Neuber's notch sensitivity after Shigley)": the numbers as the result
// lines show them and Sut as typed, filled into a template that the shell
// looks up. Looking up the template and the words is the shell's.
#pragma once

#include <string>
#include <string_view>

#include "model/NotchFactorCommand.h"
#include "model/TextKey.h"

// The English template of the text; also its key in the text lookup.
// %1: Kf; %2: q; %3: Kt; %4: r with its unit; %5: Sut as typed with its
// unit; %6: the notch and its load; %7: the source of q.
constexpr const char* kNotchFactorTextTemplate =
    TextKey("Kf = %1 (q %2, Kt %3, r %4, Sut %5, %6; %7)");

// The source of q as the text names it.
constexpr const char* kNotchSensitivitySource = TextKey("Neuber's notch sensitivity after Shigley");

// What the text names besides the numbers, already looked up.
struct NotchFactorTextWords {
  std::string_view textTemplate;  // kNotchFactorTextTemplate, translated
  std::string_view notch;         // from the model, e.g. "shoulder fillet in bending"
  std::string_view source;        // kNotchSensitivitySource, translated
};

// Precondition: outcome.kind is OutcomeKind::Result.
std::string ComposeNotchFactorText(const NotchFactorTextWords& words,
                                   const NotchFactorOutcome& outcome, UnitSystem units);
