// The windows a calculation file has a section for, in the order of the
// menus (the main window first), and what each section holds: the keys of
// its text fields in form order, the unit systems it takes (none for the
// main window), its choices and their values, and whether it can be closed.
// A new window is one more entry here and its state in the shell; reading
// and writing the file are CalculationFile's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/NotchSensitivity.h"

struct ChoiceLayout {
  const char* key;                  // "surface"
  std::vector<const char*> values;  // the stable keys it takes, the first the default
};

struct SectionLayout {
  const char* key;   // "main", "notch-factor"
  bool alwaysOpen;   // the main window: it is open while Tarvex runs
  std::vector<const char*> texts;  // the fields' keys ("r/d"), in form order
  std::vector<const char*> units;  // the unit systems' keys, the first the default; or none
  std::vector<ChoiceLayout> choices;
};

inline constexpr const char* kMainSectionKey = "main";
inline constexpr const char* kNotchFactorSectionKey = "notch-factor";

std::span<const SectionLayout> CalculationSections();
const SectionLayout* SectionWithKey(std::string_view key);

// What one window holds: its fields' texts as typed (in its layout's order),
// its unit system's key ("" for none), its choices' keys (in its layout's
// order), and whether it is open.
struct SectionState {
  std::string key;
  bool open = false;
  std::vector<std::string> texts;
  std::string units;
  std::vector<std::string> choices;

  bool operator==(const SectionState&) const = default;
};

// The state of a window no file has spoken of: empty fields, the first unit
// system and choices, open only if it is always open.
SectionState DefaultSection(const SectionLayout& layout);

// The unit systems' keys, as the notch-factor window (and later the safety
// factor's) stores them: "mm-MPa" and "in-kpsi".
const char* UnitSystemKey(UnitSystem units);
std::optional<UnitSystem> UnitSystemWithKey(std::string_view key);
