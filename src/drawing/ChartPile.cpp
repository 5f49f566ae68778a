#include "drawing/ChartPile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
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

constexpr const char* kUnlabelledTally = TextKey("+%1 unlabelled");

std::string TwoDecimals(double value)
{
  BString text;
  text << static_cast<float>(value);
  return text.String();
}

std::vector<PixelPoint> Polyline(const NotchModel& model, const PreparedFit& fit,
                                 const ChartGeometry& geometry)
{
  std::vector<PixelPoint> points;
  for (const BPoint& point : ComputeCurvePoints(model, fit, geometry))
    points.push_back(PixelPoint{point.x, point.y});
  return points;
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

ChartPile::ChartPile(const NotchModel& model) : fModel(&model), fTracks(LabelPlotBox()) {}

void ChartPile::SetModel(const NotchModel& model)
{
  fModel = &model;
  Clear();
}

// A calculation repeated for a (model, D/d) already shown adds its point but
// no second curve, and strokes only its cross lines: the curve is there. A
// press that adds neither a point nor a curve draws the labels as laid out
// for the last.
void ChartPile::Plot(BView* chartArea, const CalculateOutcome& outcome)
{
  const auto same = std::find_if(fCurves.begin(), fCurves.end(), [&](const Curve& curve) {
    return curve.model == outcome.model && curve.diameterRatio == outcome.ratios.diameterRatio;
  });
  const size_t index = static_cast<size_t>(same - fCurves.begin());
  if (same == fCurves.end()) {
    PlotKtCurveInto(chartArea, *outcome.model, outcome.ratios, outcome.fit, outcome.kt);
    fCurves.push_back(Curve{outcome.model, outcome.fit, outcome.ratios.diameterRatio,
                            Polyline(*outcome.model, outcome.fit)});
    fPolylines.push_back(fCurves.back().points);
    fTexts.push_back(CurveLabelText(outcome.ratios.diameterRatio));
    fLeaders.Clear();
    fPlanHolds = false;
  } else {
    DrawCrossLinesInto(chartArea, outcome.model->ktAxis, outcome.ratios.radiusRatio, outcome.kt);
  }
  const auto again = std::find_if(fPoints.begin(), fPoints.end(), [&](const Point& point) {
    return point.curve == index && point.ratios.radiusRatio == outcome.ratios.radiusRatio &&
           point.kt == outcome.kt;
  });
  fLast = static_cast<size_t>(again - fPoints.begin());
  if (again == fPoints.end()) {
    fPoints.push_back(Point{outcome.ratios, outcome.kt, index, outcome.belowChartsSmallestFillet});
    fPlanHolds = false;
  }

  if (BView* layer = chartArea->FindView(kChartLabelsName)) {
    BFont font;
    layer->GetFont(&font);
    _KeepTracks(font);
    if (!_PlanHolds(font)) {
      fPlan = _PlanLabels(font, fTracks, fPolylines, kMainChartGeometry, &fLeaders);
      fPlanHolds = true;
    }
    layer->Erase();
    _DrawPlan(layer, fPlan);
  }
}

void ChartPile::_KeepTracks(const BFont& font)
{
  if (!(font == fTracksFont)) {
    fTracks.Clear();
    fTracksFont = font;
    fLeaders.Clear();
    fPlanHolds = false;
  }
  for (size_t i = fTracks.Count(); i < fCurves.size(); i++)
    fTracks.Add(fPolylines[i], MeasuredText(font, fTexts[i]));
}

// The plan holds for the pile as it stands, in font and in the language the
// note was looked up in.
bool ChartPile::_PlanHolds(const BFont& font) const
{
  if (!fPlanHolds || !(font == fTracksFont) || fTracks.Count() != fCurves.size())
    return false;
  if (fPlan.labels.unlabelled > 0 && fPlan.tally != be_locale->GetString(kUnlabelledTally))
    return false;
  return !HasExtrapolatedPoint() || fPlan.note == be_locale->GetString(kBelowChartsShortNote);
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
  fPolylines.clear();
  fTexts.clear();
  fTracks.Clear();
  fLeaders.Clear();
  fPlanHolds = false;
}

void ChartPile::DrawAll(BView* chartArea, const ChartGeometry& geometry) const
{
  DrawChartFrameInto(chartArea, fModel->ktAxis, geometry);
  std::vector<bool> drawn(fCurves.size(), false);
  for (const Point& point : fPoints) {
    const Curve& curve = fCurves[point.curve];
    DrawCrossLinesInto(chartArea, curve.model->ktAxis, point.ratios.radiusRatio, point.kt,
                       geometry);
    if (!drawn[point.curve])
      DrawKtCurveInto(chartArea, *curve.model, curve.fit, geometry);
    drawn[point.curve] = true;
  }
  DrawLabels(chartArea, geometry);
}

std::vector<ChartPile::Entry> ChartPile::Entries() const
{
  std::vector<Entry> entries;
  entries.reserve(fPoints.size());
  for (const Point& point : fPoints)
    entries.push_back(Entry{point.ratios, point.kt, point.belowChartsSmallestFillet});
  return entries;
}

// The curves are prepared again from the model, as the calculation
// prepared them, one for each distinct D/d in the order first met.
void ChartPile::Restore(const std::vector<Entry>& entries, size_t last)
{
  Clear();
  for (const Entry& entry : entries) {
    const double diameterRatio = entry.ratios.diameterRatio;
    const auto same = std::find_if(fCurves.begin(), fCurves.end(), [&](const Curve& curve) {
      return curve.diameterRatio == diameterRatio;
    });
    const size_t index = static_cast<size_t>(same - fCurves.begin());
    if (same == fCurves.end()) {
      const PreparedFit fit = fModel->prepare(diameterRatio);
      fCurves.push_back(Curve{fModel, fit, diameterRatio, Polyline(*fModel, fit)});
      fPolylines.push_back(fCurves.back().points);
      fTexts.push_back(CurveLabelText(diameterRatio));
    }
    fPoints.push_back(Point{entry.ratios, entry.kt, index, entry.belowChartsSmallestFillet});
  }
  fLast = last < fPoints.size() ? last : 0;
}

// In the font the layer's plan was laid out in, the main chart's plan; in
// another font or at another size, a layout of its own.
void ChartPile::DrawLabels(BView* view, const ChartGeometry& geometry) const
{
  BFont font;
  view->GetFont(&font);
  const bool mainChart = IsMainChartGeometry(geometry);
  if (mainChart && _PlanHolds(font)) {
    _DrawPlan(view, fPlan);
    return;
  }
  const std::vector<std::vector<PixelPoint>> polylines =
      mainChart ? std::vector<std::vector<PixelPoint>>() : CurvePolylines(geometry);
  const std::vector<std::vector<PixelPoint>>& curves = mainChart ? fPolylines : polylines;
  LabelTracks tracks(LabelPlotBox(geometry));
  for (size_t i = 0; i < fCurves.size(); i++)
    tracks.Add(curves[i], MeasuredText(font, fTexts[i]));
  _DrawPlan(view, _PlanLabels(font, tracks, curves, geometry, nullptr));
}

// The markers first, then the note of an extrapolated point: the labels keep
// clear of both as of the axes and every cross line.
ChartPile::LabelPlan ChartPile::_PlanLabels(const BFont& font, const LabelTracks& tracks,
                                            const std::vector<std::vector<PixelPoint>>& polylines,
                                            const ChartGeometry& geometry,
                                            LeaderCache* leaders) const
{
  LabelPlan plan;
  const KtAxis& axis = fModel->ktAxis;
  std::vector<PixelBox> keepOut;
  AddAxisKeepOut(keepOut, geometry);
  std::vector<EnteredPoint> entered;
  entered.reserve(fPoints.size());
  for (const Point& point : fPoints) {
    entered.push_back(EnteredPoint{point.ratios.radiusRatio, point.kt});
    AddCrossLineKeepOut(entered.back(), axis, keepOut, geometry);
  }
  plan.markers = LayOutOffChartMarkers(
      entered, axis, [&font](const std::string& text) { return MeasuredText(font, text); },
      polylines, geometry);
  for (const OffChartMarker& marker : plan.markers)
    AddMarkerKeepOut(marker, keepOut);

  if (HasExtrapolatedPoint()) {
    std::vector<PixelBox> taken;
    for (const OffChartMarker& marker : plan.markers)
      AddMarkerArea(marker, taken);
    std::vector<std::vector<PixelPoint>> avoid;
    for (const EnteredPoint& point : entered) {
      for (const PixelSegment& line : VisibleCrossLines(point, axis, geometry))
        avoid.push_back({line.from, line.to});
    }
    plan.note = be_locale->GetString(kBelowChartsShortNote);
    const TextSize size = MeasuredText(font, plan.note);
    plan.noteBox = LayOutCornerNote(size, taken, avoid, polylines, geometry);
    plan.noteAscent = std::ceil(size.ascent);
    if (plan.noteBox)
      keepOut.push_back(*plan.noteBox);
  }

  // The leaders keep clear of the markers and the note but may cross the
  // cross lines.
  std::vector<PixelBox> leaderKeepOut;
  for (const OffChartMarker& marker : plan.markers)
    AddMarkerKeepOut(marker, leaderKeepOut);
  if (plan.noteBox)
    leaderKeepOut.push_back(*plan.noteBox);
  const std::vector<double> ratios = DiameterRatios();
  plan.tally = be_locale->GetString(kUnlabelledTally);
  const std::vector<std::optional<LabelSpot>> beside = tracks.LayOut(keepOut);
  const PileLabelInput input{polylines,
                             ratios,
                             [&font](const std::string& text) { return MeasuredText(font, text); },
                             LabelPlotBox(geometry),
                             keepOut,
                             leaderKeepOut,
                             FillPlaceholders(plan.tally, {std::to_string(ratios.size())})};
  plan.labels = leaders != nullptr ? CompletePileLabels(beside, input, *leaders)
                                   : CompletePileLabels(beside, input);
  return plan;
}

// Markers in the cross lines' green, the note and the labels in the curves'
// black.
void ChartPile::_DrawPlan(BView* view, const LabelPlan& plan) const
{
  if (!plan.markers.empty()) {
    view->SetHighColor(kCrossLineGreen);
    for (const OffChartMarker& marker : plan.markers) {
      const auto& corner = marker.arrowhead;
      view->FillTriangle(BPoint(corner[0].x, corner[0].y), BPoint(corner[1].x, corner[1].y),
                         BPoint(corner[2].x, corner[2].y), B_SOLID_HIGH);
      if (marker.text.empty())
        continue;
      view->MovePenTo(BPoint(marker.textPen.x, marker.textPen.y));
      view->DrawString(marker.text.c_str());
    }
  }
  if (plan.noteBox) {
    view->SetHighColor(kChartBlack);
    view->MovePenTo(BPoint(plan.noteBox->left, plan.noteBox->top + plan.noteAscent));
    view->DrawString(plan.note.c_str());
  }
  DrawPileLabels(view, plan.labels, kChartBlack,
                 FillPlaceholders(plan.tally, {std::to_string(plan.labels.unlabelled)}));
}

bool ChartPile::HasExtrapolatedPoint() const
{
  return std::any_of(fPoints.begin(), fPoints.end(),
                     [](const Point& point) { return point.belowChartsSmallestFillet; });
}

std::vector<std::vector<PixelPoint>> ChartPile::CurvePolylines(
    const ChartGeometry& geometry) const
{
  if (IsMainChartGeometry(geometry))
    return fPolylines;
  std::vector<std::vector<PixelPoint>> curves;
  curves.reserve(fCurves.size());
  for (const Curve& curve : fCurves)
    curves.push_back(Polyline(*curve.model, curve.fit, geometry));
  return curves;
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
