#include "model/CalculationSections.h"

namespace {

const std::vector<SectionLayout>& Layouts()
{
  static const std::vector<SectionLayout> layouts{
      {.key = kMainSectionKey, .alwaysOpen = true, .texts = {"r/d", "D/d"}, .units = {},
       .choices = {}},
      {.key = kNotchFactorSectionKey,
       .alwaysOpen = false,
       .texts = {"d", "Sut"},
       .units = {"mm-MPa", "in-kpsi"},
       .choices = {}},
  };
  return layouts;
}

}  // namespace

std::span<const SectionLayout> CalculationSections()
{
  return Layouts();
}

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
  state.texts.assign(layout.texts.size(), std::string());
  state.units = layout.units.empty() ? "" : layout.units.front();
  for (const ChoiceLayout& choice : layout.choices)
    state.choices.emplace_back(choice.values.empty() ? "" : choice.values.front());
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
  return "";
}

std::optional<UnitSystem> UnitSystemWithKey(std::string_view key)
{
  for (UnitSystem units : {UnitSystem::kMillimetreMegapascal, UnitSystem::kInchKpsi}) {
    if (key == UnitSystemKey(units))
      return units;
  }
  return std::nullopt;
}
