/*
 * Defines the windows a calculation file describes and translates the fatigue enums to and from
 * the keys stored in it. One key table for each safety-factor choice serves both directions and
 * also fills the layouts, so the keys a layout lists are the ones the lookups understand. The
 * layouts are built once and shared, and callers receive views or pointers into them.
 * DefaultSection derives a window's initial state from its layout, with texts and choices in
 * matching positions.
 */
#include "model/CalculationSections.h"

#include <array>
#include <utility>

#include "model/SafetyChoices.h"

namespace {

// Each choice's key beside its value, in the order of its pop-up or menu.
// The keys are stored in files: they never change once released.
constexpr std::array<std::pair<Surface, const char*>, 4> kSurfaceKeys{{
    {Surface::kGround, "ground"},
    {Surface::kMachinedOrColdDrawn, "machined"},
    {Surface::kHotRolled, "hot-rolled"},
    {Surface::kAsForged, "as-forged"},
}};
// These keys are matched as texts, not as numbers: "99.9" finds k99_9, but "99.90" finds nothing.
constexpr std::array<std::pair<Reliability, const char*>, 8> kReliabilityKeys{{
    {Reliability::k50, "50"},
    {Reliability::k90, "90"},
    {Reliability::k95, "95"},
    {Reliability::k99, "99"},
    {Reliability::k99_9, "99.9"},
    {Reliability::k99_99, "99.99"},
    {Reliability::k99_999, "99.999"},
    {Reliability::k99_9999, "99.9999"},
}};
constexpr std::array<std::pair<Criterion, const char*>, 4> kCriterionKeys{{
    {Criterion::kGoodman, "goodman"},
    {Criterion::kGerber, "gerber"},
    {Criterion::kAsmeElliptic, "asme-elliptic"},
    {Criterion::kSoderberg, "soderberg"},
}};

// Linear search by value. A value absent from the table gives "", not a null pointer, so the
// result can be made into a string without a check.
template <typename Value, size_t Count>
const char* KeyOf(const std::array<std::pair<Value, const char*>, Count>& keys, Value value)
{
  for (const auto& [known, key] : keys) {
    if (known == value)
      return key;
  }
  return "";
}

// The inverse of KeyOf. The string_view comparison looks at the characters, not at the pointers,
// and is case-sensitive.
template <typename Value, size_t Count>
std::optional<Value> ValueOf(const std::array<std::pair<Value, const char*>, Count>& keys,
                             std::string_view key)
{
  for (const auto& [value, known] : keys) {
    if (key == known)
      return value;
  }
  return std::nullopt;
}

// The keys of choices, in the order the window offers them.
template <typename Value, size_t Count>
std::vector<const char*> KeysOf(const Value (&choices)[Count],
                                const std::array<std::pair<Value, const char*>, Count>& keys)
{
  // Count is deduced from both arguments, so a choice list and a key table of different lengths do
  // not compile.
  std::vector<const char*> result;
  for (const Value choice : choices)
    result.push_back(KeyOf(keys, choice));
  return result;
}

// The function-local static is built on the first call and lives until the program ends, so
// pointers and spans into it stay valid. The key tables it uses are constexpr and therefore ready
// even during static initialisation.
const std::vector<SectionLayout>& Layouts()
{
  // States hold texts and choices by position, while files hold them by key. Reordering a list
  // here leaves files readable but shifts the indices for code that uses positions. The unit keys
  // must match those of UnitSystemKey.
  static const std::vector<SectionLayout> layouts{
      {.key = kMainSectionKey, .alwaysOpen = true, .texts = {"r/d", "D/d"}, .units = {},
       .choices = {}},
      {.key = kNotchFactorSectionKey,
       .alwaysOpen = false,
       .texts = {"d", "Sut", "target Kf"},
       .units = {"mm-MPa", "in-kpsi"},
       .choices = {}},
      {.key = kSafetyFactorSectionKey,
       .alwaysOpen = false,
       .texts = {"d", "Sut", "Sy", "T", "Ma", "Mm", "Ta", "Tm", "target n"},
       .units = {"mm-MPa", "in-kpsi"},
       .choices = {{.key = "surface",
                    .values = KeysOf(kSurfaces, kSurfaceKeys),
                    .defaultValue = SurfaceKey(kDefaultSurface)},
                   {.key = "reliability",
                    .values = KeysOf(kReliabilities, kReliabilityKeys),
                    .defaultValue = ReliabilityKey(kDefaultReliability)},
                   {.key = "criterion",
                    .values = KeysOf(kCriteria, kCriterionKeys),
                    .defaultValue = CriterionKey(kDefaultCriterion)}}},
  };
  return layouts;
}

}  // namespace

std::span<const SectionLayout> CalculationSections()
{
  return Layouts();
}

// Returns null for an unknown key; otherwise the pointer refers to the shared layouts and must not
// be deleted.
const SectionLayout* SectionWithKey(std::string_view key)
{
  for (const SectionLayout& layout : Layouts()) {
    if (key == layout.key)
      return &layout;
  }
  return nullptr;
}

SectionState DefaultSection(const SectionLayout& layout)
{
  SectionState state;
  state.key = layout.key;
  state.open = layout.alwaysOpen;
  // One empty text for each field, because SectionReader assigns by index and does not grow the
  // list.
  state.texts.assign(layout.texts.size(), std::string());
  state.units = layout.units.empty() ? "" : layout.units.front();
  for (const ChoiceLayout& choice : layout.choices)
    state.choices.emplace_back(choice.defaultValue);
  return state;
}

const char* UnitSystemKey(UnitSystem units)
{
  switch (units) {
    case UnitSystem::kMillimetreMegapascal:
      return "mm-MPa";
    case UnitSystem::kInchKpsi:
      return "in-kpsi";
  }
  // Reached only by a value that is not a named enumerator handled above.
  return "";
}

std::optional<UnitSystem> UnitSystemWithKey(std::string_view key)
{
  // Searches through UnitSystemKey, so the spelling is not repeated here. A new unit system must
  // also join this list, or its key will not be recognised.
  for (UnitSystem units : {UnitSystem::kMillimetreMegapascal, UnitSystem::kInchKpsi}) {
    if (key == UnitSystemKey(units))
      return units;
  }
  return std::nullopt;
}

const char* SurfaceKey(Surface surface)
{
  return KeyOf(kSurfaceKeys, surface);
}

std::optional<Surface> SurfaceWithKey(std::string_view key)
{
  return ValueOf(kSurfaceKeys, key);
}

const char* ReliabilityKey(Reliability reliability)
{
  return KeyOf(kReliabilityKeys, reliability);
}

std::optional<Reliability> ReliabilityWithKey(std::string_view key)
{
  return ValueOf(kReliabilityKeys, key);
}

const char* CriterionKey(Criterion criterion)
{
  return KeyOf(kCriterionKeys, criterion);
}

// An unknown key gives nullopt and does not fall back to kDefaultCriterion; the choice of a
// fallback is the caller's.
std::optional<Criterion> CriterionWithKey(std::string_view key)
{
  return ValueOf(kCriterionKeys, key);
}
