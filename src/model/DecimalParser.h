// Reads the text of a length or strength field (d, Sut) as a plain decimal
// number: white space around it, an optional sign, digits with at most one
// decimal point, an optional exponent, and nothing else. Hexadecimal, "inf"
// and "nan", which strtod would take, are no numbers here. The conversion
// itself is ParseRatio's ("C" locale); range checks are left to the caller.
#pragma once

#include <optional>
#include <string_view>

// "690", " +690 ", "-1.25", "690.", ".5", "6.9e2" and "1E-3" are numbers;
// "", ".", "e5", "1e", "1.2.3", "0x1p3", "0X20", "inf", "nan", "2,5" and
// "690" followed by a NUL are not. A number too large for a double gives
// infinity, which the caller's range refuses.
std::optional<double> ParseDecimal(std::string_view text);
