#include "shell/NotchView.h"

#include <string>
#include <vector>

#include "drawing/NotchChart.h"
#include "model/KfDesignCommand.h"
#include "model/NotchModels.h"
#include "model/NotchFactorText.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Clipboard.h"
#include "platform/Button.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "shell/ChartFileName.h"
#include "shell/ChartReadoutArea.h"
#include "shell/NotchLayout.h"
#include "shell/ResultExport.h"

namespace {

// The fields and the lines of the layout table, in form order; the
// two notes beyond and below the charts open no menu.
enum NotchFieldIndex { kDiameterIndex, kStrengthIndex, kTargetIndex };
enum NotchLineIndex {
  kKtIndex,
  kRadiusIndex,
  kRootIndex,
  kSensitivityIndex,
  kKfIndex,
  kBeyondIndex,
  kBelowChartsIndex
};
constexpr FormField kNotchFieldRows[] = {
    {kNotchDiameterField, kNotchFieldDivider, "d"},
    {kNotchStrengthField, kNotchFieldDivider, "Sut"},
    {kNotchTargetField, kNotchFieldDivider, "target Kf"},
};
constexpr const char* kTargetLabel = TextKey("target Kf : ");
// The target's field as a screen reader names it, in the user's language.
constexpr const char* kTargetAccessibleName = TextKey("target Kf");
constexpr FormLine kNotchLineRows[] = {
    {kNotchKtLine, true},          {kNotchRadiusLine, true}, {kNotchRootLine, true},
    {kNotchSensitivityLine, true}, {kNotchKfLine, true},     {kNotchBeyondLine, false},
    {kNotchBelowChartsLine, false},
};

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
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      fForm(kNotchFormCommands),
      fModel(NotchModels().front())
{
}

NotchView::~NotchView() = default;

// As in the main window: Tab goes d, Sut, Calculate!, then target Kf,
// Smallest r and round; Enter or Return in d or Sut presses Calculate!, in
// target Kf Smallest r; and one menu serves the chart and the result lines,
// with the same shortcuts; "Copy result" only while a Kf is shown.
void NotchView::AttachedToWindow()
{
  fForm.AddBox(this, kNotchBox, TextKey("Fatigue notch factor Kf"));
  const NotchUnits& units = NotchUnitsOf(fUnits);
  fForm.AddField(kNotchFieldRows[kDiameterIndex], be_locale->GetString(units.diameterLabel), "");
  fForm.AddField(kNotchFieldRows[kStrengthIndex], be_locale->GetString(units.strengthLabel), "");
  fForm.AddDefaultButton(kNotchCalculateButton);
  fForm.AddField(kNotchFieldRows[kTargetIndex], be_locale->GetString(kTargetLabel), "",
                 MSG_NOTCH_SMALLEST_RADIUS);
  fForm.Field(kTargetIndex)->SetAccessibleName(be_locale->GetString(kTargetAccessibleName));
  fForm.AddButton(kNotchSmallestRadiusButton, TextKey("Smallest r"), MSG_NOTCH_SMALLEST_RADIUS);
  for (const FormLine& line : kNotchLineRows)
    fForm.AddLine(line, "");
  fForm.AddChart(kNotchChart, TextKey("Kt and Kf chart"),
                 new ChartReadoutArea(kNotchChart.frame, kNotchChart.name,
                                      NotchChartReader([this] { return _ChartPoint(); })));
  fForm.AddContextMenu("NotchResultMenu");
  _ShowOutcome(std::nullopt);
}

void NotchView::Draw(BRect)
{
  _DrawChart(fForm.Chart());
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
                         fResult->values.neuberConstantRoot,
                         fDesignTarget};
}

NotchFactorOutcome NotchView::_Evaluate() const
{
  return EvaluateNotchFactorTexts(fForm.FieldText(kDiameterIndex),
                                  fForm.FieldText(kStrengthIndex), fUnits, fMainResult);
}

void NotchView::_ShowOutcome(const std::optional<NotchFactorOutcome>& outcome,
                             std::optional<double> designTarget)
{
  const NotchUnits& units = NotchUnitsOf(fUnits);
  NotchFactorLines lines = BlankNotchFactorLines(units);
  if (outcome) {
    lines = outcome->lines;
  } else if (fMainResult) {
    lines.kt = "Kt : " + FactorText(fMainResult->kt);
  }
  fForm.SetLine(kKtIndex, lines.kt.c_str());
  fForm.SetLine(kRadiusIndex, lines.radius.c_str());
  fForm.SetLine(kRootIndex, lines.neuberConstantRoot.c_str());
  fForm.SetLine(kSensitivityIndex, lines.notchSensitivity.c_str());
  fForm.SetLine(kKfIndex, lines.kf.c_str());
  fForm.SetLine(kBeyondIndex,
                lines.beyondCharts != nullptr ? be_locale->GetString(lines.beyondCharts) : "");
  std::string belowCharts;
  if (lines.belowCharts != nullptr) {
    // Measured in the face controls show their text in (12 px, as the form's
    // frames), not the views' 10 px drawing font.
    BFont font(be_plain_font);
    font.SetSize(kControlTextSize);
    belowCharts = WrappedToWidth(font, be_locale->GetString(lines.belowCharts),
                                 fForm.Line(kBelowChartsIndex)->Bounds().Width());
  }
  fForm.SetLine(kBelowChartsIndex, belowCharts.c_str());
  fResult = outcome;
  fDesignTarget = outcome ? designTarget : std::nullopt;
  fForm.EnableCopyResult(fResult.has_value());
  _DescribeChart();
  Invalidate();
}

// "Kt and Kf curves for bending, D/d 1.19; entered point r/d 0.09, Kt 1.68,
// Kf 1.58", after a design with the copied line's "; smallest r for Kf <=
// 1.60", or with no Kf "Kt and Kf chart for bending, no curve yet".
void NotchView::_DescribeChart()
{
  fForm.Chart()->SetAccessibleDescription(_ChartDescription().c_str());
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
    text += _DesignSuffix();
  }
  return text;
}

std::string NotchView::_DesignSuffix() const
{
  if (!fDesignTarget)
    return std::string();
  return FillPlaceholders(be_locale->GetString(kKfDesignSuffixTemplate),
                          {FactorText(*fDesignTarget)});
}

void NotchView::SetMainResult(const NotchModel& model, const KtResult& result,
                              std::optional<double> designTarget)
{
  fModel = &model;
  fMainResult = result;
  const NotchFactorOutcome outcome = _Evaluate();
  if (outcome.kind == OutcomeKind::Result)
    _ShowOutcome(outcome, designTarget);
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
    // Then back to the field at fault, its text selected to be typed over.
    fForm.ShowAlert(kind, outcome);
    return;
  }
  _ShowOutcome(outcome);
}

// The checks run as Calculate!'s, with the target's after "No Kt yet"; an
// alert changes nothing shown (the last Kf and its chart stay: Smallest r
// replaces them only with a design) and returns the focus to the field at
// fault. A design goes to the main window, whose result then comes back.
std::optional<DesignRequest> NotchView::SmallestRadius()
{
  const KfDesignOutcome outcome =
      EvaluateKfDesignTexts(*fModel, fForm.FieldText(kTargetIndex), fForm.FieldText(kDiameterIndex),
                            fForm.FieldText(kStrengthIndex), fUnits, fMainResult);
  if (outcome.kind != KfDesignKind::kDesigned) {
    const ShellAlertKind kind = outcome.alertType == NotchAlertType::kInformation
                                    ? ShellAlertKind::kInformation
                                    : ShellAlertKind::kWarning;
    fForm.ShowAlert(kind, outcome);
    return std::nullopt;
  }
  return DesignRequest{fModel, outcome.radiusRatioText, outcome.diameterRatioText,
                         outcome.target};
}

void NotchView::SetUnits(UnitSystem units)
{
  if (units == fUnits)
    return;
  // What is typed moves into the new units (32 mm becomes 1.25984 in), so
  // that a number never silently changes its meaning.
  // A text that is no number stays in the field untouched.
  fForm.SetFieldText(kDiameterIndex,
                     fDiameterSwitch.Switch(fForm.FieldText(kDiameterIndex), fUnits, units));
  fForm.SetFieldText(kStrengthIndex,
                     fStrengthSwitch.Switch(fForm.FieldText(kStrengthIndex), fUnits, units));
  fUnits = units;
  const NotchUnits& texts = NotchUnitsOf(fUnits);
  fForm.Field(kDiameterIndex)->SetLabel(be_locale->GetString(texts.diameterLabel));
  fForm.Field(kStrengthIndex)->SetLabel(be_locale->GetString(texts.strengthLabel));
  _ShowOutcome(std::nullopt);
}

void NotchView::CopyResult()
{
  if (!fResult)
    return;
  const std::string notch = be_locale->GetString(fModel->notchName);
  const NotchFactorTextWords words{be_locale->GetString(kNotchFactorTextTemplate), notch,
                                   be_locale->GetString(kNotchSensitivitySource)};
  const std::string line = ComposeNotchFactorText(words, *fResult, fUnits) + _DesignSuffix();
  be_clipboard->SetText(line.c_str());
}

void NotchView::CopyChart()
{
  fForm.CopyChart();
}

std::optional<ReportPart> NotchView::Report() const
{
  if (!fResult)
    return std::nullopt;
  ReportPart part;
  part.heading = be_locale->GetString("Fatigue notch factor Kf");
  for (const int field : {kDiameterIndex, kStrengthIndex})
    AddShownLine(part, fForm.Field(field)->Label() + fForm.FieldText(field));
  for (const int line : {kKtIndex, kRadiusIndex, kRootIndex, kSensitivityIndex, kKfIndex,
                         kBeyondIndex, kBelowChartsIndex})
    AddShownLine(part, fForm.Line(line)->Text());
  AddShownLine(part, ReportSourceLine(kNotchSensitivitySource));
  part.chartSvg = ChartSvg(
      fForm.Chart(), [this](BView* target) { _DrawChart(target); }, _ChartDescription(),
      &part.chartAspect);
  return part;
}

void NotchView::SaveChart()
{
  std::vector<double> diameterRatios;
  if (fResult && fMainResult)
    diameterRatios.push_back(fMainResult->diameterRatio);
  SaveChartImageAs(fForm.Chart(), [this](BView* target) { _DrawChart(target); }, _ChartDescription(),
                   ProposedChartName("kf", *fModel, diameterRatios));
}
