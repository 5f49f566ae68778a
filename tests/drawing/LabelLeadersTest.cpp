// Every curve of a pile named: the labels of real piles (curves from the load
// models through the chart's mapping, sizes from the chart's font) laid out
// beside their curves or with leaders, checked with geometry of this file's
// own: each label clear of the curves, the axes, the cross lines, the
// markers and the other labels, each leader's dot on its own curve and
// nearer its label than any other dot, no leader through another or
// through a label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "drawing/LabelKeepOut.h"
#include "drawing/LabelLayout.h"
#include "drawing/LabelLeaders.h"
#include "drawing/LeaderCache.h"
#include "drawing/LeaderDots.h"
#include "drawing/OffChartMarker.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/TorsionModel.h"
#include "platform/Font.h"

namespace {

TextSize Measured(const std::string& text)
{
  const BFont font;
  font_height height;
  font.GetHeight(&height);
  return TextSize{font.StringWidth(text.c_str()), height.ascent, height.descent};
}

std::vector<PixelPoint> CurveOf(const NotchModel& model, const PreparedFit& fit)
{
  std::vector<PixelPoint> points;
  const CurvePoints curve = ComputeCurvePoints(model, fit);
  for (int i = 0; i < curve.count; i++)
    points.push_back(PixelPoint{curve.points[static_cast<size_t>(i)].x,
                                curve.points[static_cast<size_t>(i)].y});
  return points;
}

// ---- This file's own geometry

std::optional<float> PolylineY(const std::vector<PixelPoint>& points, float x)
{
  for (size_t i = 0; i + 1 < points.size(); i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[i + 1];
    if (x >= a.x && x <= b.x)
      return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
  }
  return std::nullopt;
}

// Whether the segment a-b comes within reach of the box's pixels, by
// sampling it finely: the leaders are short and this is a test.
bool SegmentNearBox(PixelPoint a, PixelPoint b, const PixelBox& box, float reach)
{
  const int steps = 400;
  for (int k = 0; k <= steps; k++) {
    const float t = static_cast<float>(k) / steps;
    const float x = a.x + t * (b.x - a.x);
    const float y = a.y + t * (b.y - a.y);
    if (x >= box.left - reach && x <= box.right + reach && y >= box.top - reach &&
        y <= box.bottom + reach)
      return true;
  }
  return false;
}

// A curve's stroke through the box: within one pixel of its pixels.
bool CurveMeetsBox(const std::vector<PixelPoint>& points, const PixelBox& box)
{
  for (size_t i = 0; i + 1 < points.size(); i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[i + 1];
    if (std::max(a.x, b.x) < box.left - 1 || std::min(a.x, b.x) > box.right + 1 ||
        std::max(a.y, b.y) < box.top - 1 || std::min(a.y, b.y) > box.bottom + 1)
      continue;
    if (SegmentNearBox(a, b, box, 1))
      return true;
  }
  return false;
}

bool Overlap(const PixelBox& a, const PixelBox& b)
{
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

float BoxDistance(const PixelBox& box, PixelPoint p)
{
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return std::hypot(dx, dy);
}

bool SegmentsCross(PixelPoint a, PixelPoint b, PixelPoint c, PixelPoint d)
{
  auto side = [](PixelPoint o, PixelPoint p, PixelPoint q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Rows between curve j and curve i at column x, or infinity where j has none.
float RowsApart(const std::vector<PixelPoint>& i, const std::vector<PixelPoint>& j, float x)
{
  const std::optional<float> a = PolylineY(i, x);
  const std::optional<float> b = PolylineY(j, x);
  return a && b ? std::fabs(*a - *b) : INFINITY;
}

// The distance from a box to a curve's line, the larger of the column and
// the row distance, by sampling each segment a tenth of a pixel apart.
float BoxCurveDistance(const std::vector<PixelPoint>& points, const PixelBox& box)
{
  float nearest = INFINITY;
  for (size_t i = 0; i + 1 < points.size(); i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[i + 1];
    const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) * 10));
    for (int k = 0; k <= steps; k++) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      const float x = a.x + t * (b.x - a.x);
      const float y = a.y + t * (b.y - a.y);
      nearest = std::min(nearest, std::max(std::max({box.left - x, 0.0f, x - box.right}),
                                           std::max({box.top - y, 0.0f, y - box.bottom})));
    }
  }
  return nearest;
}

// The gap between two boxes: the larger of the column and the row gap.
float BoxGap(const PixelBox& a, const PixelBox& b)
{
  return std::max(std::max(b.left - a.right, a.left - b.right),
                  std::max(b.top - a.bottom, a.top - b.bottom));
}

// ---- The piles

struct PileCurve {
  const NotchModel* model;
  double diameterRatio;
  double radiusRatio;  // the entered point
};

struct PileRow {
  const char* what;
  std::vector<PileCurve> curves;
  size_t distinct;     // the curves that differ by more than a row somewhere
  bool everyLabelled;  // else the tally names those left
  // Rows a leader's dot keeps from the other curves where its curve has
  // clear points: all of kLeaderDotApart, or, where those points have no
  // free place near, kLeaderDotOffCurve (never on another curve).
  float dotApart = kLeaderDotApart;
};

std::ostream& operator<<(std::ostream& out, const PileRow& row)
{
  return out << row.what;
}

struct Pile {
  std::vector<std::vector<PixelPoint>> curves;
  std::vector<double> ratios;
  std::vector<PixelSegment> crossLines;
  std::vector<PixelBox> markers;
  std::vector<PixelBox> keepOut;
};

Pile BuildPile(const PileRow& row)
{
  Pile pile;
  AddAxisKeepOut(pile.keepOut);
  for (const PileCurve& entry : row.curves) {
    const NotchModel& model = *entry.model;
    const PreparedFit fit = model.prepare(entry.diameterRatio);
    pile.curves.push_back(CurveOf(model, fit));
    pile.ratios.push_back(entry.diameterRatio);
    const EnteredPoint point{entry.radiusRatio, model.evaluate(fit, entry.radiusRatio)};
    for (const PixelSegment& line : VisibleCrossLines(point, model.ktAxis))
      pile.crossLines.push_back(line);
    AddCrossLineKeepOut(point, model.ktAxis, pile.keepOut);
    if (const std::optional<OffChartMarker> marker = LayOutOffChartMarker(
            point, model.ktAxis, Measured(OffChartMarkerText(point, model.ktAxis)))) {
      AddMarkerKeepOut(*marker, pile.markers);
      AddMarkerKeepOut(*marker, pile.keepOut);
    }
  }
  return pile;
}

PileLabels LayOut(const Pile& pile)
{
  return LayOutPileLabels(PileLabelInput{
      pile.curves, pile.ratios, Measured, LabelPlotBox(), pile.keepOut, pile.markers,
      "+" + std::to_string(pile.curves.size()) + " unlabelled"});
}

void CheckLabels(const Pile& pile, const PileLabels& labels, float dotApart)
{
  const PixelBox plot = LabelPlotBox();
  std::vector<bool> named(pile.curves.size(), false);
  for (size_t l = 0; l < labels.labels.size(); l++) {
    const PileLabel& label = labels.labels[l];
    const PixelBox& box = label.spot.box;
    SCOPED_TRACE(testing::Message() << label.text << " at " << box.left << ", " << box.top);
    ASSERT_FALSE(label.curves.empty());
    const size_t own = label.curves.front();
    for (size_t i : label.curves) {
      EXPECT_FALSE(named[i]) << "curve " << i << " named twice";
      named[i] = true;
      // A shared label only for curves on top of each other all along.
      for (float x = plot.left; x <= plot.right; x++) {
        const float apart = RowsApart(pile.curves[own], pile.curves[i], x);
        if (std::isfinite(apart)) {
          EXPECT_LE(apart, 1) << "curve " << i;
        }
      }
    }
    EXPECT_TRUE(label.text.starts_with("D/d "));
    EXPECT_EQ(box.right - box.left, std::ceil(Measured(label.text).width));
    EXPECT_TRUE(BoxContains(plot, box));

    for (size_t j = 0; j < pile.curves.size(); j++)
      EXPECT_FALSE(CurveMeetsBox(pile.curves[j], box)) << "curve " << j;
    for (const PixelSegment& line : pile.crossLines)
      EXPECT_FALSE(SegmentNearBox(line.from, line.to, box, 1)) << "cross line";
    for (const PixelBox& marker : pile.markers)
      EXPECT_FALSE(Overlap(box, marker)) << "marker";
    for (size_t m = 0; m < labels.labels.size(); m++) {
      if (m != l) {
        EXPECT_FALSE(Overlap(box, labels.labels[m].spot.box)) << labels.labels[m].text;
      }
      if (m != l && labels.labels[m].leader) {
        const Leader& other = *labels.labels[m].leader;
        EXPECT_FALSE(SegmentNearBox(other.from, other.dot, box, 0))
            << "the leader of " << labels.labels[m].text;
      }
    }
    if (labels.tally) {
      EXPECT_FALSE(Overlap(box, *labels.tally)) << "the tally";
    }

    if (!label.leader) {
      // Beside its curve: at the box's centre column its own curve nearest.
      const float cx = (box.left + box.right) / 2;
      const float cy = (box.top + box.bottom) / 2;
      const std::optional<float> y = PolylineY(pile.curves[own], cx);
      ASSERT_TRUE(y.has_value());
      for (size_t j = 0; j < pile.curves.size(); j++) {
        const std::optional<float> other = PolylineY(pile.curves[j], cx);
        if (std::find(label.curves.begin(), label.curves.end(), j) == label.curves.end() && other) {
          EXPECT_GT(std::fabs(*other - cy), std::fabs(*y - cy)) << "curve " << j;
        }
      }
      continue;
    }

    // The leader: from the label's edge to a dot on its own curve.
    const Leader& leader = *label.leader;
    const std::optional<float> y = PolylineY(pile.curves[own], leader.dot.x);
    ASSERT_TRUE(y.has_value());
    EXPECT_NEAR(leader.dot.y, *y, 1e-3) << "the dot is not on its curve";
    // On the box grown by one: a side's pixel or a corner's.
    EXPECT_GE(BoxDistance(box, leader.from), 1 - 1e-3);
    EXPECT_LE(BoxDistance(box, leader.from), std::sqrt(2.0f) + 1e-3);
    EXPECT_FALSE(SegmentNearBox(leader.from, leader.dot, box, 0)) << "through its own label";
    for (const PixelBox& marker : pile.markers)
      EXPECT_FALSE(SegmentNearBox(leader.from, leader.dot, marker, 0)) << "through a marker";
    // Apart from its neighbours at the dot, where the curve is anywhere.
    bool apartSomewhere = false;
    for (float x = plot.left + 2; x <= plot.right - 2 && !apartSomewhere; x++) {
      const std::optional<float> at = PolylineY(pile.curves[own], x);
      if (!at || *at < plot.top + 2 || *at > plot.bottom - 2)
        continue;
      float nearest = INFINITY;
      for (size_t j = 0; j < pile.curves.size(); j++) {
        if (std::find(label.curves.begin(), label.curves.end(), j) == label.curves.end())
          nearest = std::min(nearest, RowsApart(pile.curves[own], pile.curves[j], x));
      }
      apartSomewhere = nearest >= kLeaderDotApart;
    }
    if (apartSomewhere) {
      for (size_t j = 0; j < pile.curves.size(); j++) {
        if (std::find(label.curves.begin(), label.curves.end(), j) == label.curves.end()) {
          EXPECT_GE(RowsApart(pile.curves[own], pile.curves[j], leader.dot.x), dotApart)
              << "curve " << j << " at the dot";
        }
      }
    }
    // Never read as another curve's: the label nearer its own curve than
    // any other (within the pixel the strokes' rounding takes), or a
    // label's height from every other; and a clear gap to every other
    // label, so that two never read as one text.
    const float height = box.bottom - box.top;
    const float ownDistance = BoxCurveDistance(pile.curves[own], box);
    for (size_t j = 0; j < pile.curves.size(); j++) {
      if (std::find(label.curves.begin(), label.curves.end(), j) != label.curves.end())
        continue;
      const float distance = BoxCurveDistance(pile.curves[j], box);
      if (distance < height - 1) {
        EXPECT_LT(ownDistance, distance + 1) << "nearer curve " << j;
      }
    }
    for (size_t m = 0; m < labels.labels.size(); m++) {
      if (m != l) {
        EXPECT_GE(BoxGap(box, labels.labels[m].spot.box), kLeaderLabelGap - 1)
            << "beside " << labels.labels[m].text;
      }
    }
    // Its own dot the nearest to the label; no other leader crossed.
    for (size_t m = 0; m < labels.labels.size(); m++) {
      if (m == l || !labels.labels[m].leader)
        continue;
      const Leader& other = *labels.labels[m].leader;
      EXPECT_LT(BoxDistance(box, leader.dot), BoxDistance(box, other.dot))
          << "the dot of " << labels.labels[m].text << " is nearer";
      EXPECT_FALSE(SegmentsCross(leader.from, leader.dot, other.from, other.dot))
          << "crosses the leader of " << labels.labels[m].text;
    }
  }

  size_t unnamed = 0;
  for (bool n : named)
    unnamed += n ? 0 : 1;
  EXPECT_EQ(unnamed == 0, labels.unlabelled == 0) << unnamed << " curves unnamed";
  if (labels.unlabelled > 0) {
    ASSERT_TRUE(labels.tally.has_value()) << "no tally for " << labels.unlabelled;
    EXPECT_TRUE(BoxContains(plot, *labels.tally));
    for (size_t j = 0; j < pile.curves.size(); j++)
      EXPECT_FALSE(CurveMeetsBox(pile.curves[j], *labels.tally)) << "curve " << j;
    for (const PixelBox& marker : pile.markers)
      EXPECT_FALSE(Overlap(*labels.tally, marker)) << "marker";
  }
}

std::vector<PileCurve> Curves(const NotchModel& model, std::vector<double> diameterRatios,
                              double radiusRatio)
{
  std::vector<PileCurve> curves;
  for (double diameterRatio : diameterRatios)
    curves.push_back(PileCurve{&model, diameterRatio, radiusRatio});
  return curves;
}

std::vector<double> Spread(int count, double from, double to)
{
  std::vector<double> ratios;
  for (int i = 0; i < count; i++)
    ratios.push_back(from + (to - from) * i / (count - 1));
  return ratios;
}

std::vector<PileRow> PileRows()
{
  return {
      {"force, D/d 1.2, 1.5, 2 at r/d 0.1", Curves(ForceModel(), {1.2, 1.5, 2}, 0.1), 3, true},
      {"six force curves, D/d 1.05 to 3",
       Curves(ForceModel(), {1.05, 1.1, 1.2, 1.5, 2, 3}, 0.1), 6, true},
      {"bending, D/d 1.05, 1.2, 2", Curves(BendingModel(), {1.05, 1.2, 2}, 0.1), 3, true},
      {"two curves that coincide, and one apart",
       Curves(ForceModel(), {1.5, 1.5000001, 1.1}, 0.1), 2, true},
      {"a curve alone", Curves(ForceModel(), {1.2}, 0.1), 1, true},
      {"the grooved shaft's taller axis",
       Curves(GrooveForceModel(), {1.05, 1.2, 1.5, 2}, 0.1), 4, true},
      {"eight force curves, D/d 1.01 to 3", Curves(ForceModel(), Spread(8, 1.01, 3), 0.1), 8, true,
       kLeaderDotOffCurve},
      {"eight force curves, D/d 1.01 to 1.3", Curves(ForceModel(), Spread(8, 1.01, 1.3), 0.1), 8,
       true, kLeaderDotOffCurve},
      {"eight bending curves, D/d 1.02 to 3",
       Curves(BendingModel(), {1.02, 1.05, 1.1, 1.2, 1.5, 2, 2.5, 3}, 0.1), 8, true,
       kLeaderDotOffCurve},
      {"eight bending curves, D/d 1.05 to 3",
       Curves(BendingModel(), {1.05, 1.1, 1.15, 1.2, 1.3, 1.5, 2, 3}, 0.1), 8, true,
       kLeaderDotOffCurve},
      {"six torsion curves, D/d 1.05 to 3",
       Curves(TorsionModel(), {1.05, 1.1, 1.2, 1.5, 2, 3}, 0.1), 6, true, kLeaderDotOffCurve},
      {"eight torsion curves, D/d 1.02 to 3",
       Curves(TorsionModel(), {1.02, 1.05, 1.1, 1.2, 1.5, 2, 2.5, 3}, 0.1), 8, true,
       kLeaderDotOffCurve},
      {"eight grooved curves in force, D/d 1.02 to 3",
       Curves(GrooveForceModel(), {1.02, 1.05, 1.1, 1.2, 1.5, 2, 2.5, 3}, 0.1), 8, true,
       kLeaderDotOffCurve},
      {"eight grooved curves in bending, D/d 1.01 to 1.3",
       Curves(GrooveBendingModel(), Spread(8, 1.01, 1.3), 0.1), 8, true, kLeaderDotOffCurve},
      {"eight grooved curves in bending, D/d 1.05 to 3",
       Curves(GrooveBendingModel(), {1.05, 1.1, 1.15, 1.2, 1.3, 1.5, 2, 3}, 0.2), 8, true,
       kLeaderDotOffCurve},
      {"grooved torsion, D/d 1.05, 1.2, 2", Curves(GrooveTorsionModel(), {1.05, 1.2, 2}, 0.1), 3,
       true},
      {"twenty force curves", Curves(ForceModel(), Spread(20, 1.01, 3), 0.1), 20, false,
       kLeaderDotOffCurve},
  };
}

TEST(LabelLeaders, EveryCurveOfAPileNamedAndNothingMisleading)
{
  for (const PileRow& row : PileRows()) {
    SCOPED_TRACE(testing::PrintToString(row));
    const Pile pile = BuildPile(row);
    const PileLabels labels = LayOut(pile);
    CheckLabels(pile, labels, row.dotApart);
    EXPECT_EQ(labels.labels.size() + labels.unlabelled, row.distinct);
    if (row.everyLabelled)
      EXPECT_EQ(labels.unlabelled, 0u);
    else
      EXPECT_GT(labels.unlabelled, 0u) << "a crowded pile is expected to leave some";
  }
}

// Today's labels beside their curves stay where they were: the leaders
// only add labels to the curves that had none.
TEST(LabelLeaders, TheLabelsBesideTheirCurvesStayWhereTheyWere)
{
  for (const PileRow& row : PileRows()) {
    SCOPED_TRACE(testing::PrintToString(row));
    const Pile pile = BuildPile(row);
    std::vector<LabelCurve> curves;
    for (size_t i = 0; i < pile.curves.size(); i++)
      curves.push_back(LabelCurve{pile.curves[i], Measured(CurveLabelText(pile.ratios[i]))});
    const std::vector<std::optional<LabelSpot>> today =
        LayOutCurveLabels(curves, LabelPlotBox(), pile.keepOut);
    const PileLabels labels = LayOut(pile);
    for (size_t i = 0; i < today.size(); i++) {
      if (!today[i])
        continue;
      const auto found = std::find_if(labels.labels.begin(), labels.labels.end(),
                                      [&](const PileLabel& l) { return l.curves.front() == i; });
      ASSERT_NE(found, labels.labels.end()) << "curve " << i;
      EXPECT_EQ(found->spot.box, today[i]->box);
      EXPECT_EQ(found->spot.pen, today[i]->pen);
      EXPECT_FALSE(found->leader.has_value());
    }
  }
}

TEST(LabelLeaders, CoincidingCurvesShareOneLabel)
{
  const NotchModel& model = ForceModel();
  const std::vector<std::vector<PixelPoint>> curves = {
      CurveOf(model, model.prepare(1.5)), CurveOf(model, model.prepare(1.1)),
      CurveOf(model, model.prepare(1.5000001)), CurveOf(model, model.prepare(2))};
  EXPECT_EQ(CoincidingCurves(curves), (std::vector<size_t>{0, 1, 0, 3}));
  // A curve moved by a row and a half at one column is a curve of its own.
  std::vector<std::vector<PixelPoint>> bent = {curves[0], curves[0]};
  bent[1][bent[1].size() / 2].y += 1.5f;
  EXPECT_EQ(CoincidingCurves(bent), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(SharedLabelText(std::vector<double>{1.5, 1.52}), "D/d 1.50, 1.52");
  EXPECT_EQ(SharedLabelText(std::vector<double>{1.5, 1.5000001, 1.52}), "D/d 1.50, 1.52");
}

// Sixty curves a row apart: the rules hold, the tally counts the rest.
TEST(LabelLeaders, SixtyCurves)
{
  const PileRow row{"sixty force curves", Curves(ForceModel(), Spread(60, 1.01, 3), 0.1), 60,
                    false, kLeaderDotOffCurve};
  const Pile pile = BuildPile(row);
  const PileLabels labels = LayOut(pile);
  CheckLabels(pile, labels, row.dotApart);
  EXPECT_GT(labels.unlabelled, 0u);
  EXPECT_EQ(labels.labels.size() + labels.unlabelled, 60u);
}

// Two layouts are the same to the pixel: every label's text, curves, box,
// pen and leader, the count left and the tally.
void ExpectSameLabels(const PileLabels& kept, const PileLabels& fresh)
{
  ASSERT_EQ(kept.labels.size(), fresh.labels.size());
  for (size_t i = 0; i < kept.labels.size(); i++) {
    SCOPED_TRACE("label " + std::to_string(i));
    const PileLabel& a = kept.labels[i];
    const PileLabel& b = fresh.labels[i];
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.curves, b.curves);
    EXPECT_EQ(a.spot.box, b.spot.box);
    EXPECT_EQ(a.spot.pen, b.spot.pen);
    EXPECT_EQ(a.spot.above, b.spot.above);
    ASSERT_EQ(a.leader.has_value(), b.leader.has_value());
    if (a.leader) {
      EXPECT_EQ(a.leader->from, b.leader->from);
      EXPECT_EQ(a.leader->dot, b.leader->dot);
    }
  }
  EXPECT_EQ(kept.unlabelled, fresh.unlabelled);
  EXPECT_EQ(kept.tally, fresh.tally);
  EXPECT_EQ(kept.tallyPen, fresh.tallyPen);
}

// A pile's curves kept in a LeaderCache from one press to the next give the
// labels a layout made afresh gives, press after press, as the points come
// (the cross lines move the labels beside their curves, which takes sets of
// coinciding curves apart and puts them together again); and a cache
// cleared for another pile of as many curves lays out that pile.
TEST(LabelLeaders, CurvesKeptFromPressToPressGiveTheSameLabels)
{
  std::vector<PileRow> rows = PileRows();
  rows.push_back({"sixty force curves", Curves(ForceModel(), Spread(60, 1.01, 3), 0.1), 60, false,
                  kLeaderDotOffCurve});
  LeaderCache cache;
  for (const PileRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    cache.Clear();
    const Pile pile = BuildPile(row);
    const std::string tally = "+" + std::to_string(pile.curves.size()) + " unlabelled";
    std::vector<LabelCurve> curves;
    for (size_t i = 0; i < pile.curves.size(); i++)
      curves.push_back(LabelCurve{pile.curves[i], Measured(CurveLabelText(pile.ratios[i]))});
    // The presses: each curve's point at r/d 0.1, then more points on the
    // first and the last curve.
    std::vector<EnteredPoint> presses;
    for (const PileCurve& entry : row.curves) {
      const PreparedFit fit = entry.model->prepare(entry.diameterRatio);
      presses.push_back(
          EnteredPoint{entry.radiusRatio, entry.model->evaluate(fit, entry.radiusRatio)});
    }
    for (const double radiusRatio : {0.03, 0.25}) {
      for (const PileCurve* entry : {&row.curves.front(), &row.curves.back()}) {
        const PreparedFit fit = entry->model->prepare(entry->diameterRatio);
        presses.push_back(EnteredPoint{radiusRatio, entry->model->evaluate(fit, radiusRatio)});
      }
    }
    const KtAxis& axis = row.curves.front().model->ktAxis;
    std::vector<PixelBox> keepOut;
    AddAxisKeepOut(keepOut);
    for (size_t p = 0; p < presses.size(); p++) {
      SCOPED_TRACE("press " + std::to_string(p));
      AddCrossLineKeepOut(presses[p], axis, keepOut);
      const std::vector<std::optional<LabelSpot>> beside =
          LayOutCurveLabels(curves, LabelPlotBox(), keepOut);
      const PileLabelInput input{pile.curves, pile.ratios,  Measured, LabelPlotBox(),
                                 keepOut,     pile.markers, tally};
      ExpectSameLabels(CompletePileLabels(beside, input, cache), CompletePileLabels(beside, input));
    }
  }
}

// The cache makes again what another pile's curves, or other sets of
// coinciding curves, would make differently, and drops the dots made from
// the columns it replaces.
TEST(LabelLeaders, KeptCurvesMadeAgainWhereTheyNoLongerHold)
{
  const NotchModel& model = ForceModel();
  const std::vector<std::vector<PixelPoint>> curves = {CurveOf(model, model.prepare(1.5)),
                                                       CurveOf(model, model.prepare(1.5000001)),
                                                       CurveOf(model, model.prepare(1.1))};
  const std::vector<size_t> apart = {0, 1, 2};
  const std::vector<size_t> together = {0, 0, 2};
  LeaderCache cache;
  EXPECT_EQ(cache.Coinciding(curves, LabelPlotBox()), together);
  const std::span<const std::vector<PixelPoint>> two(curves.data(), 2);
  EXPECT_EQ(cache.Coinciding(two, LabelPlotBox()).size(), 2u) << "another pile's count";

  const CurveColumns fresh(curves, together, LabelPlotBox());
  cache.Columns(curves, apart, LabelPlotBox());
  cache.Dots(0) = CurveDots{};
  const CurveColumns& kept = cache.Columns(curves, together, LabelPlotBox());
  EXPECT_FALSE(cache.Dots(0).has_value()) << "dots of the columns replaced";
  for (size_t c = 0; c < curves.size(); c++) {
    SCOPED_TRACE("curve " + std::to_string(c));
    EXPECT_EQ(kept.ColumnsApart(c, kLeaderDotApart, 2), fresh.ColumnsApart(c, kLeaderDotApart, 2));
  }
  // Curves 0 and 1 are each other's neighbours only while apart.
  const CurveColumns split(curves, apart, LabelPlotBox());
  EXPECT_NE(split.ColumnsApart(0, kLeaderDotApart, 2), fresh.ColumnsApart(0, kLeaderDotApart, 2));
}

}  // namespace
