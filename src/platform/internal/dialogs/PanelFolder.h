// Where the save panel opens: the folder a file was last saved into, kept
// across runs in the program's settings file, or the user's Pictures folder
// (XDG user dirs) the first time, or home. The settings file is
// $XDG_CONFIG_HOME/tarvex/tarvex.conf (~/.config when unset), and this folder
// is its only setting. A settings file that is not the program's own (not
// text of INI groups and keys with a [SavePanel] group, more than 64 KiB) or
// cannot be read (a folder, no permission) is neither read nor written: it
// stays as it is, and stderr says so once. Showing the panel is FilePanel's.
// Kit-internal.
#pragma once

#include <string>

namespace BPrivate {

std::string SettingsFilePath();

// Whether the file at path may be read and written as the settings file:
// it does not exist (yet), or it is a readable regular file that holds
// nothing, or our settings.
bool IsOwnSettingsFile(const std::string& path);

// An existing folder: the one kept, if it still is one, or the first-time
// folder.
std::string PanelStartFolder();

// Keeps folder for the next panel, in this run and later ones. A settings
// file that cannot be written, or is not ours, costs only that: the next
// panel opens in the first-time folder.
void KeepPanelFolder(const std::string& folder);

}  // namespace BPrivate
