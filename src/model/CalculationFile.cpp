/*
 * Converts a calculation to and from a document tree, driven by the section layouts instead of
 * separate code for each window. Writing and reading walk the same layouts, and a window's state
 * is matched to its layout by position, so the sections must stay in the layouts' order. Reading
 * starts from a calculation at its defaults and overwrites what the tree supplies, so an absent
 * window entry simply keeps its default. The first fault ends the reading and is recorded with the
 * path of the entry. The remaining functions compare two calculations and propose a file name.
 */
#include "model/CalculationFile.h"

#include <cmath>

#include "model/DecimalParser.h"

namespace {

// Writes only what the layout provides for: an always-open window gets no "open" flag, and units
// and choices are left out where the layout has none. SectionReader skips the same entries.
DocumentNode SectionDocument(const SectionLayout& layout, const SectionState& state)
{
  DocumentNode section = DocumentNode::Group();
  if (!layout.alwaysOpen)
    section.Set("open", DocumentNode::Flag(state.open));
  DocumentNode texts = DocumentNode::Group();
  // Bounded by both lists, so a state with fewer texts than its layout is written short instead of
  // being read past its end.
  for (size_t i = 0; i < layout.texts.size() && i < state.texts.size(); i++)
    texts.Set(layout.texts[i], DocumentNode::Text(state.texts[i]));
  section.Set("texts", std::move(texts));
  if (!layout.units.empty())
    section.Set("units", DocumentNode::Text(state.units));
  if (!layout.choices.empty()) {
    DocumentNode choices = DocumentNode::Group();
    for (size_t i = 0; i < layout.choices.size() && i < state.choices.size(); i++)
      choices.Set(layout.choices[i].key, DocumentNode::Text(state.choices[i]));
    section.Set("choices", std::move(choices));
  }
  return section;
}

// Reads one section into state, which holds its defaults; false with
// reading's fault set at the first wrong value.
class SectionReader {
public:
  SectionReader(const SectionLayout& layout, CalculationReading& reading)
      : fLayout(layout), fReading(reading)
  {
  }

  // Values go into state as they are checked, so a false return can leave it partly overwritten;
  // ReadCalculation then discards the whole calculation.
  bool Read(const DocumentNode& section, SectionState& state)
  {
    const std::string where = std::string("windows.") + fLayout.key;
    if (section.kind != DocumentNode::Kind::kGroup)
      return _Fail(CalculationFault::kNotGroup, where);
    if (!fLayout.alwaysOpen) {
      if (const DocumentNode* open = section.Member("open")) {
        if (open->kind != DocumentNode::Kind::kFlag)
          return _Fail(CalculationFault::kNotTrueOrFalse, where + ".open");
        state.open = open->flag;
      }
    }
    if (const DocumentNode* texts = section.Member("texts")) {
      if (texts->kind != DocumentNode::Kind::kGroup)
        return _Fail(CalculationFault::kNotGroup, where + ".texts");
      // Walks the layout's keys, not the file's, which is why unknown keys pass unnoticed.
      // Indexing state.texts relies on DefaultSection having sized it to the layout.
      for (size_t i = 0; i < fLayout.texts.size(); i++) {
        const DocumentNode* text = texts->Member(fLayout.texts[i]);
        if (text == nullptr)
          continue;
        if (text->kind != DocumentNode::Kind::kText)
          return _Fail(CalculationFault::kNotText, where + ".texts." + fLayout.texts[i]);
        state.texts[i] = text->text;
      }
    }
    if (!fLayout.units.empty()) {
      if (const DocumentNode* units = section.Member("units")) {
        if (!_ReadKey(*units, fLayout.units, where + ".units", state.units))
          return false;
      }
    }
    if (!fLayout.choices.empty()) {
      if (const DocumentNode* choices = section.Member("choices")) {
        if (choices->kind != DocumentNode::Kind::kGroup)
          return _Fail(CalculationFault::kNotGroup, where + ".choices");
        for (size_t i = 0; i < fLayout.choices.size(); i++) {
          const ChoiceLayout& choice = fLayout.choices[i];
          const DocumentNode* value = choices->Member(choice.key);
          if (value != nullptr &&
              !_ReadKey(*value, choice.values, where + ".choices." + choice.key, state.choices[i]))
            return false;
        }
      }
    }
    return true;
  }

private:
  // Accepts a text only if it equals one of the allowed keys exactly, case included, and leaves
  // into unchanged otherwise. Only an unknown key is copied to the reading's value, for the
  // message to quote.
  bool _ReadKey(const DocumentNode& node, const std::vector<const char*>& allowed,
                const std::string& where, std::string& into)
  {
    if (node.kind != DocumentNode::Kind::kText)
      return _Fail(CalculationFault::kNotText, where);
    for (const char* key : allowed) {
      if (node.text == key) {
        into = node.text;
        return true;
      }
    }
    fReading.value = node.text;
    return _Fail(CalculationFault::kUnknownValue, where);
  }

  // The result is false in every case, so a check can record its fault and leave in one statement.
  bool _Fail(CalculationFault fault, std::string key)
  {
    fReading.fault = fault;
    fReading.key = std::move(key);
    return false;
  }

  // Both members are references: the layout and the reading must outlive the reader.
  const SectionLayout& fLayout;
  CalculationReading& fReading;
};

// Builds a fresh reading, so a refused one carries a calculation with no model and no sections.
CalculationReading Refused(CalculationFault fault, std::string key, std::string value = {})
{
  CalculationReading reading;
  reading.fault = fault;
  reading.key = std::move(key);
  reading.value = std::move(value);
  return reading;
}

// Hundredths of value as the charts' names write them: 1.2 is "1_2", 2 is
// "2", 1.256 is "1_26".
std::string HundredthsText(double value)
{
  // Rounding to whole hundredths first lets integer arithmetic give the digits: 1.256 becomes 126,
  // split into 1 and 26. 1.05 becomes 105, whose fraction 5 is written as '0' and '5', giving
  // "1_05". The digits are right only for values that are not negative, which
  // ProposedCalculationName ensures.
  const auto hundredths = static_cast<long long>(std::llround(value * 100));
  std::string text = std::to_string(hundredths / 100);
  const long long fraction = hundredths % 100;
  if (fraction != 0) {
    text += '_';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0)
      text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

Calculation DefaultCalculation(const NotchModel& model)
{
  Calculation calculation;
  calculation.model = &model;
  for (const SectionLayout& layout : CalculationSections())
    calculation.sections.push_back(DefaultSection(layout));
  return calculation;
}

DocumentNode CalculationDocument(const Calculation& calculation)
{
  DocumentNode root = DocumentNode::Group();
  root.Set("type", DocumentNode::Text(kCalculationType));
  root.Set("format", DocumentNode::Number(kCalculationFormat));
  // A default-constructed Calculation has a null model, which is written as an empty key.
  root.Set("model", DocumentNode::Text(calculation.model != nullptr
                                           ? calculation.model->identity
                                           : ""));
  DocumentNode windows = DocumentNode::Group();
  const auto layouts = CalculationSections();
  for (size_t i = 0; i < layouts.size() && i < calculation.sections.size(); i++)
    windows.Set(layouts[i].key, SectionDocument(layouts[i], calculation.sections[i]));
  root.Set("windows", std::move(windows));
  return root;
}

CalculationReading ReadCalculation(const DocumentNode& root, NotchModelList models)
{
  if (root.kind != DocumentNode::Kind::kGroup)
    return Refused(CalculationFault::kNotCalculationFile, "");
  const DocumentNode* type = root.Member("type");
  if (type == nullptr || type->kind != DocumentNode::Kind::kText || type->text != kCalculationType)
    return Refused(CalculationFault::kNotCalculationFile, "type");

  // The format is judged before the model and the windows, so a file of a newer format is reported
  // as newer even if it also holds a model or values unknown here.
  const DocumentNode* format = root.Member("format");
  if (format == nullptr)
    return Refused(CalculationFault::kNotCalculationFile, "format");
  // Infinity equals its own floor and would pass as whole, hence isfinite. 0 and 1.5 are refused
  // here, while 2 goes on to the check for a newer format.
  if (format->kind != DocumentNode::Kind::kNumber || !std::isfinite(format->number) ||
      format->number < 1 || format->number != std::floor(format->number))
    return Refused(CalculationFault::kNotWholeNumber, "format");
  if (format->number > kCalculationFormat) {
    // Converting a double beyond the range of long long is undefined behaviour, so a huge format
    // is shown as "?". Below 1e15 the cast is exact.
    const std::string shown =
        format->number < 1e15 ? std::to_string(static_cast<long long>(format->number)) : "?";
    return Refused(CalculationFault::kNewerFormat, "format", shown);
  }

  const DocumentNode* modelKey = root.Member("model");
  if (modelKey != nullptr && modelKey->kind != DocumentNode::Kind::kText)
    return Refused(CalculationFault::kNotText, "model");
  // An absent model has no fault of its own: it is looked up as an empty key.
  const std::string key = modelKey != nullptr ? modelKey->text : std::string();
  const NotchModel* model = FindNotchModel(models, key);
  if (model == nullptr)
    return Refused(CalculationFault::kUnknownModel, "model", key);

  CalculationReading reading;
  // Must come before the windows are read: it creates one section for each layout, which the loop
  // below indexes.
  reading.calculation = DefaultCalculation(*model);
  const DocumentNode* windows = root.Member("windows");
  if (windows == nullptr)
    return reading;
  if (windows->kind != DocumentNode::Kind::kGroup)
    return Refused(CalculationFault::kNotGroup, "windows");
  const auto layouts = CalculationSections();
  for (size_t i = 0; i < layouts.size(); i++) {
    const DocumentNode* section = windows->Member(layouts[i].key);
    if (section == nullptr)
      continue;
    SectionReader reader(layouts[i], reading);
    if (!reader.Read(*section, reading.calculation.sections[i])) {
      // Drops the half-read entries; the fault, key and value stay for the message.
      reading.calculation = Calculation();
      return reading;
    }
  }
  return reading;
}

// Models are compared by address, so two calculations agree only if they point to the same
// NotchModel object.
bool SameEntries(const Calculation& a, const Calculation& b)
{
  if (a.model != b.model || a.sections.size() != b.sections.size())
    return false;
  for (size_t i = 0; i < a.sections.size(); i++) {
    // Copies, so that clearing open leaves the arguments untouched. Since the whole SectionState
    // is compared, a member added to it counts as an entry unless it is cleared here too.
    SectionState left = a.sections[i];
    SectionState right = b.sections[i];
    left.open = right.open = false;
    if (left != right)
      return false;
  }
  return true;
}

std::string ProposedCalculationName(const NotchModel& model, std::string_view diameterRatioText)
{
  std::string name = model.identity;
  const std::optional<double> ratio = ParseDecimal(diameterRatioText);
  // NaN would fail these comparisons, and the upper bound keeps the rounding in HundredthsText far
  // from overflow.
  if (ratio && *ratio > 0 && *ratio < 1000)
    name += "-Dd-" + HundredthsText(*ratio);
  return name + "." + kCalculationExtension;
}
