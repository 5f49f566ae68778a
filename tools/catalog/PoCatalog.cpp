#include "catalog/PoCatalog.h"

#include <optional>
#include <string>
#include <utility>

namespace {

enum class Field { kNone, kContext, kKey, kPluralKey, kTranslation, kOtherPlural };

bool StartsWith(std::string_view text, std::string_view prefix)
{
  return text.substr(0, prefix.size()) == prefix;
}

// One quoted string with C escapes: "a\"b\n" gives a"b and a line feed.
std::optional<std::string> Unquote(std::string_view text)
{
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t\r");
  if (first == std::string_view::npos || last <= first || text[first] != '"' || text[last] != '"')
    return std::nullopt;
  std::string result;
  for (std::size_t i = first + 1; i < last; ++i) {
    if (text[i] != '\\') {
      result += text[i];
      continue;
    }
    if (++i == last)
      return std::nullopt;
    switch (text[i]) {
      case 'n':
        result += '\n';
        break;
      case 't':
        result += '\t';
        break;
      case 'r':
        result += '\r';
        break;
      case '"':
        result += '"';
        break;
      case '\\':
        result += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return result;
}

class Reader {
public:
  void Line(std::string_view line, int number);
  PoCatalog Finish();

private:
  void _Flush();
  void _Error(int number, const std::string& what);

  PoCatalog fCatalog;
  PoEntry fEntry;
  bool fHasKey = false;
  bool fFuzzyPending = false;
  Field fField = Field::kNone;
};

void Reader::Line(std::string_view line, int number)
{
  if (line.empty() || line.find_first_not_of(" \t\r") == std::string_view::npos) {
    _Flush();
    return;
  }
  if (StartsWith(line, "#~"))
    return;
  if (StartsWith(line, "#,")) {
    if (fHasKey)
      _Flush();
    if (line.find("fuzzy") != std::string_view::npos)
      fFuzzyPending = true;
    return;
  }
  if (line[0] == '#')
    return;

  struct Keyword {
    std::string_view name;
    Field field;
  };
  static constexpr Keyword kKeywords[] = {
      {"msgctxt ", Field::kContext},    {"msgid_plural ", Field::kPluralKey},
      {"msgid ", Field::kKey},          {"msgstr[0] ", Field::kTranslation},
      {"msgstr[", Field::kOtherPlural}, {"msgstr ", Field::kTranslation},
  };
  std::string_view rest = line;
  Field field = Field::kNone;
  for (const Keyword& keyword : kKeywords) {
    if (StartsWith(line, keyword.name)) {
      field = keyword.field;
      rest = line.substr(keyword.name.size());
      if (field == Field::kOtherPlural)
        rest = rest.substr(rest.find(']') + 1);
      break;
    }
  }
  if (field == Field::kNone && line[0] != '"') {
    _Error(number, "unknown line");
    return;
  }
  // Entries need not be separated by a blank line: a context or a key that
  // follows a key opens the next entry.
  if ((field == Field::kContext || field == Field::kKey) && fHasKey)
    _Flush();
  if (field != Field::kNone)
    fField = field;

  const std::optional<std::string> piece = Unquote(rest);
  if (!piece) {
    _Error(number, "malformed string");
    return;
  }
  switch (fField) {
    case Field::kContext:
      fEntry.context += *piece;
      break;
    case Field::kKey:
      if (field == Field::kKey) {
        fHasKey = true;
        fEntry.line = number;
      }
      fEntry.key += *piece;
      break;
    case Field::kTranslation:
      fEntry.translation += *piece;
      break;
    case Field::kPluralKey:
    case Field::kOtherPlural:
      break;
    case Field::kNone:
      _Error(number, "string outside an entry");
      break;
  }
}

PoCatalog Reader::Finish()
{
  _Flush();
  return std::move(fCatalog);
}

void Reader::_Flush()
{
  if (fHasKey && !fEntry.key.empty()) {
    fEntry.fuzzy = fFuzzyPending;
    fCatalog.entries.push_back(std::move(fEntry));
  }
  fEntry = PoEntry();
  fHasKey = false;
  fFuzzyPending = false;
  fField = Field::kNone;
}

void Reader::_Error(int number, const std::string& what)
{
  fCatalog.errors.push_back("line " + std::to_string(number) + ": " + what);
}

}  // namespace

PoCatalog ParsePoCatalog(std::string_view text)
{
  Reader reader;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reader.Line(text.substr(0, end), ++number);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return reader.Finish();
}
