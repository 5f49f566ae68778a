// Reads the entries of a gettext catalog (.po) or template (.pot): context,
// key, translation and whether it is marked fuzzy. Only what the catalog check
// needs; compiling catalogs and checking their syntax are left to msgfmt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PoEntry {
  std::string context;
  std::string key;
  // The singular translation; msgstr[0] for an entry with plural forms.
  std::string translation;
  bool fuzzy = false;
  // Where the entry's msgid stands, for messages.
  int line = 0;
};

struct PoCatalog {
  // Without the header entry (the empty key) and without obsolete entries.
  std::vector<PoEntry> entries;
  std::vector<std::string> errors;
};

PoCatalog ParsePoCatalog(std::string_view text);
