#include "drawing/ChartPile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing/AreaNames.h"
#include "drawing/ChartFrame.h"
#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "drawing/KtCurvePlot.h"
#include "drawing/LabelDrawing.h"
#include "drawing/LabelKeepOut.h"
#include "drawing/LabelLeaders.h"
#include "drawing/OffChartMarker.h"
#include "drawing/OffChartMarkers.h"
#include "model/ChartExtrapolation.h"
#include "model/RatioText.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/String.h"
#include "platform/View.h"

namespace {

std::string TwoDecimals(double value)
{
  BString text;
  text << static_cast<float>(value);
  return text.String();
}

std::vector<PixelPoint> Polyline(const NotchModel& model, const PreparedFit& fit)
{
  const CurvePoints curve = ComputeCurvePoints(model, fit);
  std::vector<PixelPoint> points;
  points.reserve(static_cast<size_t>(curve.count));
  for (int i = 0; i < curve.count; i++) {
    const BPoint& point = curve.points[static_cast<size_t>(i)];
    points.push_back(PixelPoint{point.x, point.y});
  }
  return points;
}

}  // namespace

void ChartPile::SetModel(const NotchModel& model)
{
  fModel = &model;
  Clear();
}

// A calculation repeated for a (model, D/d) already shown adds its point but
// no second curve; the chart area gets the same calls either way.
void ChartPile::Plot(BView* chartArea, const CalculateOutcome& outcome)
{
  PlotKtCurveInto(chartArea, *outcome.model, outcome.ratios, outcome.fit, outcome.kt);
  const auto same = std::find_if(fCurves.begin(), fCurves.end(), [&](const Curve& curve) {
    return curve.model == outcome.model && curve.diameterRatio == outcome.ratios.diameterRatio;
  });
  const size_t index = static_cast<size_t>(same - fCurves.begin());
  if (same == fCurves.end()) {
    fCurves.push_back(Curve{outcome.model, outcome.fit, outcome.ratios.diameterRatio,
                            Polyline(*outcome.model, outcome.fit)});
  }
  const auto again = std::find_if(fPoints.begin(), fPoints.end(), [&](const Point& point) {
    return point.curve == index && point.ratios.radiusRatio == outcome.ratios.radiusRatio &&
           point.kt == outcome.kt;
  });
  fLast = static_cast<size_t>(again - fPoints.begin());
  if (again == fPoints.end())
    fPoints.push_back(Point{outcome.ratios, outcome.kt, index, outcome.belowChartsSmallestFillet});

  if (BView* layer = chartArea->FindView(kChartLabelsName)) {
    layer->Erase();
    DrawLabels(layer);
  }
}

std::vector<double> ChartPile::DiameterRatios() const
{
  std::vector<double> ratios;
  for (const Curve& curve : fCurves)
    ratios.push_back(curve.diameterRatio);
  return ratios;
}

void ChartPile::Clear()
{
  fCurves.clear();
  fPoints.clear();
  fLast = 0;
}

void ChartPile::DrawAll(BView* chartArea) const
{
  DrawChartFrameInto(chartArea, fModel->ktAxis);
  std::vector<bool> drawn(fCurves.size(), false);
  for (const Point& point : fPoints) {
    const Curve& curve = fCurves[point.curve];
    DrawCrossLinesInto(chartArea, curve.model->ktAxis, point.ratios.radiusRatio, point.kt);
    if (!drawn[point.curve])
      DrawKtCurveInto(chartArea, *curve.model, curve.fit);
    drawn[point.curve] = true;
  }
  DrawLabels(chartArea);
}

// The markers first, then the note of an extrapolated point: the labels keep
// clear of both as of the axes and every cross line. Markers in the cross
// lines' green, the note and the labels in the curves' black.
void ChartPile::DrawLabels(BView* view) const
{
  BFont font;
  view->GetFont(&font);
  const KtAxis& axis = fModel->ktAxis;
  std::vector<PixelBox> keepOut;
  AddAxisKeepOut(keepOut);
  const std::vector<std::vector<PixelPoint>> curves = CurvePolylines();
  std::vector<EnteredPoint> entered;
  entered.reserve(fPoints.size());
  for (const Point& point : fPoints) {
    entered.push_back(EnteredPoint{point.ratios.radiusRatio, point.kt});
    AddCrossLineKeepOut(entered.back(), axis, keepOut);
  }
  const std::vector<OffChartMarker> markers = LayOutOffChartMarkers(
      entered, axis, [&font](const std::string& text) { return MeasuredText(font, text); },
      curves);
  for (const OffChartMarker& marker : markers)
    AddMarkerKeepOut(marker, keepOut);

  if (!markers.empty()) {
    view->SetHighColor(kCrossLineGreen);
    for (const OffChartMarker& marker : markers) {
      const auto& corner = marker.arrowhead;
      view->FillTriangle(BPoint(corner[0].x, corner[0].y), BPoint(corner[1].x, corner[1].y),
                         BPoint(corner[2].x, corner[2].y), B_SOLID_HIGH);
      if (marker.text.empty())
        continue;
      view->MovePenTo(BPoint(marker.textPen.x, marker.textPen.y));
      view->DrawString(marker.text.c_str());
    }
  }

  std::vector<PixelBox> leaderKeepOut;
  for (const OffChartMarker& marker : markers)
    AddMarkerKeepOut(marker, leaderKeepOut);
  if (HasExtrapolatedPoint()) {
    std::vector<PixelBox> taken;
    for (const OffChartMarker& marker : markers)
      AddMarkerArea(marker, taken);
    std::vector<std::vector<PixelPoint>> avoid = curves;
    for (const EnteredPoint& point : entered) {
      for (const PixelSegment& line : VisibleCrossLines(point, axis))
        avoid.push_back({line.from, line.to});
    }
    const std::string note = be_locale->GetString(kBelowChartsShortNote);
    const TextSize size = MeasuredText(font, note);
    if (const std::optional<PixelBox> box = LayOutCornerNote(size, taken, avoid)) {
      keepOut.push_back(*box);
      leaderKeepOut.push_back(*box);
      view->SetHighColor(kChartBlack);
      view->MovePenTo(BPoint(box->left, box->top + std::ceil(size.ascent)));
      view->DrawString(note.c_str());
    }
  }

  const std::vector<double> ratios = DiameterRatios();
  const char* tally = be_locale->GetString(TextKey("+%1 unlabelled"));
  const PileLabels labels = LayOutPileLabels(PileLabelInput{
      curves, ratios, [&font](const std::string& text) { return MeasuredText(font, text); },
      LabelPlotBox(), keepOut, leaderKeepOut,
      FillPlaceholders(tally, {std::to_string(ratios.size())})});
  DrawPileLabels(view, labels, kChartBlack,
                 FillPlaceholders(tally, {std::to_string(labels.unlabelled)}));
}

bool ChartPile::HasExtrapolatedPoint() const
{
  return std::any_of(fPoints.begin(), fPoints.end(),
                     [](const Point& point) { return point.belowChartsSmallestFillet; });
}

std::vector<std::vector<PixelPoint>> ChartPile::CurvePolylines() const
{
  std::vector<std::vector<PixelPoint>> curves;
  curves.reserve(fCurves.size());
  for (const Curve& curve : fCurves)
    curves.push_back(curve.points);
  return curves;
}

std::vector<std::string> ChartPile::CurveTexts() const
{
  std::vector<std::string> texts;
  texts.reserve(fCurves.size());
  for (const Curve& curve : fCurves)
    texts.push_back(CurveLabelText(curve.diameterRatio));
  return texts;
}

// The templates are looked up and their placeholders filled in, never
// interpreted. One curve keeps the singular text; several list each D/d
// once, in the order plotted, the last two joined by the looked-up "and".
// The entered ratios are written unrounded, as the shortest decimal that
// reads back as the entered double (r/d 0.005, 1e-06); Kt as the result
// label rounds it. Where a point of the pile is extrapolated (t/r > 20), the
// note says so at the end, after "; ".
std::string ChartPile::Describe() const
{
  if (fPoints.empty()) {
    return FillPlaceholders(be_locale->GetString(TextKey("Kt chart for %1, no curve yet")),
                            {be_locale->GetString(fModel->loadName)});
  }
  std::vector<std::string> shown;
  for (const Point& entered : fPoints) {
    const std::string text = ShortestText(entered.ratios.diameterRatio);
    if (std::find(shown.begin(), shown.end(), text) == shown.end())
      shown.push_back(text);
  }
  const Point& last = fPoints[fLast];
  const std::string load = be_locale->GetString(fCurves[last.curve].model->loadName);
  const std::string point[] = {ShortestText(last.ratios.radiusRatio), TwoDecimals(last.kt)};
  std::string text;
  if (shown.size() == 1) {
    text = FillPlaceholders(
        be_locale->GetString(TextKey("Kt curve for %1, D/d %2; entered point r/d %3, Kt %4")),
        {load, shown.front(), point[0], point[1]});
  } else {
    std::string list = shown.front();
    for (size_t i = 1; i + 1 < shown.size(); i++)
      list += ", " + shown[i];
    list = FillPlaceholders(be_locale->GetString(TextKey("%1 and %2")), {list, shown.back()});
    text = FillPlaceholders(
        be_locale->GetString(
            TextKey("Kt curves for %1, D/d %2; last entered point r/d %3, Kt %4")),
        {load, list, point[0], point[1]});
  }
  if (HasExtrapolatedPoint())
    text.append("; ").append(be_locale->GetString(kBelowChartsNote));
  return text;
}
