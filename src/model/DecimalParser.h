// The strict number rule of the forms' fields: a text is a number only when,
// white space around it aside, it is a plain decimal: an optional sign,
// digits with at most one decimal point and at least one digit, and an
// optional exponent (e or E, optional sign, digits). Hexadecimal numbers,
// "inf" and "nan" are not numbers. Range checks are left to the caller.
#pragma once

#include <optional>
#include <string_view>

// "30", " -1.5e3 ", "+.5" and "5." are numbers; "", "1,5", "0x10", "inf",
// "nan", "1e", "1.2.3", "- 1" and "30 mm" are not. A number too large for a
// double gives infinity, as the ratio fields' conversion does.
std::optional<double> ParseDecimal(std::string_view text);
