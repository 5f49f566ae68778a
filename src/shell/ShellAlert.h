// The shell's one way to show an alert: a title, a text and a single button
// ("Ok" unless told), as an information note in the fixed-width font (the
// About texts, whose lines are laid out for it) or as a warning in the plain
// font. Looking up the title and the button is done here; the text comes
// ready to show.
#pragma once

#include <string>

enum class ShellAlertKind { kFixedWidthNote, kWarning };

// titleKey, buttonKey: keys of the text lookup. Blocks the window's thread
// until the alert is dismissed, as BAlert::Go does.
void ShowShellAlert(ShellAlertKind kind, const char* titleKey, const std::string& text,
                    const char* buttonKey = "Ok");
