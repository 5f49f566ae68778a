// The menus' titles and items as the windows make them: each label looked up
// in the user's language with its trigger, the letter that opens or chooses
// it from the keyboard. The English triggers stand here; each catalog
// chooses its own from its own labels (an entry of context the label's key
// and key the English letter). What the menus hold is the windows' business.
#pragma once

#include "platform/Menu.h"
#include "platform/MenuItem.h"

// Marks the English trigger of a menu label without looking it up; xgettext
// takes the label as the entry's context, the trigger as its key
// (--keyword=TriggerKey:1c,2).
struct MenuTriggerKey {
  const char* label;
  const char* trigger;
};

constexpr MenuTriggerKey TriggerKey(const char* label, const char* trigger)
{
  return {label, trigger};
}

// The trigger of label (a key) in the user's language; empty for a label
// that has none.
const char* MenuTrigger(const char* label);

// A menu titled, or an item labelled, with the text of key and its trigger.
BMenu* NewMenu(const char* key);
// shortcut (with modifiers): the key shown beside the item, which the
// window adds as its own shortcut (AddShortcut) so that it works with the
// menu closed.
BMenuItem* NewMenuItem(const char* key, BMessage* message, char shortcut = 0,
                       uint32 modifiers = 0);
