// The text of a menu title or item as Qt shows it: the label with its
// trigger (the letter that chooses it from the keyboard) marked by an '&',
// which Qt underlines where the desktop shows such marks; any '&' of the
// label itself is doubled so that it shows as written. Which letter is the
// trigger is the caller's (the catalogs choose it per language).
// Kit-internal (namespace BPrivate); docs/kit.md describes the triggers.
#pragma once

#include <QKeySequence>
#include <QString>
#include <string>

namespace BPrivate {

// trigger: one character (UTF-8). It marks the first character of label
// equal to it, else the first equal to it ignoring case; a trigger that is
// empty or stands nowhere in the label marks nothing.
QString MenuText(const std::string& label, const std::string& trigger);

// Ctrl (and Shift, with B_SHIFT_KEY in modifiers) with the letter shortcut,
// as an item shows it beside its label; empty for no letter A to Z.
QKeySequence ShortcutKeys(char shortcut, unsigned int modifiers);

}  // namespace BPrivate
