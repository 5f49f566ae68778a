// The chart's own state: which model's chart it is, the entered points
// plotted since its last repaint and each distinct (model, D/d) curve among
// them once. It plots a new point into the chart area, with its curve on
// top of the others when the curve is new, then lays out the D/d labels,
// the off-chart markers and the note of an extrapolated point of the whole
// pile in the chart's label layer (an overlay child of the area,
// kChartLabelsName), keeping each curve's label track from press to press
// (LabelTracks) and what the leader labels take from the curves alone
// (LeaderCache) so that a press costs what it adds, and the layout itself
// while the pile stays the same; it draws the whole chart again, labels included,
// into another view (for a vector copy), and says what the chart shows for
// screen readers. Clearing the pixels is the repaint's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/LabelLeaders.h"
#include "drawing/LeaderCache.h"
#include "drawing/LabelTracks.h"
#include "drawing/ChartMapping.h"
#include "drawing/OffChartMarker.h"
#include "drawing/PixelGeometry.h"
#include "platform/Font.h"
#include "model/CalculateCommand.h"

class BView;

class ChartPile {
public:
  explicit ChartPile(const NotchModel& model);

  // The chart of another model: the pile is cleared.
  void SetModel(const NotchModel& model);
  const NotchModel& Model() const { return *fModel; }

  // outcome: a result under Model(). The cross lines and, for a curve not
  // yet in the pile, the curve go into chartArea as PlotKtCurveInto draws
  // them; the labels and markers into its label layer, erased first (none
  // when the area has no such child).
  void Plot(BView* chartArea, const CalculateOutcome& outcome);
  void Clear();
  bool IsEmpty() const { return fPoints.empty(); }
  // The D/d of every distinct curve, in the order first plotted.
  std::vector<double> DiameterRatios() const;

  // The frame on the model's Kt axis, every distinct entered point's cross
  // lines in the order first plotted with each distinct curve drawn once
  // after the first of its points, then the labels and markers, all into
  // chartArea, on a chart of geometry (the main window's by default).
  void DrawAll(BView* chartArea, const ChartGeometry& geometry = kMainChartGeometry) const;

  // The labels and markers of the pile, into view (in its font), laid out
  // for a chart of geometry.
  void DrawLabels(BView* view, const ChartGeometry& geometry = kMainChartGeometry) const;

  // An entered point as the pile keeps it: what a copy of the pile in
  // another window is made from (ChartPile is not shared between threads).
  struct Entry {
    RatioPair ratios;
    double kt;
    bool belowChartsSmallestFillet;
  };
  // Each distinct point in the order first plotted, and the index of the
  // one entered last.
  std::vector<Entry> Entries() const;
  size_t LastEntry() const { return fLast; }
  // The pile holds entries, all under Model(), as if each had been plotted
  // in turn, with last (an index in entries) entered last; nothing is drawn.
  void Restore(const std::vector<Entry>& entries, size_t last);

  // E.g. "Kt curves for axial force, D/d 1.05, 1.2 and 2; last entered
  // point r/d 0.1, Kt 1.69" (the ratios as entered, Kt as the label shows
  // it), with "; r/d below the Kt charts' smallest fillet (t/r > 20):
  // extrapolated" after it where a point of the pile is, or with no curve
  // "Kt chart for axial force, no curve yet", looked up. Curves of different loads never pile up: a change
  // of load clears the pile.
  std::string Describe() const;

  // The distinct curves as polylines in the chart's pixels with their label
  // texts ("D/d 1.50"), in the order first plotted.
  const std::vector<std::vector<PixelPoint>>& CurvePolylines() const { return fPolylines; }
  const std::vector<std::string>& CurveTexts() const { return fTexts; }
  // The same polylines in the pixels of a chart of geometry.
  std::vector<std::vector<PixelPoint>> CurvePolylines(const ChartGeometry& geometry) const;

  // A distinct curve: its model, its fit prepared for its D/d and its
  // polyline in the chart's pixels, as drawn.
  struct Curve {
    const NotchModel* model;
    PreparedFit fit;
    double diameterRatio;
    std::vector<PixelPoint> points;
  };
  const std::vector<Curve>& Curves() const { return fCurves; }

private:
  struct Point {
    RatioPair ratios;
    double kt;
    size_t curve;  // in fCurves
    bool belowChartsSmallestFillet;  // t/r > 20: extrapolated
  };

  // What the label layer shows, laid out in one font.
  struct LabelPlan {
    std::vector<OffChartMarker> markers;
    std::string note;  // the looked-up note, if a point is extrapolated
    std::optional<PixelBox> noteBox;
    float noteAscent = 0;
    std::string tally;  // the looked-up "+%1 unlabelled"
    PileLabels labels;  // beside their curves, or with leaders
  };

  bool HasExtrapolatedPoint() const;
  // leaders: what the leader pass keeps of polylines, or null to make it
  // afresh.
  LabelPlan _PlanLabels(const BFont& font, const LabelTracks& tracks,
                        const std::vector<std::vector<PixelPoint>>& polylines,
                        const ChartGeometry& geometry, LeaderCache* leaders) const;
  void _DrawPlan(BView* view, const LabelPlan& plan) const;
  // The tracks of every curve in font, those of new curves added.
  void _KeepTracks(const BFont& font);
  bool _PlanHolds(const BFont& font) const;

  // Each distinct entered point once, in the order first plotted: a press
  // repeated ten thousand times costs neither memory nor layout time.
  const NotchModel* fModel;
  std::vector<Curve> fCurves;
  std::vector<Point> fPoints;
  size_t fLast = 0;  // the point entered last, in fPoints
  // Per curve, made once when it comes in: its polyline (as in fCurves, for
  // the layouts that take polylines) and its label's text.
  std::vector<std::vector<PixelPoint>> fPolylines;
  std::vector<std::string> fTexts;
  // The label tracks of the curves, measured in fTracksFont, and the plan
  // laid out from them for the pile as it stands (if fPlanHolds).
  LabelTracks fTracks;
  BFont fTracksFont;
  // What the leader pass takes from the curves alone, on the main chart:
  // cleared whenever a curve comes or the pile is cleared.
  LeaderCache fLeaders;
  LabelPlan fPlan;
  bool fPlanHolds = false;
};
