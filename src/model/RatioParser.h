// Converts the text of a ratio field to a double the way strtod does in the
// classic "C" locale: leading white space skipped, the longest numeric prefix
// taken, the rest ignored, 0 when there is no number. The decimal separator is
// always '.', whatever the process locale; range checks are left to the caller.
#pragma once

#include <string_view>

// Never fails. A NUL byte ends the text, as it would end a C string; a number
// too large for a double gives infinity.
double ParseRatio(std::string_view text);
