// The one-line text of a result that the user copies, e.g. "Kt = 1.69 (r/d
// 0.1, D/d 1.2, axial force; Tarvex's own curve fit)": the ratios written so
// that they read back as the same doubles, filled into a template that the
// shell looks up, with a mark such as "...; r/d below the Kt charts'
// smallest fillet (t/r > 20): extrapolated" after it where the result has
// one. Looking up the template and the words is the shell's.
#pragma once

#include <string>
#include <string_view>

#include "model/RatioPair.h"
#include "model/TextKey.h"

// The English template of the text; also its key in the text lookup.
// %1: Kt as the result label shows it; %2: r/d; %3: D/d; %4: the load;
// %5: the source of the fit.
constexpr const char* kResultTextTemplate = TextKey("Kt = %1 (r/d %2, D/d %3, %4; %5)");

// What a result's text names besides the numbers, already looked up.
struct ResultTextWords {
  std::string_view textTemplate;  // kResultTextTemplate, translated
  std::string_view load;          // the model's load name, e.g. "axial force"
  std::string_view source;        // its fit's source, e.g. "Tarvex's own curve fit"
  // A mark the result carries (kBelowChartsNote, translated), added at the
  // end after "; "; empty for none.
  std::string_view note = {};
};

// label: the result label ("Kt : 1.69"); its number is used as it stands.
std::string ComposeResultText(const ResultTextWords& words, std::string_view label,
                              const RatioPair& ratios);
