// The project's own rules for a translation catalog against the message
// template: each translation with as many line feeds as its key, a text
// laid out for a fixed-width font (the About text) still centred line by
// line, and each menu trigger one character of its label's translation. Whether every key is translated, and none fuzzy, is left to gettext's
// msgcmp, and whether each keeps its key's placeholders to msgfmt's
// qt-format check; reading the files is left to the caller.
#pragma once

#include "catalog/PoCatalog.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The About box shows its text in the fixed-width font on lines of this many
// characters.
constexpr int kFixedLayoutWidth = 33;

int CountLineFeeds(std::string_view text);

// Characters, not bytes, of UTF-8 text: "é" is one.
std::size_t CountCharacters(std::string_view utf8);

// A key of several lines whose every non-empty line starts with a blank is a
// layout for the fixed-width font.
bool IsFixedLayout(std::string_view key);

// A line is centred when moving it by at most one blank would centre it
// exactly: "        factor of stress Kt" (8 blanks, 19 characters) is, on 33,
// since 7 blanks would leave 7 on either side. An empty line is centred.
bool IsCentredLine(std::string_view line, int width);

// An entry with a context is a menu label's trigger: the context is the
// label's key, the key the English trigger. Its translation must be one
// character standing in the label's translation (in the label's key where
// the catalog leaves the label untranslated), in either case for ASCII
// letters, as the kit finds it. Whether the letters of one menu clash
// depends on what the windows put in each menu, and is checked on the
// windows themselves.
bool IsTriggerOf(std::string_view trigger, std::string_view label);

// One message per fault, naming the key; empty when the catalog passes. Keys
// that the catalog lacks, leaves empty or marks fuzzy are msgcmp's to report
// and are passed over here.
std::vector<std::string> CheckCatalog(const std::vector<PoEntry>& templateEntries,
                                      const std::vector<PoEntry>& catalogEntries);
