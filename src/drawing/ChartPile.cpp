#include "drawing/ChartPile.h"

#include <algorithm>

#include "drawing/ChartFrame.h"
#include "drawing/CurveLabels.h"
#include "drawing/KtCurvePlot.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Locale.h"
#include "platform/String.h"

namespace {

std::string TwoDecimals(double value)
{
  BString text;
  text << static_cast<float>(value);
  return text.String();
}

}  // namespace

// A curve for a D/d already shown lies exactly on the earlier one, so it gets
// no second label.
void ChartPile::_PlotCurve(BView* chartArea, const Curve& curve, std::vector<BRect>& labels,
                           const std::vector<Curve>& earlier)
{
  PlotKtCurveInto(chartArea, *curve.model, curve.ratios, curve.fit, curve.kt);
  for (const Curve& other : earlier) {
    if (other.ratios.diameterRatio == curve.ratios.diameterRatio)
      return;
  }
  DrawCurveLabel(chartArea, *curve.model, curve.ratios, curve.fit, labels);
}

void ChartPile::SetModel(const LoadModel& model)
{
  fModel = &model;
  Clear();
}

void ChartPile::Plot(BView* chartArea, const CalculateOutcome& outcome)
{
  const Curve curve{outcome.model, outcome.ratios, outcome.fit, outcome.kt};
  _PlotCurve(chartArea, curve, fLabels, fCurves);
  fCurves.push_back(curve);
}

void ChartPile::Clear()
{
  fCurves.clear();
  fLabels.clear();
}

void ChartPile::DrawAll(BView* chartArea) const
{
  DrawChartFrameInto(chartArea, fModel->ktAxis);
  std::vector<BRect> labels;
  std::vector<Curve> earlier;
  for (const Curve& curve : fCurves) {
    _PlotCurve(chartArea, curve, labels, earlier);
    earlier.push_back(curve);
  }
}

// The templates are looked up and their placeholders filled in, never
// interpreted. One curve keeps the singular text; several list each D/d
// once, in the order plotted, the last two joined by the looked-up "and".
std::string ChartPile::Describe() const
{
  if (fCurves.empty()) {
    return FillPlaceholders(be_locale->GetString(TextKey("Kt chart for %1, no curve yet")),
                            {be_locale->GetString(fModel->loadName)});
  }
  std::vector<std::string> shown;
  for (const Curve& curve : fCurves) {
    const std::string text = TwoDecimals(curve.ratios.diameterRatio);
    if (std::find(shown.begin(), shown.end(), text) == shown.end())
      shown.push_back(text);
  }
  const Curve& last = fCurves.back();
  const std::string load = be_locale->GetString(last.model->loadName);
  const std::string point[] = {TwoDecimals(last.ratios.radiusRatio), TwoDecimals(last.kt)};
  if (shown.size() == 1) {
    return FillPlaceholders(
        be_locale->GetString(TextKey("Kt curve for %1, D/d %2; entered point r/d %3, Kt %4")),
        {load, shown.front(), point[0], point[1]});
  }
  std::string list = shown.front();
  for (size_t i = 1; i + 1 < shown.size(); i++)
    list += ", " + shown[i];
  list = FillPlaceholders(be_locale->GetString(TextKey("%1 and %2")), {list, shown.back()});
  return FillPlaceholders(
      be_locale->GetString(TextKey("Kt curves for %1, D/d %2; last entered point r/d %3, Kt %4")),
      {load, list, point[0], point[1]});
}
