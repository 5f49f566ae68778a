// The one-line text of a Kf result that the user copies, e.g. "Kf = 1.58
// (q 0.85, Kt 1.68, r 3.00 mm, d 32 mm, Sut 690 MPa, shoulder fillet in
// bending; Neuber's notch sensitivity after Shigley)": the numbers as the
// result lines show them, d and Sut as the numbers read (never the typed
// text), filled into a template that the shell looks up. Looking up the
// template and the words is the shell's.
#pragma once

#include <string>
#include <string_view>

#include "model/NotchFactorCommand.h"
#include "model/TextKey.h"

// The English template of the text; also its key in the text lookup.
// %1: Kf; %2: q; %3: Kt; %4: r with its unit; %5: d and %6: Sut, each with
// up to six significant digits and its unit; %7: the notch and its load;
// %8: the source of q.
constexpr const char* kNotchFactorTextTemplate =
    TextKey("Kf = %1 (q %2, Kt %3, r %4, d %5, Sut %6, %7; %8)");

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
