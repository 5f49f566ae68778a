// The calculation file's content: what is written for each window, what is
// read back, and the first fault of a file that is not to be trusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CalculationFile.h"
#include "model/CalculationRefusal.h"
#include "model/LoadModels.h"
#include "model/ModelKey.h"

namespace {

DocumentNode List()
{
  DocumentNode list;
  list.kind = DocumentNode::Kind::kList;
  return list;
}

const LoadModel& ModelAt(size_t index)
{
  return *LoadModels()[index];
}

// A valid file's tree, written out by hand (not by the code under test).
DocumentNode ValidRoot()
{
  DocumentNode root = DocumentNode::Group();
  root.Set("type", DocumentNode::Text("application/x-tarvex-calculation"));
  root.Set("format", DocumentNode::Number(1));
  root.Set("model", DocumentNode::Text("groove-torsion"));
  DocumentNode main = DocumentNode::Group();
  DocumentNode mainTexts = DocumentNode::Group();
  mainTexts.Set("r/d", DocumentNode::Text("0.1"));
  mainTexts.Set("D/d", DocumentNode::Text("1.5"));
  main.Set("texts", mainTexts);
  DocumentNode notch = DocumentNode::Group();
  notch.Set("open", DocumentNode::Flag(true));
  DocumentNode notchTexts = DocumentNode::Group();
  notchTexts.Set("d", DocumentNode::Text("1.25"));
  notchTexts.Set("Sut", DocumentNode::Text("100"));
  notch.Set("texts", notchTexts);
  notch.Set("units", DocumentNode::Text("in-kpsi"));
  DocumentNode windows = DocumentNode::Group();
  windows.Set("main", main);
  windows.Set("notch-factor", notch);
  root.Set("windows", windows);
  return root;
}

// The member at a dotted path ("windows.notch-factor.texts.d"), made as
// groups on the way; value replaces it.
void SetAt(DocumentNode& root, const std::string& path, const DocumentNode& value)
{
  DocumentNode* node = &root;
  size_t start = 0;
  for (;;) {
    // Keys hold no '.' but "r/d" and "D/d" hold '/': split on '.' only.
    const size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
    if (dot == std::string::npos) {
      node->Set(key, value);
      return;
    }
    if (node->Member(key) == nullptr)
      node->Set(key, DocumentNode::Group());
    for (auto& [name, member] : node->members) {
      if (name == key)
        node = &member;
    }
    start = dot + 1;
  }
}

void RemoveAt(DocumentNode& root, const std::string& path)
{
  DocumentNode* node = &root;
  size_t start = 0;
  for (;;) {
    const size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
    auto& members = node->members;
    for (auto it = members.begin(); it != members.end(); ++it) {
      if (it->first != key)
        continue;
      if (dot == std::string::npos) {
        members.erase(it);
        return;
      }
      node = &it->second;
      break;
    }
    if (dot == std::string::npos)
      return;
    start = dot + 1;
  }
}

TEST(ModelKeyTest, EveryModelHasItsOwnKeyAndIsFoundByIt)
{
  const std::vector<std::string> expected = {"shoulder-force",   "shoulder-bending",
                                             "shoulder-torsion", "groove-force",
                                             "groove-bending",   "groove-torsion"};
  ASSERT_EQ(LoadModels().size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(ModelKeyOf(ModelAt(i)), expected[i]);
    EXPECT_EQ(ModelWithKey(expected[i]), &ModelAt(i));
  }
  EXPECT_EQ(ModelWithKey("shoulder-Bending"), nullptr);
  EXPECT_EQ(ModelWithKey(""), nullptr);
}

TEST(CalculationFileTest, AValidFileIsReadAsItStands)
{
  const CalculationReading reading = ReadCalculation(ValidRoot());
  ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
  const Calculation& calculation = reading.calculation;
  EXPECT_EQ(calculation.model, &ModelAt(5));
  ASSERT_EQ(calculation.sections.size(), 2u);
  EXPECT_EQ(calculation.sections[0].key, "main");
  EXPECT_EQ(calculation.sections[0].texts, (std::vector<std::string>{"0.1", "1.5"}));
  EXPECT_TRUE(calculation.sections[0].open);
  EXPECT_EQ(calculation.sections[1].key, "notch-factor");
  EXPECT_EQ(calculation.sections[1].texts, (std::vector<std::string>{"1.25", "100"}));
  EXPECT_EQ(calculation.sections[1].units, "in-kpsi");
  EXPECT_TRUE(calculation.sections[1].open);
}

// Whatever a window holds comes back from its document unchanged: texts
// as typed (no number, empty, a comma, a quote, a line feed, non-ASCII),
// each unit system, open or closed.
struct RoundTripRow {
  const char* what;
  size_t model;
  std::vector<std::string> mainTexts;
  bool notchOpen;
  std::vector<std::string> notchTexts;
  const char* units;
};

TEST(CalculationFileTest, EveryWindowsStateComesBackFromItsDocument)
{
  const RoundTripRow rows[] = {
      {"the defaults", 0, {"0.10", "1.2"}, false, {"", ""}, "mm-MPa"},
      {"both open, in inches", 1, {"0.05", "2"}, true, {"1.25", "100"}, "in-kpsi"},
      {"texts that are no numbers", 4, {"0,10", "abc"}, true, {" 32 ", "690 MPa"}, "mm-MPa"},
      {"quotes, a line feed, non-ASCII", 2, {"\"0.1\"", "1\n2"}, false, {"√a", "Ä"}, "in-kpsi"},
      {"empty fields", 3, {"", ""}, true, {"", ""}, "mm-MPa"},
  };
  for (const RoundTripRow& row : rows) {
    SCOPED_TRACE(row.what);
    Calculation calculation = DefaultCalculation(ModelAt(row.model));
    calculation.sections[0].texts = row.mainTexts;
    calculation.sections[1].open = row.notchOpen;
    calculation.sections[1].texts = row.notchTexts;
    calculation.sections[1].units = row.units;
    const CalculationReading reading = ReadCalculation(CalculationDocument(calculation));
    ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
    EXPECT_EQ(reading.calculation, calculation);
  }
}

// Keys this version does not know are left alone; a key left out leaves
// its field empty, its units and open state at their defaults.
TEST(CalculationFileTest, UnknownKeysAreIgnoredAndMissingOnesLeaveTheFieldEmpty)
{
  DocumentNode root = ValidRoot();
  SetAt(root, "comment", DocumentNode::Text("shaft 4711"));
  SetAt(root, "windows.safety-factor.texts.Ma", DocumentNode::Text("150"));
  SetAt(root, "windows.main.texts.t/r", DocumentNode::Number(3));
  RemoveAt(root, "windows.notch-factor.texts.Sut");
  RemoveAt(root, "windows.notch-factor.units");
  RemoveAt(root, "windows.notch-factor.open");
  const CalculationReading reading = ReadCalculation(root);
  ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
  EXPECT_EQ(reading.calculation.sections[0].texts, (std::vector<std::string>{"0.1", "1.5"}));
  EXPECT_EQ(reading.calculation.sections[1].texts, (std::vector<std::string>{"1.25", ""}));
  EXPECT_EQ(reading.calculation.sections[1].units, "mm-MPa");
  EXPECT_FALSE(reading.calculation.sections[1].open);

  DocumentNode bare = ValidRoot();
  RemoveAt(bare, "windows");
  const CalculationReading empty = ReadCalculation(bare);
  ASSERT_EQ(empty.fault, CalculationFault::kNone);
  EXPECT_EQ(empty.calculation, DefaultCalculation(ModelAt(5)));
}

// Each fault found first, with the key that holds it.
struct RefusalRow {
  const char* what;
  const char* path;  // set to value; removed when value is null
  std::optional<DocumentNode> value;
  CalculationFault fault;
  const char* key;
  const char* shown = "";  // the value the alert names
};

TEST(CalculationFileTest, AFileThatIsNotToBeTrustedIsRefusedAtItsFirstFault)
{
  const RefusalRow rows[] = {
      {"no type", "type", std::nullopt, CalculationFault::kNotCalculationFile, "type"},
      {"another type", "type", DocumentNode::Text("application/json"),
       CalculationFault::kNotCalculationFile, "type"},
      {"no format", "format", std::nullopt, CalculationFault::kNotCalculationFile, "format"},
      {"a newer format", "format", DocumentNode::Number(2), CalculationFault::kNewerFormat,
       "format", "2"},
      {"a format as text", "format", DocumentNode::Text("1"), CalculationFault::kNotWholeNumber,
       "format"},
      {"a fractional format", "format", DocumentNode::Number(1.5),
       CalculationFault::kNotWholeNumber, "format"},
      {"format 0", "format", DocumentNode::Number(0), CalculationFault::kNotWholeNumber,
       "format"},
      {"an unknown model", "model", DocumentNode::Text("flat-bar-bending"),
       CalculationFault::kUnknownModel, "model", "flat-bar-bending"},
      {"no model", "model", std::nullopt, CalculationFault::kUnknownModel, "model", ""},
      {"a model as number", "model", DocumentNode::Number(2), CalculationFault::kNotText,
       "model"},
      {"windows as text", "windows", DocumentNode::Text("all"), CalculationFault::kNotGroup,
       "windows"},
      {"a number where a text belongs", "windows.main.texts.r/d", DocumentNode::Number(0.1),
       CalculationFault::kNotText, "windows.main.texts.r/d"},
      {"true where a text belongs", "windows.notch-factor.texts.Sut", DocumentNode::Flag(true),
       CalculationFault::kNotText, "windows.notch-factor.texts.Sut"},
      {"open as text", "windows.notch-factor.open", DocumentNode::Text("yes"),
       CalculationFault::kNotTrueOrFalse, "windows.notch-factor.open"},
      {"texts as a list", "windows.notch-factor.texts", List(), CalculationFault::kNotGroup, "windows.notch-factor.texts"},
      {"unknown units", "windows.notch-factor.units", DocumentNode::Text("m-GPa"),
       CalculationFault::kUnknownValue, "windows.notch-factor.units", "m-GPa"},
      {"a section as text", "windows.main", DocumentNode::Text("r/d 0.1"),
       CalculationFault::kNotGroup, "windows.main"},
  };
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(row.what);
    DocumentNode root = ValidRoot();
    if (row.value)
      SetAt(root, row.path, *row.value);
    else
      RemoveAt(root, row.path);
    const CalculationReading reading = ReadCalculation(root);
    EXPECT_EQ(reading.fault, row.fault);
    EXPECT_EQ(reading.key, row.key);
    EXPECT_EQ(reading.value, row.shown);
  }
  EXPECT_EQ(ReadCalculation(DocumentNode::Text("x")).fault, CalculationFault::kNotCalculationFile);
}

TEST(CalculationFileTest, TheRefusalNamesTheFileTheKeyAndTheValue)
{
  CalculationReading reading;
  reading.fault = CalculationFault::kUnknownModel;
  reading.key = "model";
  reading.value = "flat-bar";
  const CalculationRefusal refusal = RefusalOf(reading, "shaft.tarvex");
  EXPECT_STREQ(refusal.message, "%1 names a model this version does not know:\n%2 is \"%3\".");
  EXPECT_EQ(refusal.values, (std::vector<std::string>{"shaft.tarvex", "model", "flat-bar"}));
  for (CalculationFault fault :
       {CalculationFault::kUnreadable, CalculationFault::kNotRegularFile,
        CalculationFault::kTooLarge, CalculationFault::kNotCalculationFile,
        CalculationFault::kNewerFormat, CalculationFault::kNotWholeNumber,
        CalculationFault::kNotText, CalculationFault::kNotTrueOrFalse,
        CalculationFault::kNotGroup, CalculationFault::kUnknownValue}) {
    reading.fault = fault;
    EXPECT_NE(std::string(RefusalOf(reading, "x").message).find("%1"), std::string::npos)
        << "a refusal that does not name the file";
  }
}

TEST(CalculationFileTest, OnlyTypedOrChosenChangesCountAsChanges)
{
  const Calculation saved = ReadCalculation(ValidRoot()).calculation;
  Calculation closed = saved;
  closed.sections[1].open = false;
  EXPECT_TRUE(SameEntries(saved, closed));
  Calculation typed = saved;
  typed.sections[1].texts[1] = "101";
  EXPECT_FALSE(SameEntries(saved, typed));
  Calculation units = saved;
  units.sections[1].units = "mm-MPa";
  EXPECT_FALSE(SameEntries(saved, units));
  Calculation model = saved;
  model.model = &ModelAt(0);
  EXPECT_FALSE(SameEntries(saved, model));
}

struct NameRow {
  size_t model;
  const char* diameterRatio;
  const char* name;
};

TEST(CalculationFileTest, TheProposedNameSaysTheModelAndDd)
{
  const NameRow rows[] = {
      {1, "1.2", "shoulder-bending-Dd-1_2.tarvex"},
      {0, "2.00", "shoulder-force-Dd-2.tarvex"},
      {5, "1.256", "groove-torsion-Dd-1_26.tarvex"},
      {3, "", "groove-force.tarvex"},
      {3, "1,2", "groove-force.tarvex"},
      {3, "1e300", "groove-force.tarvex"},
      {3, "-1", "groove-force.tarvex"},
  };
  for (const NameRow& row : rows)
    EXPECT_EQ(ProposedCalculationName(ModelAt(row.model), row.diameterRatio), row.name)
        << row.diameterRatio;
}

}  // namespace
