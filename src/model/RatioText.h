// Writes ratios for the texts that show them: the ends of an r/d interval to
// three significant digits, rounded inward so that every value the text
// allows is accepted, and an entered D/d as the user would read it back.
// Always with a '.' as the decimal point, whatever the process locale.
#pragma once

#include <string>

// Three significant digits, rounded up ("0.0025" for 0.00249999), and
// trailing zeros dropped down to two decimals: 0.005 gives "0.005", 0.3
// gives "0.30". A value that is within 1e-12 of its three-digit decimal
// (0.29999999999999993 for 0.3) takes that decimal: the range checks accept
// it with their allowance of 1e-9. Precondition: 0 < value < 1000.
std::string LowerBoundText(double value);

// The same, rounded down.
std::string UpperBoundText(double value);

// The fewest digits that read back as the same double, with a '.' always
// there, in any locale: 0.005 gives "0.005", 1 gives "1.0", 0.1 + 0.2 gives
// "0.30000000000000004", 1e-7 gives "1.0e-07".
std::string RoundTripText(double value);

// The shortest text that reads back as the same double, exactly as
// std::to_chars writes it: 0.005 gives "0.005", 1e-6 "1e-06", 2 "2".
std::string ShortestText(double value);

// RoundTripText with at least two decimals: 1.2 gives "1.20", 1.015 gives
// "1.015".
std::string DiameterRatioText(double value);
