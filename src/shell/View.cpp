#include "shell/View.h"

#include <string>

#include "drawing/AreaNames.h"
#include "drawing/ChartFrame.h"
#include "drawing/ShaftSketch.h"
#include "model/CalculateCommand.h"
#include "model/LoadModels.h"
#include "model/TextTemplate.h"
#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/Locale.h"
#include "platform/MenuItem.h"
#include "platform/PopUpMenu.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "shell/FormLayout.h"
#include "shell/ResultExport.h"
#include "shell/ShellAlert.h"
#include "shell/Window.h"

namespace {

constexpr uint32 kFieldFlags = B_WILL_DRAW | B_NAVIGABLE;
constexpr float kFieldDivider = 30;

// The field's whole text, copied at once. A NUL inside a pasted text is part
// of it (and makes it no number), so the copy takes the length, not strlen.
std::string CopyText(const BTextControl* field)
{
  const char* text = field->Text();
  if (text == nullptr)
    return std::string();
  return std::string(text, static_cast<size_t>(field->TextLength()));
}

constexpr const char* kInitialLabel = "Kt : 0.00";

}  // namespace

TarvexView::TarvexView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW), fPile(*LoadModels().front())
{
}

TarvexView::~TarvexView() = default;

// Frames of the children are in the box's coordinates.
void TarvexView::AttachedToWindow()
{
  BBox* box = new BBox(kFormBox.frame, kFormBox.name, B_FOLLOW_NONE,
                       B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER);
  box->SetLabel(be_locale->GetString("Calculation of concentration's factor Kt"));
  AddChild(box);

  fRadiusRatioText =
      new BTextControl(kRadiusRatioField.frame, kRadiusRatioField.name, "r/d :", "0.10", nullptr,
                       B_FOLLOW_LEFT | B_FOLLOW_TOP, kFieldFlags);
  fRadiusRatioText->SetDivider(kFieldDivider);
  fRadiusRatioText->SetTarget(this);
  box->AddChild(fRadiusRatioText);
  fRadiusRatioText->SetAccessibleName("r/d");

  fDiameterRatioText =
      new BTextControl(kDiameterRatioField.frame, kDiameterRatioField.name, "D/d :", "1.2", nullptr,
                       B_FOLLOW_LEFT | B_FOLLOW_TOP, kFieldFlags);
  fDiameterRatioText->SetDivider(kFieldDivider);
  fDiameterRatioText->SetTarget(this);
  box->AddChild(fDiameterRatioText);
  fDiameterRatioText->SetAccessibleName("D/d");

  fResultLabel = new BStringView(kResultLabel.frame, kResultLabel.name, kInitialLabel,
                                 B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
  box->AddChild(fResultLabel);

  // Tab goes r/d, D/d, Calculate! and round; Enter or Return in either
  // field presses Calculate!, the form's default button.
  BMessage* calculate = new BMessage(MSG_CALCULATE);
  BButton* button = new BButton(kCalculateButton.frame, kCalculateButton.name,
                                be_locale->GetString("Calculate!"), calculate, B_FOLLOW_ALL_SIDES,
                                B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE);
  button->SetTarget(this);
  box->AddChild(button);
  // Outside a window (the drawing benchmark) there is no default button.
  if (BWindow* window = Window())
    window->SetDefaultButton(button);
  fCalculateButton = button;

  BView* chartArea = new BView(kChartArea.frame, kChartArea.name, B_FOLLOW_ALL_SIDES, 0);
  chartArea->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  chartArea->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  box->AddChild(chartArea);
  chartArea->SetAccessibleName(be_locale->GetString("Kt chart"));
  fChartArea = chartArea;
  // The labels and markers lie over the chart in a layer of their own, laid
  // out afresh on every calculation; the chart shows through it.
  BView* labels = new BView(chartArea->Bounds(), kChartLabelsName, B_FOLLOW_ALL_SIDES, 0);
  labels->SetViewColor(B_TRANSPARENT_COLOR);
  chartArea->AddChild(labels);
  _DescribeChart();

  BView* sketchArea = new BView(kSketchArea.frame, kSketchArea.name, B_FOLLOW_ALL_SIDES, 0);
  sketchArea->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  sketchArea->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  box->AddChild(sketchArea);
  sketchArea->SetAccessibleName(be_locale->GetString("Sketch of the loaded shaft"));

  _BuildContextMenu();
}

// One menu for the chart and the result label, also opened by the Menu key
// or Shift+F10 on Calculate! (a field keeps its own edit menu). "Copy
// result" is enabled only while the label shows a result. The shortcuts,
// shown beside the items, work wherever the focus is in the window, in
// every language: Ctrl+C (unless a field has a selection to copy),
// Ctrl+Shift+C and Ctrl+S.
void TarvexView::_BuildContextMenu()
{
  fContextMenu = std::make_unique<BPopUpMenu>("ResultMenu");
  fCopyResultItem =
      new BMenuItem(be_locale->GetString("Copy result"), new BMessage(MSG_COPY_RESULT), 'C');
  fCopyResultItem->SetEnabled(fResult.has_value());
  fContextMenu->AddItem(fCopyResultItem);
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Copy chart"),
                                      new BMessage(MSG_COPY_CHART), 'C', B_SHIFT_KEY));
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Save chart as…"),
                                      new BMessage(MSG_SAVE_CHART), 'S'));
  fContextMenu->AttachTo(fChartArea);
  fContextMenu->AttachTo(fResultLabel);
  fContextMenu->AttachKeyboardTo(fCalculateButton, fChartArea);
}

// Both areas are drawn in full whatever the update rectangle says. The
// curves go with the repaint, and so does what the chart says of them.
void TarvexView::Draw(BRect)
{
  const LoadModel& model = fPile.Model();
  DrawShaftSketch(this, model.load, model.geometry);
  DrawChartFrame(this, model.ktAxis);
  if (!fPile.IsEmpty()) {
    fPile.Clear();
    _DescribeChart();
  }
}

void TarvexView::SetModel(const LoadModel& model)
{
  fResultLabel->SetText(kInitialLabel);
  fResult.reset();
  fCopyResultItem->SetEnabled(false);
  // The repaint clears the curves; until then they are not this load's.
  fPile.SetModel(model);
  _DescribeChart();
  Invalidate();
}

// What the chart shows for screen readers: the piled-up curves, or "Kt
// chart for bending, no curve yet" (ChartPile).
void TarvexView::_DescribeChart()
{
  fChartArea->SetAccessibleDescription(fPile.Describe().c_str());
}

bool TarvexView::Calculate(const std::function<void()>& refused)
{
  const std::string radiusRatioText = CopyText(fRadiusRatioText);
  const std::string diameterRatioText = CopyText(fDiameterRatioText);
  const CalculateOutcome outcome =
      EvaluateRatioTexts(fPile.Model(), radiusRatioText, diameterRatioText);

  switch (outcome.kind) {
    case OutcomeKind::Alert:
      fResultLabel->SetText(kInitialLabel);
      fResult.reset();
      fCopyResultItem->SetEnabled(false);
      if (refused)
        refused();
      ShowShellAlert(
          ShellAlertKind::kWarning, outcome.alert.title,
          FillPlaceholders(be_locale->GetString(outcome.alert.message), outcome.alertValues),
          outcome.alert.button);
      // Back to the entry to correct, its text selected to be typed over.
      if (outcome.faultyField == RatioField::kRadiusRatio)
        fRadiusRatioText->MakeFocus();
      else if (outcome.faultyField == RatioField::kDiameterRatio)
        fDiameterRatioText->MakeFocus();
      return false;
    case OutcomeKind::Result:
      fResultLabel->SetText(outcome.label.c_str());
      fPile.Plot(fChartArea, outcome);
      _DescribeChart();
      fResult = outcome;
      fCopyResultItem->SetEnabled(true);
      return true;
  }
  return false;
}

void TarvexView::CopyResult()
{
  if (fResult)
    CopyResultText(*fResult);
}

void TarvexView::CopyChart()
{
  CopyChartImage(fChartArea);
}

void TarvexView::SaveChart()
{
  SaveChartAs(fChartArea, fPile);
}
