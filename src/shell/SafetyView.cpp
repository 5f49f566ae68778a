#include "shell/SafetyView.h"

#include <string>
#include <vector>

#include "drawing/FatigueDiagram.h"
#include "drawing/FatigueDiagramText.h"
#include "model/SafetyFactorLines.h"
#include "model/SafetyFactorText.h"
#include "model/SafetyUnits.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Box.h"
#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuField.h"
#include "platform/MenuItem.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "shell/ChartFileName.h"
#include "shell/ResultExport.h"
#include "shell/SafetyLayout.h"

namespace {

constexpr int kDiameterIndex = 0;
constexpr int kUltimateStrengthIndex = 1;
constexpr int kYieldStrengthIndex = 2;
constexpr int kTemperatureIndex = 3;
constexpr int kAlternatingMomentIndex = 4;
constexpr int kTargetIndex = 8;
static_assert(kTargetIndex == SafetyView::kFieldCount - 1, "the target is the last field");

// %1: the chosen criterion's name, as "DE-Goodman".
constexpr const char* kChosenCriterionLine = TextKey("Chosen criterion: %1");
constexpr const char* kSafetySource =
    TextKey("Marin factors, endurance limit and fatigue criteria after Shigley, 9th ed.");

constexpr const char* kTargetLabel = TextKey("target n : ");
// The target's field as a screen reader names it, in the user's language.
constexpr const char* kTargetAccessibleName = TextKey("target n");

// The accessible names, in form order, written as they stand.
constexpr const char* kFieldAccessibleNames[8] = {"d",  "Sut", "Sy", "T",
                                                  "Ma", "Mm",  "Ta", "Tm"};

// Shown over the fields, and said by a screen reader as their description:
// what a rotating shaft's steady moment is, and the names a German or French
// reader knows the strengths by (Rm, Re).
constexpr const char* kAlternatingMomentTip = TextKey(
    "The bending moment whose stress alternates. On a rotating shaft the steady "
    "bending moment gives an alternating stress: enter it here.");
constexpr const char* kUltimateStrengthTip = TextKey("Ultimate tensile strength");
constexpr const char* kYieldStrengthTip = TextKey("Yield strength");

constexpr const char* TipOf(int index)
{
  switch (index) {
    case kUltimateStrengthIndex:
      return kUltimateStrengthTip;
    case kYieldStrengthIndex:
      return kYieldStrengthTip;
    case kAlternatingMomentIndex:
      return kAlternatingMomentTip;
    default:
      return nullptr;
  }
}

SwitchedFieldText SwitchOf(SafetyField field)
{
  return SwitchedFieldText([field](std::string_view text, UnitSystem from, UnitSystem to) {
    return ConvertFieldText(field, text, from, to);
  });
}

std::string Lookup(const char* key)
{
  return be_locale->GetString(key);
}

// A pop-up of the labels, the given one marked; the items send nothing: the
// form reads the choice when Calculate! is pressed.
template <typename Choice, size_t Count>
BMenu* ChoiceMenu(const char* name, const Choice (&choices)[Count], Choice chosen,
                  const char* (*label)(Choice))
{
  BMenu* menu = new BMenu(name);
  for (const Choice choice : choices) {
    BMenuItem* item = new BMenuItem(be_locale->GetString(label(choice)), nullptr);
    menu->AddItem(item);
    if (choice == chosen)
      item->SetMarked(true);
  }
  return menu;
}

template <typename Choice, size_t Count>
Choice ChosenOf(const BMenuField* field, const Choice (&choices)[Count], Choice fallback)
{
  const BMenuItem* marked = field->MarkedItem();
  for (size_t i = 0; i < Count; i++) {
    if (field->Menu()->ItemAt(static_cast<int32>(i)) == marked)
      return choices[i];
  }
  return fallback;
}

template <typename Choice, size_t Count>
void Choose(BMenuField* field, const Choice (&choices)[Count], Choice chosen)
{
  for (size_t i = 0; i < Count; i++) {
    if (choices[i] == chosen) {
      if (BMenuItem* item = field->Menu()->ItemAt(static_cast<int32>(i)))
        item->SetMarked(true);
    }
  }
}

}  // namespace

SafetyView::SafetyView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      fForm(kSafetyFormCommands),
      fSwitches{SwitchOf(SafetyField::kDiameter),          SwitchOf(SafetyField::kUltimateStrength),
                SwitchOf(SafetyField::kYieldStrength),     SwitchOf(SafetyField::kTemperature),
                SwitchOf(SafetyField::kAlternatingMoment), SwitchOf(SafetyField::kMeanMoment),
                SwitchOf(SafetyField::kAlternatingTorque), SwitchOf(SafetyField::kMeanTorque)}
{
}

SafetyView::~SafetyView() = default;

// Tab goes through the eight fields, the two pop-ups, Calculate!, target n,
// Smallest r and Smallest d, and round; Enter or Return in the eight fields
// presses Calculate!, in target n Smallest r; one menu serves the diagram and
// the result lines, with the shortcuts of the other windows.
void SafetyView::AttachedToWindow()
{
  fForm.AddBox(this, kSafetyBox, TextKey("Safety factor n"));
  const SafetyUnits& units = SafetyUnitsOf(fUnits);
  for (int i = 0; i < 8; i++) {
    const FormField field{{kSafetyFieldNames[i], SafetyFieldFrame(i)}, kSafetyFieldDivider,
                          kFieldAccessibleNames[i]};
    BTextControl* control =
        fForm.AddField(field, be_locale->GetString(units.labels[i]),
                       i == kTemperatureIndex ? units.initialTemperature : "");
    if (const char* tip = TipOf(i)) {
      control->SetToolTip(be_locale->GetString(tip));
      control->SetAccessibleDescription(be_locale->GetString(tip));
    }
  }
  fSurfaceField = new BMenuField(kSafetySurfaceField.frame, kSafetySurfaceField.name,
                                 be_locale->GetString("Surface : "),
                                 ChoiceMenu("Surface", kSurfaces, kDefaultSurface, SurfaceLabel));
  fSurfaceField->SetDivider(kSafetyPopUpDivider);
  fForm.Box()->AddChild(fSurfaceField);
  fSurfaceField->SetAccessibleName(be_locale->GetString("Surface"));
  fReliabilityField = new BMenuField(
      kSafetyReliabilityField.frame, kSafetyReliabilityField.name,
      be_locale->GetString("Reliability : "),
      ChoiceMenu("Reliability", kReliabilities, kDefaultReliability, ReliabilityLabel));
  fReliabilityField->SetDivider(kSafetyPopUpDivider);
  fForm.Box()->AddChild(fReliabilityField);
  fReliabilityField->SetAccessibleName(be_locale->GetString("Reliability"));
  fForm.AddDefaultButton(kSafetyCalculateButton);
  fForm.AddField(FormField{kSafetyTargetField, kSafetyFieldDivider, "target n"},
                 be_locale->GetString(kTargetLabel), "", MSG_SAFETY_SMALLEST_RADIUS);
  fForm.Field(kTargetIndex)->SetAccessibleName(be_locale->GetString(kTargetAccessibleName));
  fForm.AddButton(kSafetySmallestRadiusButton, TextKey("Smallest r"), MSG_SAFETY_SMALLEST_RADIUS);
  fForm.AddButton(kSafetySmallestDiameterButton, TextKey("Smallest d"),
                  MSG_SAFETY_SMALLEST_DIAMETER);
  for (int i = 0; i < kSafetyLineCount; i++)
    fForm.AddLine(FormLine{{kSafetyLineNames[i], SafetyLineFrame(i)}, true}, "");
  fForm.AddChart(kSafetyChart, TextKey("Fatigue diagram"));
  fForm.AddContextMenu("SafetyResultMenu");
  _ShowOutcome(std::nullopt);
  _ShowCriterion();
  fForm.Field(kDiameterIndex)->MakeFocus();
}

void SafetyView::Draw(BRect)
{
  _DrawChart(fForm.Chart());
}

std::optional<FatigueDiagramInput> SafetyView::_DiagramInput() const
{
  if (!fResult)
    return std::nullopt;
  return FatigueDiagramInputOf(fResult->values, fResult->inputs, fCriterion);
}

void SafetyView::_DrawChart(BView* target) const
{
  if (const std::optional<FatigueDiagramInput> input = _DiagramInput())
    DrawFatigueDiagram(target, *input);
  else
    DrawBlankFatigueDiagram(target, fUnits);
}

std::string SafetyView::_ChartDescription() const
{
  if (const std::optional<FatigueDiagramInput> input = _DiagramInput())
    return DescribeFatigueDiagram(Lookup, *input);
  return Lookup(kBlankFatigueDiagramDescription);
}

SafetyFactorForm SafetyView::_Form(std::array<std::string, 8>& texts) const
{
  SafetyFactorForm form{};
  for (int i = 0; i < 8; i++) {
    texts[static_cast<size_t>(i)] = fForm.FieldText(i);
    form.texts[i] = texts[static_cast<size_t>(i)];
  }
  form.surface = ChosenOf(fSurfaceField, kSurfaces, kDefaultSurface);
  form.reliability = ChosenOf(fReliabilityField, kReliabilities, kDefaultReliability);
  form.units = fUnits;
  return form;
}

SafetyFactorOutcome SafetyView::_Evaluate() const
{
  std::array<std::string, 8> texts;
  return EvaluateSafetyFactorForm(_Form(texts), fNotch);
}

void SafetyView::_ShowOutcome(const std::optional<SafetyFactorOutcome>& outcome)
{
  const SafetyUnits& units = SafetyUnitsOf(fUnits);
  const SafetyLineValues values =
      outcome ? FormatSafetyLineValues(outcome->values, units) : BlankSafetyLineValues(units);
  const auto& labels = SafetyLineLabels();
  for (int i = 0; i < kSafetyLineCount; i++) {
    const std::string line =
        Lookup(labels[static_cast<size_t>(i)]) + values[static_cast<size_t>(i)];
    fForm.SetLine(i, line.c_str());
  }
  fResult = outcome;
  if (fResult && fNotch) {
    fResultForm = _Form(fResultTexts);
    fResultNotch = *fNotch;
  }
  fForm.EnableCopyResult(fResult.has_value());
  fForm.Chart()->SetAccessibleDescription(_ChartDescription().c_str());
  Invalidate();
}

// The chosen criterion's line in bold, the others regular.
void SafetyView::_ShowCriterion()
{
  const int chosen = CriterionLineIndex(fCriterion);
  for (const Criterion criterion : kCriteria) {
    const int index = CriterionLineIndex(criterion);
    BFont font(be_plain_font);
    font.SetFace(index == chosen ? B_BOLD_FACE : B_REGULAR_FACE);
    fForm.Line(index)->SetFont(&font, B_FONT_FACE);
  }
}

void SafetyView::SetMainResult(const NotchModel& model, const NotchSection& notch)
{
  fModel = &model;
  fGeometry = notch.geometry;
  fNotch = notch;
  const SafetyFactorOutcome outcome = _Evaluate();
  if (outcome.kind == OutcomeKind::Result)
    _ShowOutcome(outcome);
  else
    _ShowOutcome(std::nullopt);
}

void SafetyView::ClearMainResult(Geometry geometry)
{
  fGeometry = geometry;
  fNotch.reset();
  _ShowOutcome(std::nullopt);
}

void SafetyView::Calculate()
{
  const SafetyFactorOutcome outcome = _Evaluate();
  if (outcome.kind == OutcomeKind::Alert) {
    // A refused entry takes the last result with it before the alert shows:
    // no line, diagram or copy keeps a result beside texts it does not
    // belong to.
    _ShowOutcome(std::nullopt);
    const ShellAlertKind kind = outcome.alertType == NotchAlertType::kInformation
                                    ? ShellAlertKind::kInformation
                                    : ShellAlertKind::kWarning;
    fForm.ShowAlert(kind, outcome);
    return;
  }
  _ShowOutcome(outcome);
}

// The checks run as Calculate!'s, with the target's after "No Kt yet"; an
// alert changes nothing shown (the last n and its diagram stay: a design
// replaces them only with its own result) and returns the focus to the
// field at fault.
std::optional<SafetyDesignOutcome> SafetyView::_Design(SafetyDesignGoal goal)
{
  std::array<std::string, 8> texts;
  const SafetyDesignOutcome outcome =
      EvaluateSafetyDesign(goal, fForm.FieldText(kTargetIndex), _Form(texts), fCriterion,
                           fNotch ? fModel : nullptr, fNotch);
  if (outcome.kind != SafetyDesignKind::kDesigned) {
    const ShellAlertKind kind = outcome.alertType == NotchAlertType::kInformation
                                    ? ShellAlertKind::kInformation
                                    : ShellAlertKind::kWarning;
    fForm.ShowAlert(kind, outcome);
    return std::nullopt;
  }
  return outcome;
}

std::optional<DesignRequest> SafetyView::SmallestRadius()
{
  const std::optional<SafetyDesignOutcome> outcome = _Design(SafetyDesignGoal::kSmallestRadius);
  if (!outcome)
    return std::nullopt;
  return DesignRequest{fModel, outcome->radiusRatioText, outcome->diameterRatioText,
                             outcome->target};
}

// The designed d is typed into the field as the user would, then the form
// calculates with it.
void SafetyView::SmallestDiameter()
{
  const std::optional<SafetyDesignOutcome> outcome =
      _Design(SafetyDesignGoal::kSmallestDiameter);
  if (!outcome)
    return;
  fForm.SetFieldText(kDiameterIndex, outcome->diameterText);
  Calculate();
}

void SafetyView::_SetLabels()
{
  const SafetyUnits& units = SafetyUnitsOf(fUnits);
  for (int i = 0; i < 8; i++)
    fForm.Field(i)->SetLabel(be_locale->GetString(units.labels[i]));
}

void SafetyView::SetUnits(UnitSystem units)
{
  if (units == fUnits)
    return;
  // What is typed moves into the new units (30 mm becomes 1.1811 in), so
  // that a number never silently changes its meaning; a text that is no
  // number stays as it is.
  for (int i = 0; i < 8; i++) {
    fForm.SetFieldText(
        i, fSwitches[static_cast<size_t>(i)].Switch(fForm.FieldText(i), fUnits, units));
  }
  fUnits = units;
  _SetLabels();
  _ShowOutcome(std::nullopt);
}

Surface SafetyView::ChosenSurface() const
{
  return ChosenOf(fSurfaceField, kSurfaces, kDefaultSurface);
}

void SafetyView::ChooseSurface(Surface surface)
{
  Choose(fSurfaceField, kSurfaces, surface);
}

Reliability SafetyView::ChosenReliability() const
{
  return ChosenOf(fReliabilityField, kReliabilities, kDefaultReliability);
}

void SafetyView::ChooseReliability(Reliability reliability)
{
  Choose(fReliabilityField, kReliabilities, reliability);
}

void SafetyView::SetCriterion(Criterion criterion)
{
  if (criterion == fCriterion)
    return;
  fCriterion = criterion;
  _ShowCriterion();
  fForm.Chart()->SetAccessibleDescription(_ChartDescription().c_str());
  Invalidate();
}

std::optional<ReportPart> SafetyView::Report() const
{
  if (!fResult)
    return std::nullopt;
  ReportPart part;
  part.heading = Lookup("Safety factor n");
  for (int i = 0; i < kTargetIndex; i++)
    AddShownLine(part, fForm.Field(i)->Label() + fForm.FieldText(i));
  for (const BMenuField* choice : {fSurfaceField, fReliabilityField}) {
    if (const BMenuItem* marked = choice->MarkedItem())
      AddShownLine(part, std::string(choice->Label()) + marked->Label());
  }
  for (int i = 0; i < kSafetyLineCount; i++)
    AddShownLine(part, fForm.Line(i)->Text());
  AddShownLine(part, FillPlaceholders(Lookup(kChosenCriterionLine),
                                      {Lookup(CriterionLabel(fCriterion))}));
  AddShownLine(part, ReportSourceLine(kSafetySource));
  part.chartSvg = ChartSvg(
      fForm.Chart(), [this](BView* target) { _DrawChart(target); }, _ChartDescription(),
      &part.chartAspect);
  return part;
}

void SafetyView::CopyResult()
{
  if (!fResult)
    return;
  be_clipboard->SetText(
      ComposeSafetyFactorText(Lookup, *fResult, fResultForm, fResultNotch, fCriterion).c_str());
}

void SafetyView::CopyChart()
{
  fForm.CopyChart();
}

void SafetyView::SaveChart()
{
  std::optional<double> diameterRatio;
  if (fResult)
    diameterRatio = fResultNotch.diameterRatio;
  SaveChartImageAs(fForm.Chart(), [this](BView* target) { _DrawChart(target); },
                   _ChartDescription(),
                   ProposedSectionChartName("n", fResult ? fResultNotch.geometry : fGeometry,
                                            diameterRatio));
}
