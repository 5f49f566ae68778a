// How the accuracy reports write their numbers: ratios in their shortest
// form, fixed decimals and signed percentages, always with a '.' as the
// decimal point. The reports decide what to write; this only writes it.
#pragma once

#include <optional>
#include <string>

#include "model/RatioText.h"  // ShortestText: ratios in their shortest form, 1.1, 2, 0.05

// Fixed decimals, independent of the process locale.
std::string Fixed(double value, int decimals);

// A signed percentage with one decimal; a value that rounds to zero is
// shown as 0.0 %, never as -0.0 %.
std::string Percent(double value);

// (program - published) / published, in percent; empty where the published
// fit gives no value.
std::optional<double> RelativeDifference(double programKt, std::optional<double> publishedKt);
