// Reading catalogs: the catalog check is only as good as its reading of the
// .po files, so each construct that gettext writes is read back here.
#include "catalog/PoCatalog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ExpectedEntry {
  std::string context;
  std::string key;
  std::string translation;
  bool fuzzy;
};

struct ParseRow {
  std::string_view name;
  std::string_view text;
  std::vector<ExpectedEntry> entries;
  std::size_t errors;
};

std::ostream& operator<<(std::ostream& out, const ParseRow& row)
{
  return out << row.name;
}

// The texts are written as gettext tools write them (msgcat, xgettext).
const ParseRow kParseRows[] = {
    {"the header entry is not a key",
     "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\nmsgid \"Model\"\nmsgstr \"Modell\"\n",
     {{"", "Model", "Modell", false}},
     0},
    {"continuation lines join, escapes decode",
     "msgid \"\"\n\"a \\\"b\\\"\\n\"\n\"c\\\\d\\te\"\nmsgstr \"\"\n\"x\\n\"\n\"y\"\n",
     {{"", "a \"b\"\nc\\d\te", "x\ny", false}},
     0},
    {"a fuzzy flag among others marks the entry",
     "#. note\n#: src/View.cpp:12\n#, fuzzy, c-format\nmsgid \"Ok\"\nmsgstr \"OK\"\n\n"
     "msgid \"About\"\nmsgstr \"Info\"\n",
     {{"", "Ok", "OK", true}, {"", "About", "Info", false}},
     0},
    {"obsolete entries are skipped",
     "#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n\nmsgid \"New\"\nmsgstr \"\"\n",
     {{"", "New", "", false}},
     0},
    {"a context belongs to the key after it",
     "msgctxt \"menu\"\nmsgid \"About\"\nmsgstr \"Info\"\n",
     {{"menu", "About", "Info", false}},
     0},
    {"plural forms give the first translation",
     "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"Datei\"\nmsgstr[1] \"Dateien\"\n",
     {{"", "file", "Datei", false}},
     0},
    {"entries without a blank line between them stay apart",
     "msgid \"A\"\nmsgstr \"a\"\nmsgid \"B\"\nmsgstr \"b\"\n",
     {{"", "A", "a", false}, {"", "B", "b", false}},
     0},
    {"windows line ends are read", "msgid \"A\"\r\nmsgstr \"a\"\r\n", {{"", "A", "a", false}}, 0},
    {"a line that is no PO syntax is an error",
     "msgid \"A\"\nmsgstr \"a\"\nnonsense\n",
     {{"", "A", "a", false}},
     1},
    {"an unknown escape is an error", "msgid \"A\\q\"\nmsgstr \"a\"\n", {}, 1},
};

class ParsePoCatalogTest : public testing::TestWithParam<ParseRow> {};

TEST_P(ParsePoCatalogTest, ReadsEntries)
{
  const ParseRow& row = GetParam();
  const PoCatalog catalog = ParsePoCatalog(row.text);
  EXPECT_EQ(catalog.errors.size(), row.errors);
  ASSERT_EQ(catalog.entries.size(), row.entries.size());
  for (std::size_t i = 0; i < row.entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(catalog.entries[i].context, row.entries[i].context);
    EXPECT_EQ(catalog.entries[i].key, row.entries[i].key);
    EXPECT_EQ(catalog.entries[i].translation, row.entries[i].translation);
    EXPECT_EQ(catalog.entries[i].fuzzy, row.entries[i].fuzzy);
  }
}

INSTANTIATE_TEST_SUITE_P(Constructs, ParsePoCatalogTest, testing::ValuesIn(kParseRows));

}  // namespace
