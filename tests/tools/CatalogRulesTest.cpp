// The rules of the catalog check: centring on the About box's fixed-width
// lines, recognising a fixed layout, and the faults reported for a catalog.
// Placeholders are gettext's to check (tests/tools/CatalogFaults.cmake).
#include "catalog/CatalogRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program's About text, the one key with a fixed layout.
constexpr std::string_view kAboutKey =
    "  Calculation of concentration's\n"
    "        factor of stress Kt\n"
    "\n"
    "           written  by\n"
    "        The Tarvex authors\n"
    "\n"
    "         to contact me :\n"
    "        the Tarvex README\n"
    "\n"
    "              2026\n"
    "\n";

constexpr std::string_view kRangeKey =
    "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)";

// --- Centring

struct CentringRow {
  std::string_view line;
  bool centred;
  std::string_view source;
};

std::ostream& operator<<(std::ostream& out, const CentringRow& row)
{
  return out << '"' << row.line << "\" (" << row.source << ")";
}

const CentringRow kCentringRows[] = {
    {"  Calculation of concentration's", true, "About line 1: 2 + 30, half a blank off"},
    {"        factor of stress Kt", true, "About line 2: 8 + 19, one blank right of 7"},
    {"           written  by", true, "About line 4: 11 + 11, exact"},
    {"              2026", true, "About line 10: 14 + 4, half a blank off"},
    {"      factor of stress Kt", true, "6 + 19: one blank left of 7"},
    {"         factor of stress Kt", false, "9 + 19: two blanks right of 7"},
    {"     factor of stress Kt", false, "5 + 19: two blanks left of 7"},
    {"Calculation of concentration's", false, "0 + 30: one and a half blanks off"},
    {"", true, "an empty line has nothing to centre"},
    {"                ", true, "blanks alone have nothing to centre"},
    {"        factor of stress Kt   ", true, "trailing blanks are not text"},
    {"123456789012345678901234567890123", true, "33 characters fill the line"},
    {" 123456789012345678901234567890123", false, "1 + 33 overflows the line"},
    {"              \xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc", true,
     "14 + 6 umlauts: centred by characters; by bytes 3.5 blanks off"},
    {"           \xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc", false,
     "11 + 6 umlauts: centred by bytes; by characters 2.5 blanks off"},
};

class CentringTest : public testing::TestWithParam<CentringRow> {};

TEST_P(CentringTest, OnTheAboutBoxWidth)
{
  const CentringRow& row = GetParam();
  EXPECT_EQ(IsCentredLine(row.line, kFixedLayoutWidth), row.centred);
}

INSTANTIATE_TEST_SUITE_P(Lines, CentringTest, testing::ValuesIn(kCentringRows));

// --- Fixed layout

struct LayoutRow {
  std::string_view key;
  bool fixedLayout;
  std::string_view source;
};

std::ostream& operator<<(std::ostream& out, const LayoutRow& row)
{
  return out << row.source;
}

const LayoutRow kLayoutRows[] = {
    {kAboutKey, true, "the About text"},
    {kRangeKey, false, "an alert message of two lines"},
    {"Till now only the circular section model with force is supported.\n"
     "Feel free to contribute implementing other models.",
     false, "the Model text"},
    {"Model", false, "a menu label"},
    {"        indented but one line", false, "one line is no layout"},
    {"   first\nsecond\n", false, "a line without a leading blank"},
};

class LayoutTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutTest, IsRecognisedFromTheKey)
{
  EXPECT_EQ(IsFixedLayout(GetParam().key), GetParam().fixedLayout);
}

INSTANTIATE_TEST_SUITE_P(Keys, LayoutTest, testing::ValuesIn(kLayoutRows));

// --- Catalog faults

PoEntry MakeEntry(std::string_view key, std::string_view translation, bool fuzzy = false,
                  std::string_view context = "")
{
  PoEntry entry;
  entry.context = context;
  entry.key = key;
  entry.translation = translation;
  entry.fuzzy = fuzzy;
  return entry;
}

constexpr std::string_view kAboutGerman =
    "          Berechnung der\n"
    "         Kerbformzahl Kt\n"
    "\n"
    "         geschrieben von\n"
    "        den Tarvex-Autoren\n"
    "\n"
    "             Kontakt:\n"
    "       siehe Tarvex-README\n"
    "\n"
    "               2026\n"
    "\n";

constexpr std::string_view kRangeGerman =
    "Der eingegebene Wert von r/d liegt au\xc3\x9f"
    "erhalb des G\xc3\xbcltigkeitsbereichs\n"
    "( 0 < r/d <= 0.30)";

constexpr std::string_view kIntervalKey =
    "For D/d %1 at a shoulder under bending the fit holds\n"
    "for %2 <= r/d <= %3";

constexpr std::string_view kIntervalGerman =
    "F\xc3\xbcr D/d %1 gilt die N\xc3\xa4herung bei Biegung\n"
    "f\xc3\xbcr %2 <= r/d <= %3";

struct CatalogRow {
  std::string_view name;
  std::vector<PoEntry> catalog;
  // Each fragment must name exactly one reported fault, and nothing else
  // may be reported.
  std::vector<std::string> faults;
};

std::ostream& operator<<(std::ostream& out, const CatalogRow& row)
{
  return out << row.name;
}

std::vector<PoEntry> TemplateEntries()
{
  return {MakeEntry("Model", ""),
          MakeEntry("Ok", ""),
          MakeEntry(kRangeKey, ""),
          MakeEntry(kAboutKey, ""),
          MakeEntry(kIntervalKey, ""),
          MakeEntry("M", "", false, "Model"),
          MakeEntry("A", "", false, "About the models"),
          MakeEntry("U", "", false, "Units")};
}

std::vector<PoEntry> GoodCatalog()
{
  return {MakeEntry("Model", "Modell"),
          MakeEntry("Ok", "OK"),
          MakeEntry(kRangeKey, kRangeGerman),
          MakeEntry(kAboutKey, kAboutGerman),
          MakeEntry(kIntervalKey, kIntervalGerman),
          MakeEntry("About the models",
                    "\xc3\x9c"
                    "ber die Modelle"),
          MakeEntry("M", "M", false, "Model"),
          MakeEntry("A", "\xc3\x9c", false, "About the models"),
          MakeEntry("U", "n", false, "Units")};
}

std::vector<PoEntry> CatalogWith(const std::string_view key, const PoEntry& replacement)
{
  std::vector<PoEntry> catalog = GoodCatalog();
  for (PoEntry& entry : catalog) {
    if (entry.key == key)
      entry = replacement;
  }
  return catalog;
}

std::vector<PoEntry> CatalogWithout(std::string_view key)
{
  std::vector<PoEntry> catalog = GoodCatalog();
  std::erase_if(catalog, [key](const PoEntry& entry) { return entry.key == key; });
  return catalog;
}

std::string AboutWithLine(std::size_t index, std::string_view line)
{
  std::vector<std::string> lines;
  std::string text(kAboutGerman);
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines[index] = line;
  std::string result;
  for (const std::string& each : lines)
    result += each + "\n";
  return result;
}

std::vector<CatalogRow> CatalogRows()
{
  std::vector<PoEntry> withExtra = GoodCatalog();
  withExtra.push_back(MakeEntry("Calculate!", "Berechnen!"));
  return {
      {"a complete catalog passes", GoodCatalog(), {}},
      {"keys that the sources lack are no fault", withExtra, {}},
      // Missing, empty and fuzzy translations are msgcmp's to report
      // (tools.catalog_faults); here they are passed over, whatever their
      // layout.
      {"a missing key is left to msgcmp", CatalogWithout("Ok"), {}},
      {"an empty translation is left to msgcmp", CatalogWith("Ok", MakeEntry("Ok", "")), {}},
      {"a fuzzy translation is left to msgcmp",
       CatalogWith(kRangeKey, MakeEntry(kRangeKey,
                                        "r/d au\xc3\x9f"
                                        "erhalb",
                                        true)),
       {}},
      {"a key under another context is not the key",
       CatalogWith(kRangeKey, MakeEntry(kRangeKey,
                                        "r/d au\xc3\x9f"
                                        "erhalb",
                                        false, "alert")),
       {}},
      {"a two-line message joined into one line",
       CatalogWith(kRangeKey, MakeEntry(kRangeKey,
                                        "r/d liegt au\xc3\x9f"
                                        "erhalb ( 0 < r/d <= 0.30)")),
       {"0 line feeds in the translation, 1 in the key"}},
      {"the About text one line longer",
       CatalogWith(kAboutKey, MakeEntry(kAboutKey, std::string(kAboutGerman) + "\n")),
       {"12 line feeds in the translation, 11 in the key"}},
      {"an About line flush left",
       CatalogWith(kAboutKey, MakeEntry(kAboutKey, AboutWithLine(1, "Kerbformzahl Kt"))),
       {"line 2 \"Kerbformzahl Kt\" is not centred on 33 characters"}},
      // A trigger stands in its label's translation, or in the label's key
      // where the catalog leaves the label untranslated ("Units" here).
      {"a trigger in the other case of its label's letter",
       CatalogWith("M", MakeEntry("M", "m", false, "Model")),
       {}},
      {"a trigger that its translated label lacks",
       CatalogWith("M", MakeEntry("M", "X", false, "Model")),
       {"\"M\" (trigger of \"Model\"): \"X\" is not one character of \"Modell\""}},
      {"a trigger of the English label where the label is translated",
       CatalogWith("A", MakeEntry("A", "A", false, "About the models")),
       {"\"A\" (trigger of \"About the models\")"}},
      {"a trigger of two characters",
       CatalogWith("M", MakeEntry("M", "Mo", false, "Model")),
       {"\"Mo\" is not one character"}},
      {"a non-ASCII trigger of the other case",
       CatalogWith("A", MakeEntry("A", "\xc3\xbc", false, "About the models")),
       {"(trigger of \"About the models\")"}},
      {"a trigger that the untranslated label's key lacks",
       CatalogWith("U", MakeEntry("U", "E", false, "Units")),
       {"\"E\" is not one character of \"Units\""}},
      {"an About line too wide",
       CatalogWith(kAboutKey,
                   MakeEntry(kAboutKey, AboutWithLine(4, "der Autoren und Autorinnen von Tarvex"))),
       {"line 5 \"der Autoren und Autorinnen von Tarvex\" is not centred"}},
  };
}

class CheckCatalogTest : public testing::TestWithParam<CatalogRow> {};

TEST_P(CheckCatalogTest, ReportsEachFault)
{
  const CatalogRow& row = GetParam();
  const std::vector<std::string> problems = CheckCatalog(TemplateEntries(), row.catalog);
  for (const std::string& fault : row.faults) {
    const auto naming = std::count_if(
        problems.begin(), problems.end(),
        [&fault](const std::string& problem) { return problem.find(fault) != std::string::npos; });
    EXPECT_EQ(naming, 1) << "fault: " << fault;
  }
  EXPECT_EQ(problems.size(), row.faults.size()) << testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Catalogs, CheckCatalogTest, testing::ValuesIn(CatalogRows()));

}  // namespace
