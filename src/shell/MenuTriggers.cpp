#include "shell/MenuTriggers.h"

#include <cstring>

#include "platform/Locale.h"

namespace {

// The English triggers, one per label. No two titles of one menu bar and no
// two items of one menu share a letter (upper and lower case count as one).
constexpr MenuTriggerKey kTriggers[] = {
    // The main window's menu bar.
    // TRANSLATORS: the trigger of the menu label that is this entry's
    // context: one character of your translation of that label, shown
    // underlined, that opens the menu with Alt or chooses the item while its
    // menu is open. No two titles of one menu bar and no two items of one
    // menu may share a letter (upper and lower case count as one). The first
    // character of your label equal to it is the one underlined.
    TriggerKey("File", "F"),
    TriggerKey("Model", "M"),
    TriggerKey("Fatigue", "t"),
    TriggerKey("About", "A"),
    // The File menu.
    TriggerKey("Open calculation…", "O"),
    TriggerKey("Save calculation", "S"),
    TriggerKey("Save calculation as…", "a"),
    TriggerKey("Print report…", "P"),
    TriggerKey("Save report as PDF…", "R"),
    TriggerKey("Quit", "Q"),
    // The Model menu.
    TriggerKey("Circular Sect. - Force", "F"),
    TriggerKey("Circular Sect. - Bending", "B"),
    TriggerKey("Circular Sect. - Torsion", "T"),
    TriggerKey("Grooved Sect. - Force", "G"),
    TriggerKey("Grooved Sect. - Bending", "n"),
    TriggerKey("Grooved Sect. - Torsion", "s"),
    TriggerKey("About the models", "A"),
    // The Fatigue menu (the About menu's item is "About", above).
    TriggerKey("Notch factor Kf…", "N"),
    TriggerKey("Safety factor n…", "S"),
    // The notch-factor window's menu bar and its Units menu.
    TriggerKey("Units", "U"),
    TriggerKey("mm, MPa", "m"),
    TriggerKey("in, kpsi", "i"),
    // The safety-factor window's Criterion menu (its Units menu is above).
    TriggerKey("Criterion", "C"),
    TriggerKey("DE-Goodman", "G"),
    TriggerKey("DE-Gerber", "e"),
    TriggerKey("DE-ASME elliptic", "A"),
    TriggerKey("DE-Soderberg", "S"),
};

}  // namespace

const char* MenuTrigger(const char* label)
{
  for (const MenuTriggerKey& key : kTriggers) {
    if (std::strcmp(key.label, label) == 0)
      return be_locale->GetTrigger(key.label, key.trigger);
  }
  return "";
}

BMenu* NewMenu(const char* key)
{
  auto* menu = new BMenu(be_locale->GetString(key), B_ITEMS_IN_COLUMN);
  menu->SetTrigger(MenuTrigger(key));
  return menu;
}

BMenuItem* NewMenuItem(const char* key, BMessage* message, char shortcut, uint32 modifiers)
{
  auto* item = new BMenuItem(be_locale->GetString(key), message, shortcut, modifiers);
  item->SetTrigger(MenuTrigger(key));
  return item;
}
