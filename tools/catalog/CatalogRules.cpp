#include "catalog/CatalogRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::vector<std::string_view> SplitLines(std::string_view text)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size())
    lines.push_back(text.substr(start));
  return lines;
}

// The key as a C string literal, shortened: "Model", "The value of r/d\n...".
std::string Quoted(std::string_view key)
{
  constexpr std::size_t kShown = 40;
  std::string shown;
  for (char c : key.substr(0, kShown))
    shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "\"" + shown + (key.size() > kShown ? "...\"" : "\"");
}

const PoEntry* FindEntry(const std::vector<PoEntry>& entries, const PoEntry& wanted)
{
  const auto found = std::find_if(entries.begin(), entries.end(), [&wanted](const PoEntry& entry) {
    return entry.key == wanted.key && entry.context == wanted.context;
  });
  return found == entries.end() ? nullptr : &*found;
}

// The translation of key without context, or key itself where the catalog
// has none.
std::string_view LabelShown(const std::vector<PoEntry>& entries, std::string_view key)
{
  const auto found = std::find_if(entries.begin(), entries.end(), [key](const PoEntry& entry) {
    return entry.context.empty() && entry.key == key;
  });
  if (found == entries.end() || found->translation.empty() || found->fuzzy)
    return key;
  return found->translation;
}

char AsciiLower(char c)
{
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsTriggerOf(std::string_view trigger, std::string_view label)
{
  if (trigger.empty() || CountCharacters(trigger) != 1)
    return false;
  if (label.find(trigger) != std::string_view::npos)
    return true;
  if (trigger.size() != 1)
    return false;
  return std::any_of(label.begin(), label.end(),
                     [t = AsciiLower(trigger[0])](char c) { return AsciiLower(c) == t; });
}

int CountLineFeeds(std::string_view text)
{
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::size_t CountCharacters(std::string_view utf8)
{
  // Continuation bytes of a multi-byte sequence have the form 10xxxxxx.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsFixedLayout(std::string_view key)
{
  if (CountLineFeeds(key) == 0)
    return false;
  const std::vector<std::string_view> lines = SplitLines(key);
  return std::all_of(lines.begin(), lines.end(),
                     [](std::string_view line) { return line.empty() || line[0] == ' '; });
}

bool IsCentredLine(std::string_view line, int width)
{
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return true;
  const std::size_t last = line.find_last_not_of(' ');
  const int blanks = static_cast<int>(first);
  const int characters = static_cast<int>(CountCharacters(line.substr(first, last - first + 1)));
  // Centred exactly when the blanks on the left and the room on the right
  // are equal, i.e. 2 * blanks + characters == width; one blank off shifts
  // that sum by 2.
  return blanks + characters <= width && std::abs(2 * blanks + characters - width) <= 2;
}

std::vector<std::string> CheckCatalog(const std::vector<PoEntry>& templateEntries,
                                      const std::vector<PoEntry>& catalogEntries)
{
  std::vector<std::string> problems;
  for (const PoEntry& wanted : templateEntries) {
    const std::string name = Quoted(wanted.key);
    const PoEntry* entry = FindEntry(catalogEntries, wanted);
    if (entry == nullptr || entry->translation.empty() || entry->fuzzy)
      continue;
    if (!wanted.context.empty()) {
      const std::string_view label = LabelShown(catalogEntries, wanted.context);
      if (!IsTriggerOf(entry->translation, label)) {
        problems.push_back(name + " (trigger of " + Quoted(wanted.context) + "): \"" +
                           entry->translation + "\" is not one character of \"" +
                           std::string(label) + "\"");
      }
      continue;
    }
    const int keyLineFeeds = CountLineFeeds(wanted.key);
    const int translationLineFeeds = CountLineFeeds(entry->translation);
    if (keyLineFeeds != translationLineFeeds) {
      problems.push_back(name + ": " + std::to_string(translationLineFeeds) +
                         " line feeds in the translation, " + std::to_string(keyLineFeeds) +
                         " in the key");
    }
    if (!IsFixedLayout(wanted.key))
      continue;
    const std::vector<std::string_view> lines = SplitLines(entry->translation);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!IsCentredLine(lines[i], kFixedLayoutWidth)) {
        problems.push_back(name + ": line " + std::to_string(i + 1) + " \"" +
                           std::string(lines[i]) + "\" is not centred on " +
                           std::to_string(kFixedLayoutWidth) + " characters");
      }
    }
  }
  return problems;
}
