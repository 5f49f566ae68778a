#include "shell/CalculationMessages.h"

#include <string>

namespace {

std::string Indexed(const char* name, size_t index)
{
  return std::string(name) + " " + std::to_string(index);
}

}  // namespace

void AddSection(BMessage& message, const SectionState& section)
{
  message.AddString("section", section.key);
  message.AddBool("open", section.open);
  for (size_t i = 0; i < section.texts.size(); i++)
    message.AddString(Indexed("text", i).c_str(), section.texts[i]);
  message.AddString("units", section.units);
  for (size_t i = 0; i < section.choices.size(); i++)
    message.AddString(Indexed("choice", i).c_str(), section.choices[i]);
}

std::optional<SectionState> FindSection(const BMessage& message)
{
  SectionState section;
  if (message.FindString("section", &section.key) != B_OK)
    return std::nullopt;
  const SectionLayout* layout = SectionWithKey(section.key);
  if (layout == nullptr || message.FindBool("open", &section.open) != B_OK ||
      message.FindString("units", &section.units) != B_OK)
    return std::nullopt;
  section.texts.resize(layout->texts.size());
  for (size_t i = 0; i < section.texts.size(); i++) {
    if (message.FindString(Indexed("text", i).c_str(), &section.texts[i]) != B_OK)
      return std::nullopt;
  }
  section.choices.resize(layout->choices.size());
  for (size_t i = 0; i < section.choices.size(); i++) {
    if (message.FindString(Indexed("choice", i).c_str(), &section.choices[i]) != B_OK)
      return std::nullopt;
  }
  return section;
}
