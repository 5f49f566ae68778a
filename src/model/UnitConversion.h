// Converts what is typed into the notch-factor form's d and Sut fields when
// the unit system changes: the number read (ParseDecimal) times the factor
// between the systems, written back with up to six significant digits. A
// field remembers its text across a switch, so that switching back before
// any edit restores it exactly as typed. Setting the fields is the shell's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "model/NotchSensitivity.h"

// 1 in = 25.4 mm exactly (NIST SP 811, 2008, Appendix B.8; IEEE/ASTM SI 10-2016).
inline constexpr double kMillimetresPerInch = 25.4;
// 1 psi = 6.894757e3 Pa, so 1 kpsi = 6.894757 MPa (the same two sources).
inline constexpr double kMegapascalsPerKpsi = 6.894757;

// What a field holds: d is a length, Sut a strength.
enum class NotchQuantity { kLength, kStrength };

// value, given in from's unit of quantity, in to's unit: 32 mm is 1.25984 in.
double ConvertQuantity(double value, NotchQuantity quantity, UnitSystem from, UnitSystem to);

// Up to six significant digits with no trailing zeros, as printf's %.6g in
// the "C" locale: "690", "1.25", "100.075", "1e-07". Empty for inf and NaN.
std::string SixDigitText(double value);

// The text a field of any quantity shows after the switch: the number read
// (ParseDecimal), converted by convert and written by SixDigitText; a text
// that is no number, or whose converted value would overflow, as it stands.
std::string ConvertedNumberText(std::string_view text, UnitSystem from, UnitSystem to,
                                const std::function<double(double value)>& convert);

// The same for d and Sut, converted by ConvertQuantity.
std::string ConvertedFieldText(std::string_view text, NotchQuantity quantity, UnitSystem from,
                               UnitSystem to);

// One field's text across switches of the unit system. Switching converts
// the text; switching back while the field still shows what the switch put
// there gives back the text as it was typed, and an edit in between makes
// the edited text the one to convert.
class SwitchedFieldText {
public:
  // What a switch makes of a text: the text under to, given it under from.
  using Converter = std::function<std::string(std::string_view text, UnitSystem from,
                                              UnitSystem to)>;

  // A d or Sut field, converted by ConvertedFieldText.
  explicit SwitchedFieldText(NotchQuantity quantity);
  // A field of another quantity, converted by convert.
  explicit SwitchedFieldText(Converter convert) : fConvert(std::move(convert)) {}

  // The text to show under to, given the field's text now, under from.
  std::string Switch(std::string_view shown, UnitSystem from, UnitSystem to);

private:
  Converter fConvert;
  bool fRemembers = false;
  std::string fTyped;  // the text as typed, under fTypedUnits
  UnitSystem fTypedUnits = UnitSystem::kMillimetreMegapascal;
  std::string fShown;  // what the last switch put in the field
};
