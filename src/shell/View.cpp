#include "shell/View.h"

#include <string>

#include "drawing/AreaNames.h"
#include "drawing/ChartFrame.h"
#include "drawing/ShaftSketch.h"
#include "model/CalculateCommand.h"
#include "model/NotchModels.h"
#include "model/TextKey.h"
#include "shell/ChartReadoutArea.h"
#include "shell/FormLayout.h"
#include "shell/ReportDocument.h"
#include "shell/ResultExport.h"

namespace {

constexpr const char* kInitialLabel = "Kt : 0.00";

// The fields and the result line of the layout table.
constexpr FormField kRadiusRatioRow = {kRadiusRatioField, 30, "r/d"};
constexpr FormField kDiameterRatioRow = {kDiameterRatioField, 30, "D/d"};
constexpr FormLine kResultLine = {kResultLabel, true};

}  // namespace

TarvexView::TarvexView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      fForm(kMainFormCommands),
      fPile(*NotchModels().front())
{
}

TarvexView::~TarvexView() = default;

// Tab goes r/d, D/d, Calculate! and round; Enter or Return in either field
// presses Calculate!. One menu serves the chart and the result label, also
// opened by the Menu key or Shift+F10 on Calculate!; "Copy result" is
// enabled only while the label shows a result.
void TarvexView::AttachedToWindow()
{
  fForm.AddBox(this, kFormBox, TextKey("Calculation of concentration's factor Kt"));
  fForm.AddField(kRadiusRatioRow, "r/d :", "0.10");
  fForm.AddField(kDiameterRatioRow, "D/d :", "1.2");
  fForm.AddLine(kResultLine, kInitialLabel);
  fForm.AddDefaultButton(kCalculateButton);

  BView* chartArea = fForm.AddChart(
      kChartArea, TextKey("Kt chart"),
      new ChartReadoutArea(kChartArea.frame, kChartArea.name, PileReader(fPile)));
  // The labels and markers lie over the chart in a layer of their own, laid
  // out afresh on every calculation; the chart shows through it.
  BView* labels = new BView(chartArea->Bounds(), kChartLabelsName, B_FOLLOW_ALL_SIDES, 0);
  labels->SetViewColor(B_TRANSPARENT_COLOR);
  chartArea->AddChild(labels);
  _DescribeChart();

  fForm.AddArea(kSketchArea, TextKey("Sketch of the loaded shaft"));
  fForm.AddContextMenu("ResultMenu");
}

// Both areas are drawn in full whatever the update rectangle says. The
// curves go with the repaint, and so does what the chart says of them.
void TarvexView::Draw(BRect)
{
  const NotchModel& model = fPile.Model();
  DrawShaftSketch(this, model.sketchOutline, model.load);
  DrawChartFrame(this, model.ktAxis);
  if (!fPile.IsEmpty()) {
    fPile.Clear();
    _DescribeChart();
  }
}

void TarvexView::SetModel(const NotchModel& model)
{
  _ClearResult();
  // The repaint clears the curves; until then they are not this load's.
  fPile.SetModel(model);
  _DescribeChart();
  Invalidate();
}

// What the chart shows for screen readers: the piled-up curves, or "Kt
// chart for bending, no curve yet" (ChartPile).
void TarvexView::_DescribeChart()
{
  fForm.Chart()->SetAccessibleDescription(fPile.Describe().c_str());
}

void TarvexView::_ClearResult()
{
  fForm.SetLine(0, kInitialLabel);
  fResult.reset();
  fForm.EnableCopyResult(false);
}

bool TarvexView::Calculate(const std::function<void()>& refused)
{
  const std::string radiusRatioText = fForm.FieldText(0);
  const std::string diameterRatioText = fForm.FieldText(1);
  const CalculateOutcome outcome =
      EvaluateRatioTexts(fPile.Model(), radiusRatioText, diameterRatioText);

  switch (outcome.kind) {
    case OutcomeKind::Alert:
      _ClearResult();
      if (refused)
        refused();
      // Then back to the entry to correct, its text selected.
      fForm.ShowAlert(ShellAlertKind::kWarning, outcome);
      return false;
    case OutcomeKind::Result:
      fForm.SetLine(0, outcome.label.c_str());
      fPile.Plot(fForm.Chart(), outcome);
      _DescribeChart();
      fResult = outcome;
      fForm.EnableCopyResult(true);
      return true;
  }
  return false;
}

// The chart goes back to its frame as on a repaint; the result shown, the
// model and the fields stay, so the next press starts a new family.
void TarvexView::ClearChart()
{
  fPile.Clear();
  _DescribeChart();
  Invalidate();
}

void TarvexView::SetRatioTexts(const std::string& radiusRatio, const std::string& diameterRatio)
{
  fForm.SetFieldText(0, radiusRatio);
  fForm.SetFieldText(1, diameterRatio);
}

void TarvexView::CopyResult()
{
  if (fResult)
    CopyResultText(*fResult);
}

void TarvexView::CopyChart()
{
  fForm.CopyChart();
}

void TarvexView::SaveReport(const std::string& fileName, const std::vector<ReportPart>& parts)
{
  if (fResult)
    SaveReportAsPdf(*fResult, fForm.Chart(), fPile, fileName, parts);
}

void TarvexView::PrintReport(const std::string& fileName, const std::vector<ReportPart>& parts)
{
  if (fResult)
    ::PrintReport(*fResult, fForm.Chart(), fPile, fileName, parts);
}

void TarvexView::SaveChart()
{
  SaveChartAs(fForm.Chart(), fPile);
}
