// The calculation file's content: what is written for each window, what is
// read back, and the first fault of a file that is not to be trusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CalculationFile.h"
#include "model/CalculationRefusal.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/NotchModels.h"
#include "model/TorsionModel.h"

namespace {

// An empty list, a kind that no member of ValidRoot has. The refusal table puts it where a group
// belongs.
DocumentNode List()
{
  DocumentNode list;
  list.kind = DocumentNode::Kind::kList;
  return list;
}

// A valid file's tree, written out by hand (not by the code under test).
DocumentNode ValidRoot()
{
  // Many values differ from the defaults, such as hot-rolled for machined, 99.9 for 50 and in-kpsi
  // for mm-MPa, so a member that was not read shows up as its default.
  DocumentNode root = DocumentNode::Group();
  root.Set("type", DocumentNode::Text("application/x-tarvex-calculation"));
  root.Set("format", DocumentNode::Number(1));
  root.Set("model", DocumentNode::Text("groove-torsion"));
  DocumentNode main = DocumentNode::Group();
  DocumentNode mainTexts = DocumentNode::Group();
  mainTexts.Set("r/d", DocumentNode::Text("0.1"));
  mainTexts.Set("D/d", DocumentNode::Text("1.5"));
  // A group holds its members by value, so each one is filled before it is set into its parent; a
  // later change to mainTexts would not reach the root.
  main.Set("texts", mainTexts);
  DocumentNode notch = DocumentNode::Group();
  notch.Set("open", DocumentNode::Flag(true));
  DocumentNode notchTexts = DocumentNode::Group();
  notchTexts.Set("d", DocumentNode::Text("1.25"));
  notchTexts.Set("Sut", DocumentNode::Text("100"));
  notchTexts.Set("target Kf", DocumentNode::Text("1.8"));
  notch.Set("texts", notchTexts);
  notch.Set("units", DocumentNode::Text("in-kpsi"));
  DocumentNode safety = DocumentNode::Group();
  safety.Set("open", DocumentNode::Flag(false));
  DocumentNode safetyTexts = DocumentNode::Group();
  // In the order in which the section's texts are read back, which AValidFileIsReadAsItStands
  // checks by position. Mm and Ta are present but empty, and "2,5" is no number with a decimal
  // point: the file keeps what was typed, not values.
  const char* safetyValues[][2] = {{"d", "30"},   {"Sut", "690"}, {"Sy", "580"}, {"T", "70"},
                                   {"Ma", "150"}, {"Mm", ""},     {"Ta", ""},    {"Tm", "120"},
                                   {"target n", "2,5"}};
  for (const auto& [key, value] : safetyValues)
    safetyTexts.Set(key, DocumentNode::Text(value));
  safety.Set("texts", safetyTexts);
  safety.Set("units", DocumentNode::Text("mm-MPa"));
  DocumentNode choices = DocumentNode::Group();
  choices.Set("surface", DocumentNode::Text("hot-rolled"));
  // Written as text although it looks like a number; a number node here is refused.
  choices.Set("reliability", DocumentNode::Text("99.9"));
  choices.Set("criterion", DocumentNode::Text("asme-elliptic"));
  safety.Set("choices", choices);
  DocumentNode windows = DocumentNode::Group();
  windows.Set("main", main);
  windows.Set("notch-factor", notch);
  windows.Set("safety-factor", safety);
  root.Set("windows", windows);
  return root;
}

// The member at a dotted path ("windows.notch-factor.texts.d"), made as
// groups on the way; value replaces it.
void SetAt(DocumentNode& root, const std::string& path, const DocumentNode& value)
{
  // Points at the group reached so far and moves one level down for each key of the path.
  DocumentNode* node = &root;
  size_t start = 0;
  for (;;) {
    // Keys hold no '.' but "r/d" and "D/d" hold '/': split on '.' only.
    const size_t dot = path.find('.', start);
    // Without a further dot the rest of the path is the last key. "windows.main.texts.r/d" gives
    // windows, main, texts and then r/d, and only that last one is replaced.
    const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
    if (dot == std::string::npos) {
      node->Set(key, value);
      return;
    }
    // A missing group is made before the search below, which then finds it.
    // "windows.stress-plot.texts.x" gains stress-plot and texts this way.
    if (node->Member(key) == nullptr)
      node->Set(key, DocumentNode::Group());
    // The loop keeps walking the list it started on even after node has moved, so the move does
    // not disturb it. The pointer stays good because later rounds change only the groups below it.
    for (auto& [name, member] : node->members) {
      if (name == key)
        node = &member;
    }
    start = dot + 1;
  }
}

// Unlike SetAt, this makes no groups on the way; it only steps into members that exist.
void RemoveAt(DocumentNode& root, const std::string& path)
{
  DocumentNode* node = &root;
  size_t start = 0;
  for (;;) {
    const size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
    auto& members = node->members;
    for (auto it = members.begin(); it != members.end(); ++it) {
      // Members are compared by their whole key, so "target Kf" with its space needs no special
      // care in a path.
      if (it->key != key)
        continue;
      if (dot == std::string::npos) {
        // Erasing invalidates the iterator, so the function returns at once instead of going on
        // with the loop.
        members.erase(it);
        return;
      }
      // The loop has to stop here: it is an iterator into the list of the group just left.
      node = &it->value;
      break;
    }
    // The last key was not found, so there is nothing to remove and the tree stays as it is.
    if (dot == std::string::npos)
      return;
    start = dot + 1;
  }
}

// Files already written name their models by these keys: each must still
// name its own model, written into a file and read back from it.
struct ReleasedKeyRow {
  // Written out as a literal, not taken from the model, so that renaming a model's identity fails
  // here before it makes saved files unreadable.
  const char* key;
  // A function, called anew for each use. The test compares addresses, so it must return the same
  // object every time.
  const NotchModel& (*model)();
};

TEST(CalculationFileTest, EveryReleasedModelKeyComesBackThroughTheFileAsItsModel)
{
  const ReleasedKeyRow rows[] = {
      {"shoulder-force", ForceModel},        {"shoulder-bending", BendingModel},
      {"shoulder-torsion", TorsionModel},    {"groove-force", GrooveForceModel},
      {"groove-bending", GrooveBendingModel}, {"groove-torsion", GrooveTorsionModel},
  };
  for (const ReleasedKeyRow& row : rows) {
    SCOPED_TRACE(row.key);
    const DocumentNode document = CalculationDocument(DefaultCalculation(row.model()));
    // The key is looked at in the document itself. The round trip alone would also pass if writer
    // and reader both changed to a new name.
    const DocumentNode* key = document.Member("model");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text, row.key);
    const CalculationReading reading = ReadCalculation(document);
    // Checked first, because the model is only worth comparing once the document was accepted; a
    // failure prints the key at fault.
    ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
    EXPECT_EQ(reading.calculation.model, &row.model());
  }
  // Keys are compared letter for letter, so the same name in capitals is an unknown model.
  DocumentNode shouted = ValidRoot();
  SetAt(shouted, "model", DocumentNode::Text("GROOVE-TORSION"));
  EXPECT_EQ(ReadCalculation(shouted).fault, CalculationFault::kUnknownModel);
}

// A second model of a known geometry and load is read back as itself, from
// the list it is offered in, and proposes a name of its own.
TEST(CalculationFileTest, AModelOfTheSameGeometryAndLoadIsReadBackAsItself)
{
  // A copy that differs from the bending model in its identity alone, so nothing but that name can
  // tell the two apart.
  NotchModel twin = BendingModel();
  twin.identity = "shoulder-bending-twin";
  // The reading points at a model from this list rather than copying it, so twin has to outlive
  // the reading.
  const NotchModel* const models[] = {&BendingModel(), &twin};
  const CalculationReading reading =
      ReadCalculation(CalculationDocument(DefaultCalculation(twin)), models);
  ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
  EXPECT_EQ(reading.calculation.model, &twin);
  // Without the list the reader knows only its own models, and the same document is refused.
  EXPECT_EQ(ReadCalculation(CalculationDocument(DefaultCalculation(twin))).fault,
            CalculationFault::kUnknownModel);
  EXPECT_EQ(ProposedCalculationName(twin, "1.2"), "shoulder-bending-twin-Dd-1_2.tarvex");
}

TEST(CalculationFileTest, AValidFileIsReadAsItStands)
{
  // ValidRoot was built by hand, so this checks the reader apart from CalculationDocument; an
  // error made alike in writing and reading would pass the round trip below but not this test.
  const CalculationReading reading = ReadCalculation(ValidRoot());
  ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
  const Calculation& calculation = reading.calculation;
  EXPECT_EQ(calculation.model, &GrooveTorsionModel());
  // Fatal, since the lines below index the sections. Their order is fixed: main, notch factor,
  // safety factor.
  ASSERT_EQ(calculation.sections.size(), 3u);
  EXPECT_EQ(calculation.sections[0].key, "main");
  EXPECT_EQ(calculation.sections[0].texts, (std::vector<std::string>{"0.1", "1.5"}));
  // ValidRoot gives main no "open" member, yet it reads as open.
  EXPECT_TRUE(calculation.sections[0].open);
  EXPECT_EQ(calculation.sections[1].key, "notch-factor");
  EXPECT_EQ(calculation.sections[1].texts, (std::vector<std::string>{"1.25", "100", "1.8"}));
  EXPECT_EQ(calculation.sections[1].units, "in-kpsi");
  EXPECT_TRUE(calculation.sections[1].open);
  EXPECT_EQ(calculation.sections[2].key, "safety-factor");
  // Matched by position, so the empty Mm and Ta must keep their places; dropping them would move
  // Tm's 120 into the wrong field.
  EXPECT_EQ(calculation.sections[2].texts,
            (std::vector<std::string>{"30", "690", "580", "70", "150", "", "", "120", "2,5"}));
  EXPECT_EQ(calculation.sections[2].units, "mm-MPa");
  // In the order surface, reliability, criterion, which the tests below rely on when they index
  // choices.
  EXPECT_EQ(calculation.sections[2].choices,
            (std::vector<std::string>{"hot-rolled", "99.9", "asme-elliptic"}));
  EXPECT_FALSE(calculation.sections[2].open);
}

// Whatever a window holds comes back from its document unchanged: texts
// as typed (no number, empty, a comma, a quote, a line feed, non-ASCII),
// the designs' targets among them, each unit system, open or closed.
struct RoundTripRow {
  // The members with initial values let a row stop after units; its safety-factor window is then
  // closed, empty and on its default choices.
  const char* what;
  const NotchModel& (*model)();
  std::vector<std::string> mainTexts;
  bool notchOpen;
  std::vector<std::string> notchTexts;
  const char* units;
  bool safetyOpen = false;
  // One empty text for each field of the section: d, Sut, Sy, T, Ma, Mm, Ta, Tm and target n.
  std::vector<std::string> safetyTexts = std::vector<std::string>(9);
  const char* safetyUnits = "mm-MPa";
  std::vector<std::string> safetyChoices = {"machined", "50", "goodman"};
};

TEST(CalculationFileTest, EveryWindowsStateComesBackFromItsDocument)
{
  // The two windows' unit systems are set apart from each other: a row can have the notch factor
  // in inches and the safety factor in millimetres, so mixing them up fails.
  const RoundTripRow rows[] = {
      {"the defaults", ForceModel, {"0.10", "1.2"}, false, {"", "", ""}, "mm-MPa"},
      {"both open, in inches", BendingModel, {"0.05", "2"}, true, {"1.25", "100", ""},
       "in-kpsi"},
      {"texts that are no numbers", GrooveBendingModel, {"0,10", "abc"}, true,
       {" 32 ", "690 MPa", "1,8"}, "mm-MPa"},
      {"quotes, a line feed, non-ASCII", TorsionModel, {"\"0.1\"", "1\n2"}, false,
       {"√a", "Ä", "\"2\"\n"}, "in-kpsi"},
      {"empty fields", GrooveForceModel, {"", ""}, true, {"", "", ""}, "mm-MPa"},
      {"a target Kf typed, nothing else", BendingModel, {"", ""}, true,
       {"", "", "1.8"}, "mm-MPa"},
      {"all three open, both targets, the safety factor in inches", GrooveTorsionModel,
       {"0.1", "1.5"}, true, {"1.25", "100", "1.6"}, "in-kpsi", true,
       {"1.25", "100", "85", "160", "1300", "0", "0", "1100", "2"}, "in-kpsi",
       {"as-forged", "99.9999", "soderberg"}},
      {"the safety factor's other choices, texts as typed", BendingModel, {"0.1", "1.2"},
       false, {"", "", ""}, "mm-MPa", true,
       {"30", "690", "", "abc", "1e3", "-5", "0,5", "Ä", " 1.5 n"}, "mm-MPa",
       {"ground", "95", "gerber"}},
  };
  for (const RoundTripRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Starting from the defaults supplies the model, the section keys and whatever a row does not
    // set; everything a row names is then overwritten.
    Calculation calculation = DefaultCalculation(row.model());
    calculation.sections[0].texts = row.mainTexts;
    calculation.sections[1].open = row.notchOpen;
    calculation.sections[1].texts = row.notchTexts;
    calculation.sections[1].units = row.units;
    calculation.sections[2].open = row.safetyOpen;
    calculation.sections[2].texts = row.safetyTexts;
    calculation.sections[2].units = row.safetyUnits;
    calculation.sections[2].choices = row.safetyChoices;
    // The round trip goes through the document tree only. No bytes are written or parsed, so
    // quotes and line feeds are tested here as values, not as escapes in a file.
    const CalculationReading reading = ReadCalculation(CalculationDocument(calculation));
    ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
    // Compares the calculation as a whole, so a wrong value in any section fails, not only in
    // those the row sets.
    EXPECT_EQ(reading.calculation, calculation);
  }
}

// Keys this version does not know are left alone; a key left out leaves
// its field empty, its units and open state at their defaults.
TEST(CalculationFileTest, UnknownKeysAreIgnoredAndMissingOnesLeaveTheFieldEmpty)
{
  DocumentNode root = ValidRoot();
  SetAt(root, "comment", DocumentNode::Text("shaft 4711"));
  // SetAt makes the unknown window with its groups, so a whole unknown branch has to be passed
  // over, not just a single value.
  SetAt(root, "windows.stress-plot.texts.x", DocumentNode::Text("150"));
  SetAt(root, "windows.safety-factor.choices.finish", DocumentNode::Text("polished"));
  // A number is harmless under an unknown key, though the same number under "r/d" would be refused
  // as not being text.
  SetAt(root, "windows.main.texts.t/r", DocumentNode::Number(3));
  RemoveAt(root, "windows.notch-factor.texts.Sut");
  RemoveAt(root, "windows.notch-factor.units");
  RemoveAt(root, "windows.notch-factor.open");
  RemoveAt(root, "windows.safety-factor.choices.reliability");
  RemoveAt(root, "windows.safety-factor.texts.Sy");
  // A file saved before the designs' targets were kept.
  RemoveAt(root, "windows.notch-factor.texts.target Kf");
  RemoveAt(root, "windows.safety-factor.texts.target n");
  const CalculationReading reading = ReadCalculation(root);
  ASSERT_EQ(reading.fault, CalculationFault::kNone) << reading.key;
  EXPECT_EQ(reading.calculation.sections[0].texts, (std::vector<std::string>{"0.1", "1.5"}));
  // The missing Sut leaves an empty text in second place. The list keeps its length, so values
  // that follow a gap stay with their own fields.
  EXPECT_EQ(reading.calculation.sections[1].texts, (std::vector<std::string>{"1.25", "", ""}));
  // The file's in-kpsi was removed with its key, so the default units show.
  EXPECT_EQ(reading.calculation.sections[1].units, "mm-MPa");
  EXPECT_FALSE(reading.calculation.sections[1].open);
  EXPECT_EQ(reading.calculation.sections[2].texts,
            (std::vector<std::string>{"30", "690", "", "70", "150", "", "", "120", ""}));
  // Only the missing reliability falls back to its default of 50; the choices on either side keep
  // the file's values.
  EXPECT_EQ(reading.calculation.sections[2].choices,
            (std::vector<std::string>{"hot-rolled", "50", "asme-elliptic"}));

  // With no windows at all, the file still names its model, and the result equals the default
  // calculation for that model.
  DocumentNode bare = ValidRoot();
  RemoveAt(bare, "windows");
  const CalculationReading empty = ReadCalculation(bare);
  ASSERT_EQ(empty.fault, CalculationFault::kNone);
  EXPECT_EQ(empty.calculation, DefaultCalculation(GrooveTorsionModel()));
  EXPECT_EQ(empty.calculation.sections[2].choices,
            (std::vector<std::string>{"machined", "50", "goodman"}));
}

// Each fault found first, with the key that holds it.
struct RefusalRow {
  // Each row changes one place in a fresh ValidRoot, so the fault, key and value reported can come
  // from that place alone.
  const char* what;
  const char* path;  // set to value; removed when value is null
  std::optional<DocumentNode> value;
  CalculationFault fault;
  // The key is reported as the full path from the root, not just its last part, which would be
  // ambiguous for "open" or "units".
  const char* key;
  // Stays empty for faults of kind, such as a number where a text belongs. A newer format, an
  // unknown model and an unknown value name what was found.
  const char* shown = "";  // the value the alert names
};

TEST(CalculationFileTest, AFileThatIsNotToBeTrustedIsRefusedAtItsFirstFault)
{
  // The format rows show where the line runs: 2 is a whole number and so a newer format, while
  // 1.5, 0 and the text "1" are not accepted as a format number at all. Values are matched with
  // their case: "Hot-rolled" is unknown although "hot-rolled" is a surface. A missing model is an
  // unknown one with an empty value, but a model given as a number is a fault of kind.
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
      {"an unknown surface", "windows.safety-factor.choices.surface",
       DocumentNode::Text("Hot-rolled"), CalculationFault::kUnknownValue,
       "windows.safety-factor.choices.surface", "Hot-rolled"},
      {"a reliability as number", "windows.safety-factor.choices.reliability",
       DocumentNode::Number(99.9), CalculationFault::kNotText,
       "windows.safety-factor.choices.reliability"},
      {"an unknown criterion", "windows.safety-factor.choices.criterion",
       DocumentNode::Text("von-mises"), CalculationFault::kUnknownValue,
       "windows.safety-factor.choices.criterion", "von-mises"},
      {"choices as text", "windows.safety-factor.choices", DocumentNode::Text("goodman"),
       CalculationFault::kNotGroup, "windows.safety-factor.choices"},
      {"a number in the safety factor's texts", "windows.safety-factor.texts.Tm",
       DocumentNode::Number(120), CalculationFault::kNotText,
       "windows.safety-factor.texts.Tm"},
      {"a target Kf as number", "windows.notch-factor.texts.target Kf",
       DocumentNode::Number(1.8), CalculationFault::kNotText,
       "windows.notch-factor.texts.target Kf"},
      {"a target n as number", "windows.safety-factor.texts.target n",
       DocumentNode::Number(2), CalculationFault::kNotText,
       "windows.safety-factor.texts.target n"},
  };
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Built anew for each row, so that one row's fault does not carry over into the next.
    DocumentNode root = ValidRoot();
    if (row.value)
      SetAt(root, row.path, *row.value);
    else
      RemoveAt(root, row.path);
    const CalculationReading reading = ReadCalculation(root);
    // None of these is fatal, so a failing row shows fault, key and value together.
    EXPECT_EQ(reading.fault, row.fault);
    EXPECT_EQ(reading.key, row.key);
    EXPECT_EQ(reading.value, row.shown);
  }
  // A root that is no group has no members to look up, and is refused as no calculation file.
  EXPECT_EQ(ReadCalculation(DocumentNode::Text("x")).fault, CalculationFault::kNotCalculationFile);
}

TEST(CalculationFileTest, TheRefusalNamesTheFileTheKeyAndTheValue)
{
  // Filled in by hand, so the wording is checked apart from the reader.
  CalculationReading reading;
  reading.fault = CalculationFault::kUnknownModel;
  reading.key = "model";
  reading.value = "flat-bar";
  const CalculationRefusal refusal = RefusalOf(reading, "shaft.tarvex");
  // The message keeps its placeholders. The values come beside it in the order of their numbers:
  // %1 the file, %2 the key, %3 the value.
  EXPECT_STREQ(refusal.message, "%1 names a model this version does not know:\n%2 is \"%3\".");
  EXPECT_EQ(refusal.values, (std::vector<std::string>{"shaft.tarvex", "model", "flat-bar"}));
  // For these faults only %1 is required, as not each of them has a key or a value to show.
  // kUnknownModel is checked in full above. A new fault has to be added to this list by hand.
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
  // Each case below changes a single entry in its own copy of this, so a wrong answer points to
  // that entry.
  const Calculation saved = ReadCalculation(ValidRoot()).calculation;
  Calculation closed = saved;
  // Closing a window is no change to what was entered, so it must not count as one; safetyOpened
  // checks the other direction.
  closed.sections[1].open = false;
  EXPECT_TRUE(SameEntries(saved, closed));
  Calculation typed = saved;
  typed.sections[1].texts[1] = "101";
  EXPECT_FALSE(SameEntries(saved, typed));
  Calculation target = saved;
  // Index 8 is target n, the last of the nine texts, so a comparison that stops short of it fails.
  target.sections[2].texts[8] = "3";
  EXPECT_FALSE(SameEntries(saved, target));
  Calculation units = saved;
  // The texts stay the same, but 100 in other units is another entry.
  units.sections[1].units = "mm-MPa";
  EXPECT_FALSE(SameEntries(saved, units));
  Calculation model = saved;
  // Only the model differs here; the sections are still those of the saved calculation.
  model.model = &ForceModel();
  EXPECT_FALSE(SameEntries(saved, model));
  Calculation criterion = saved;
  criterion.sections[2].choices[2] = "goodman";
  EXPECT_FALSE(SameEntries(saved, criterion));
  Calculation safetyOpened = saved;
  safetyOpened.sections[2].open = true;
  EXPECT_TRUE(SameEntries(saved, safetyOpened));
}

struct NameRow {
  const NotchModel& (*model)();
  // The text as typed for D/d, which need not be a number.
  const char* diameterRatio;
  const char* name;
};

TEST(CalculationFileTest, TheProposedNameSaysTheModelAndDd)
{
  // D/d is rounded to two decimals, loses trailing zeros and has its point written as an
  // underscore: 1.256 becomes 1.26 and then 1_26, and 2.00 becomes 2. An empty text, one with a
  // comma, a negative value or one far out of range leaves the Dd part out, and the name is the
  // model's alone.
  const NameRow rows[] = {
      {BendingModel, "1.2", "shoulder-bending-Dd-1_2.tarvex"},
      {ForceModel, "2.00", "shoulder-force-Dd-2.tarvex"},
      {GrooveTorsionModel, "1.256", "groove-torsion-Dd-1_26.tarvex"},
      {GrooveForceModel, "", "groove-force.tarvex"},
      {GrooveForceModel, "1,2", "groove-force.tarvex"},
      {GrooveForceModel, "1e300", "groove-force.tarvex"},
      {GrooveForceModel, "-1", "groove-force.tarvex"},
  };
  for (const NameRow& row : rows)
    EXPECT_EQ(ProposedCalculationName(row.model(), row.diameterRatio), row.name)
        << row.diameterRatio;
}

}  // namespace
