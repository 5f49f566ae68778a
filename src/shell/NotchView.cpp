#include "shell/NotchView.h"

#include <string>
#include <vector>

#include "drawing/NotchChart.h"
#include "model/NotchModels.h"
#include "model/NotchFactorText.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/MenuItem.h"
#include "platform/PopUpMenu.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "shell/ChartFileName.h"
#include "shell/ChartReadoutArea.h"
#include "shell/NotchLayout.h"
#include "shell/NotchWindow.h"
#include "shell/ResultExport.h"
#include "shell/ShellAlert.h"

namespace {

constexpr uint32 kFieldFlags = B_WILL_DRAW | B_NAVIGABLE;

// The whole text of a field, NULs included (they make it no number).
std::string CopyText(const BTextControl* field)
{
  const char* text = field->Text();
  if (text == nullptr)
    return std::string();
  return std::string(text, static_cast<size_t>(field->TextLength()));
}

// A text that is no number stays in the field untouched (SetText would cut
// one at a NUL); a converted number or a text given back is set.
void SwitchText(BTextControl* field, SwitchedFieldText& memory, UnitSystem from, UnitSystem to)
{
  const std::string shown = CopyText(field);
  const std::string next = memory.Switch(shown, from, to);
  if (next != shown)
    field->SetText(next.c_str());
}

// A screen reader reads a line by its text ("Kf : 1.58"), as it reads the
// main window's result: a name of its own would hide the value.
BStringView* AddLine(BView* box, const FormPart& part)
{
  BStringView* line =
      new BStringView(part.frame, part.name, "", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
  box->AddChild(line);
  return line;
}

constexpr float kControlTextSize = 12;

// text broken at spaces into rows that each fit width in font (a word wider
// than the width keeps a row of its own), joined by '\n'. No row begins
// with ">" or ":" or follows a lone ">", so that "(t/r > 20):" and the French
// " : " stay whole.
std::string WrappedToWidth(const BFont& font, const std::string& text, float width)
{
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string word = text.substr(start, end - start);
    const bool joins = !words.empty() && (word.starts_with(">") || word.starts_with(":") ||
                                          words.back().ends_with(">"));
    if (joins)
      words.back() += " " + word;
    else
      words.push_back(word);
    start = end + 1;
  }
  std::string wrapped;
  std::string row;
  for (const std::string& word : words) {
    const std::string longer = row.empty() ? word : row + " " + word;
    if (!row.empty() && font.StringWidth(longer.c_str()) > width) {
      wrapped += row + "\n";
      row = word;
    } else {
      row = longer;
    }
  }
  return wrapped + row;
}

}  // namespace

NotchView::NotchView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW), fModel(NotchModels().front())
{
}

NotchView::~NotchView() = default;

void NotchView::AttachedToWindow()
{
  BBox* box = new BBox(kNotchBox.frame, kNotchBox.name, B_FOLLOW_NONE,
                       B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER);
  box->SetLabel(be_locale->GetString("Fatigue notch factor Kf"));
  AddChild(box);

  const NotchUnits& units = NotchUnitsOf(fUnits);
  fDiameterText = new BTextControl(kNotchDiameterField.frame, kNotchDiameterField.name,
                                   be_locale->GetString(units.diameterLabel), "", nullptr,
                                   B_FOLLOW_LEFT | B_FOLLOW_TOP, kFieldFlags);
  fDiameterText->SetDivider(kNotchFieldDivider);
  fDiameterText->SetTarget(this);
  box->AddChild(fDiameterText);
  fDiameterText->SetAccessibleName("d");

  fStrengthText = new BTextControl(kNotchStrengthField.frame, kNotchStrengthField.name,
                                   be_locale->GetString(units.strengthLabel), "", nullptr,
                                   B_FOLLOW_LEFT | B_FOLLOW_TOP, kFieldFlags);
  fStrengthText->SetDivider(kNotchFieldDivider);
  fStrengthText->SetTarget(this);
  box->AddChild(fStrengthText);
  fStrengthText->SetAccessibleName("Sut");

  BButton* button = new BButton(kNotchCalculateButton.frame, kNotchCalculateButton.name,
                                be_locale->GetString("Calculate!"),
                                new BMessage(MSG_NOTCH_CALCULATE), B_FOLLOW_ALL_SIDES,
                                B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE);
  button->SetTarget(this);
  box->AddChild(button);
  // As in the main window: Tab goes d, Sut, Calculate! and round, and Enter
  // or Return in a field presses Calculate!.
  Window()->SetDefaultButton(button);
  fCalculateButton = button;

  fKtLine = AddLine(box, kNotchKtLine);
  fRadiusLine = AddLine(box, kNotchRadiusLine);
  fRootLine = AddLine(box, kNotchRootLine);
  fSensitivityLine = AddLine(box, kNotchSensitivityLine);
  fKfLine = AddLine(box, kNotchKfLine);
  fBeyondLine = AddLine(box, kNotchBeyondLine);
  fBelowChartsLine = AddLine(box, kNotchBelowChartsLine);

  fChartArea = new ChartReadoutArea(kNotchChart.frame, kNotchChart.name,
                                    NotchChartReader([this] { return _ChartPoint(); }));
  fChartArea->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  fChartArea->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  box->AddChild(fChartArea);
  fChartArea->SetAccessibleName(be_locale->GetString("Kt and Kf chart"));

  _BuildContextMenu();
  _ShowOutcome(std::nullopt);
}

// One menu for the chart and the result lines, with the main window's
// shortcuts (Ctrl+C, Ctrl+Shift+C, Ctrl+S, wherever the focus is) and the
// Menu key or Shift+F10 on Calculate!; "Copy result" only while a Kf is
// shown.
void NotchView::_BuildContextMenu()
{
  fContextMenu = std::make_unique<BPopUpMenu>("NotchResultMenu");
  fCopyResultItem = new BMenuItem(be_locale->GetString("Copy result"),
                                  new BMessage(MSG_NOTCH_COPY_RESULT), 'C');
  fCopyResultItem->SetEnabled(false);
  fContextMenu->AddItem(fCopyResultItem);
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Copy chart"),
                                      new BMessage(MSG_NOTCH_COPY_CHART), 'C', B_SHIFT_KEY));
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Save chart as…"),
                                      new BMessage(MSG_NOTCH_SAVE_CHART), 'S'));
  fContextMenu->AttachTo(fChartArea);
  for (BView* line : {fKtLine, fRadiusLine, fRootLine, fSensitivityLine, fKfLine})
    fContextMenu->AttachTo(line);
  fContextMenu->AttachKeyboardTo(fCalculateButton, fChartArea);
}

void NotchView::Draw(BRect)
{
  _DrawChart(fChartArea);
}

void NotchView::_DrawChart(BView* target) const
{
  if (const std::optional<NotchChartPoint> point = _ChartPoint())
    DrawNotchChart(target, *point);
  else
    DrawNotchChartFrame(target, fModel->ktAxis);
}

std::optional<NotchChartPoint> NotchView::_ChartPoint() const
{
  if (!fResult || !fMainResult)
    return std::nullopt;
  return NotchChartPoint{fModel,
                         fMainResult->diameterRatio,
                         fMainResult->radiusRatio,
                         fResult->values.kt,
                         fResult->values.kf,
                         fResult->diameter,
                         fResult->values.neuberConstantRoot};
}

NotchFactorOutcome NotchView::_Evaluate() const
{
  return EvaluateNotchFactorTexts(CopyText(fDiameterText), CopyText(fStrengthText), fUnits,
                                  fMainResult);
}

void NotchView::_ShowOutcome(const std::optional<NotchFactorOutcome>& outcome)
{
  const NotchUnits& units = NotchUnitsOf(fUnits);
  NotchFactorLines lines = BlankNotchFactorLines(units);
  if (outcome) {
    lines = outcome->lines;
  } else if (fMainResult) {
    lines.kt = "Kt : " + FactorText(fMainResult->kt);
  }
  fKtLine->SetText(lines.kt.c_str());
  fRadiusLine->SetText(lines.radius.c_str());
  fRootLine->SetText(lines.neuberConstantRoot.c_str());
  fSensitivityLine->SetText(lines.notchSensitivity.c_str());
  fKfLine->SetText(lines.kf.c_str());
  fBeyondLine->SetText(lines.beyondCharts != nullptr ? be_locale->GetString(lines.beyondCharts)
                                                     : "");
  std::string belowCharts;
  if (lines.belowCharts != nullptr) {
    // Measured in the face controls show their text in (12 px, as the form's
    // frames), not the views' 10 px drawing font.
    BFont font(be_plain_font);
    font.SetSize(kControlTextSize);
    belowCharts = WrappedToWidth(font, be_locale->GetString(lines.belowCharts),
                                 fBelowChartsLine->Bounds().Width());
  }
  fBelowChartsLine->SetText(belowCharts.c_str());
  fResult = outcome;
  fCopyResultItem->SetEnabled(fResult.has_value());
  _DescribeChart();
  Invalidate();
}

// "Kt and Kf curves for bending, D/d 1.19; entered point r/d 0.09, Kt 1.68,
// Kf 1.58", or with no Kf "Kt and Kf chart for bending, no curve yet".
void NotchView::_DescribeChart()
{
  fChartArea->SetAccessibleDescription(_ChartDescription().c_str());
}

std::string NotchView::_ChartDescription() const
{
  const std::string load = be_locale->GetString(fModel->loadName);
  std::string text;
  if (!fResult || !fMainResult) {
    text = FillPlaceholders(be_locale->GetString(TextKey("Kt and Kf chart for %1, no curve yet")),
                            {load});
  } else {
    text = FillPlaceholders(
        be_locale->GetString(
            TextKey("Kt and Kf curves for %1, D/d %2; entered point r/d %3, Kt %4, Kf %5")),
        {load, FactorText(fMainResult->diameterRatio), FactorText(fMainResult->radiusRatio),
         FactorText(fResult->values.kt), FactorText(fResult->values.kf)});
  }
  return text;
}

void NotchView::SetMainResult(const NotchModel& model, const KtResult& result)
{
  fModel = &model;
  fMainResult = result;
  const NotchFactorOutcome outcome = _Evaluate();
  if (outcome.kind == OutcomeKind::Result)
    _ShowOutcome(outcome);
  else
    _ShowOutcome(std::nullopt);
}

void NotchView::ClearMainResult(const NotchModel& model)
{
  fModel = &model;
  fMainResult.reset();
  _ShowOutcome(std::nullopt);
}

void NotchView::Calculate()
{
  const NotchFactorOutcome outcome = _Evaluate();
  if (outcome.kind == OutcomeKind::Alert) {
    // A refused entry takes the last Kf with it, before the alert shows: no
    // line, chart or copy keeps a result beside a text it does not belong to.
    _ShowOutcome(std::nullopt);
    const ShellAlertKind kind = outcome.alertType == NotchAlertType::kInformation
                                    ? ShellAlertKind::kInformation
                                    : ShellAlertKind::kWarning;
    ShowShellAlert(
        kind, outcome.alert.title,
        FillPlaceholders(be_locale->GetString(outcome.alert.message), outcome.alertValues),
        outcome.alert.button);
    // Back to the field at fault, its text selected to be typed over.
    if (outcome.faultyField == NotchField::kDiameter)
      fDiameterText->MakeFocus();
    else if (outcome.faultyField == NotchField::kStrength)
      fStrengthText->MakeFocus();
    return;
  }
  _ShowOutcome(outcome);
}

void NotchView::SetUnits(UnitSystem units)
{
  if (units == fUnits)
    return;
  // What is typed moves into the new units (32 mm becomes 1.25984 in), so
  // that a number never silently changes its meaning.
  SwitchText(fDiameterText, fDiameterSwitch, fUnits, units);
  SwitchText(fStrengthText, fStrengthSwitch, fUnits, units);
  fUnits = units;
  const NotchUnits& texts = NotchUnitsOf(fUnits);
  fDiameterText->SetLabel(be_locale->GetString(texts.diameterLabel));
  fStrengthText->SetLabel(be_locale->GetString(texts.strengthLabel));
  _ShowOutcome(std::nullopt);
}

void NotchView::CopyResult()
{
  if (!fResult)
    return;
  const std::string notch = be_locale->GetString(fModel->notchName);
  const NotchFactorTextWords words{be_locale->GetString(kNotchFactorTextTemplate), notch,
                                   be_locale->GetString(kNotchSensitivitySource)};
  be_clipboard->SetText(ComposeNotchFactorText(words, *fResult, fUnits).c_str());
}

void NotchView::CopyChart()
{
  CopyChartImage(fChartArea);
}

void NotchView::SaveChart()
{
  std::vector<double> diameterRatios;
  if (fResult && fMainResult)
    diameterRatios.push_back(fMainResult->diameterRatio);
  SaveChartImageAs(fChartArea, [this](BView* target) { _DrawChart(target); }, _ChartDescription(),
                   ProposedChartName("kf", *fModel, diameterRatios));
}
