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

#include "model/FatigueCriteria.h"
#include "model/MarinFactors.h"
#include "model/NotchSensitivity.h"

struct ChoiceLayout {
  const char* key;                  // "surface"
  std::vector<const char*> values;  // the stable keys it takes, in the window's order
  const char* defaultValue;         // one of values
};

struct SectionLayout {
  const char* key;   // "main", "notch-factor"
  bool alwaysOpen;   // the main window: it is open while Tarvex runs
  // The fields' keys ("r/d"), in form order; a design's target ("target Kf")
  // is one of them, kept as typed as every other.
  std::vector<const char*> texts;
  std::vector<const char*> units;  // the unit systems' keys, the first the default; or none
  std::vector<ChoiceLayout> choices;
};

inline constexpr const char* kMainSectionKey = "main";
inline constexpr const char* kNotchFactorSectionKey = "notch-factor";
inline constexpr const char* kSafetyFactorSectionKey = "safety-factor";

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
// system and default choices, open only if it is always open.
SectionState DefaultSection(const SectionLayout& layout);

// The unit systems' keys, as the fatigue windows store them: "mm-MPa" and
// "in-kpsi".
const char* UnitSystemKey(UnitSystem units);
std::optional<UnitSystem> UnitSystemWithKey(std::string_view key);

// The safety-factor window's choices by their stable keys: "machined",
// "99.9" (a reliability in per cent), "goodman".
const char* SurfaceKey(Surface surface);
std::optional<Surface> SurfaceWithKey(std::string_view key);
const char* ReliabilityKey(Reliability reliability);
std::optional<Reliability> ReliabilityWithKey(std::string_view key);
const char* CriterionKey(Criterion criterion);
std::optional<Criterion> CriterionWithKey(std::string_view key);
