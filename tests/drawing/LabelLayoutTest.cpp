// The layout of the curve labels on piles of real curves: the curves come from
// the load models through the chart's mapping, the labels' sizes from the
// chart's font. Each placed label is checked against the curves, the axes,
// the cross lines and the other labels with geometry of this file's own, not
// the layout's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "drawing/LabelKeepOut.h"
#include "drawing/LabelLayout.h"
#include "drawing/OffChartMarker.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/TorsionModel.h"
#include "platform/Font.h"
#include "platform/String.h"

namespace {

// The grooved models are looked at whether or not the menu lists them yet.
const NotchModel& ModelFor(Geometry geometry, LoadCase load)
{
  for (const NotchModel* model :
       {&ForceModel(), &BendingModel(), &TorsionModel(), &GrooveForceModel(),
        &GrooveBendingModel(), &GrooveTorsionModel()}) {
    if (model->geometry == geometry && model->load == load)
      return *model;
  }
  ADD_FAILURE() << "no such model";
  return ForceModel();
}

// The size of a text in the chart area's font (the views' plain font).
TextSize Measured(const std::string& text)
{
  const BFont font;
  font_height height;
  font.GetHeight(&height);
  return TextSize{font.StringWidth(text.c_str()), height.ascent, height.descent};
}

// The curve as the chart draws it, on the model's own Kt axis.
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

// y of the polyline at x, or nothing outside its extent.
std::optional<float> PolylineY(const std::vector<PixelPoint>& points, float x)
{
  for (size_t i = 0; i + 1 < points.size(); i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[i + 1];
    if (x >= a.x && x <= b.x)
      return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
  }
  if (points.size() == 1 && points[0].x == x)
    return points[0].y;
  return std::nullopt;
}

// Whether the segment passes through the box (edges included), by clipping
// it to the box's x range and comparing its y range there.
bool SegmentMeetsBox(PixelPoint a, PixelPoint b, float left, float top, float right, float bottom)
{
  if (a.x > b.x)
    std::swap(a, b);
  if (b.x < left || a.x > right)
    return false;
  auto yAt = [&](float x) {
    return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
  };
  const float y1 = a.x == b.x ? a.y : yAt(std::max(a.x, left));
  const float y2 = a.x == b.x ? b.y : yAt(std::min(b.x, right));
  return std::max(y1, y2) >= top && std::min(y1, y2) <= bottom;
}

// A stroke lights the pixels within half a pixel of its line, and each
// pixel of the box reaches half a pixel past its centre: so a line within
// one pixel of the box's centres touches the box.
bool StrokeMeetsBox(PixelPoint a, PixelPoint b, const PixelBox& box)
{
  return SegmentMeetsBox(a, b, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
}

bool CurveMeetsBox(const std::vector<PixelPoint>& points, const PixelBox& box)
{
  for (size_t i = 0; i + 1 < points.size(); i++) {
    if (StrokeMeetsBox(points[i], points[i + 1], box))
      return true;
  }
  return false;
}

bool Overlap(const PixelBox& a, const PixelBox& b)
{
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::string BoxText(const PixelBox& box)
{
  return testing::PrintToString(box.left) + ", " + testing::PrintToString(box.top) + " to " +
         testing::PrintToString(box.right) + ", " + testing::PrintToString(box.bottom);
}

// ---- The piles

struct PileCurve {
  Geometry geometry;
  LoadCase load;
  double diameterRatio;
  double radiusRatio;  // the entered point
};

struct PileRow {
  const char* what;
  std::vector<PileCurve> curves;
  // The curves that must get a label, by their place in the pile (the
  // others may or may not); and those that must not.
  std::vector<size_t> labelled;
  std::vector<size_t> unlabelled;
};

std::ostream& operator<<(std::ostream& out, const PileRow& row)
{
  return out << row.what;
}

// Everything the chart shows for a pile, in the chart's pixels.
struct Pile {
  std::vector<LabelCurve> curves;
  std::vector<PixelSegment> crossLines;
  std::vector<PixelBox> markers;  // arrowheads and texts
  std::vector<PixelBox> keepOut;
  PixelBox plot;
};

Pile BuildPile(const PileRow& row)
{
  Pile pile;
  pile.plot = LabelPlotBox();
  AddAxisKeepOut(pile.keepOut);
  for (const PileCurve& entry : row.curves) {
    const NotchModel& model = ModelFor(entry.geometry, entry.load);
    const KtAxis& axis = model.ktAxis;
    const PreparedFit fit = model.prepare(entry.diameterRatio);
    pile.curves.push_back(LabelCurve{CurveOf(model, fit),
                                     Measured(CurveLabelText(entry.diameterRatio))});
    const EnteredPoint point{entry.radiusRatio, model.evaluate(fit, entry.radiusRatio)};
    // The lines as the plot hands them to the kit, unclipped.
    const PixelPoint cross{CrossPointX(point.radiusRatio), CrossPointY(axis, point.kt)};
    pile.crossLines.push_back({cross, PixelPoint{cross.x, kChartOriginY}});
    pile.crossLines.push_back({cross, PixelPoint{kChartOriginX, cross.y}});
    AddCrossLineKeepOut(point, axis, pile.keepOut);
    const std::optional<OffChartMarker> marker =
        LayOutOffChartMarker(point, axis, Measured(OffChartMarkerText(point, axis)));
    if (marker) {
      std::vector<PixelBox> boxes;
      AddMarkerKeepOut(*marker, boxes);
      pile.markers.insert(pile.markers.end(), boxes.begin(), boxes.end());
      pile.keepOut.insert(pile.keepOut.end(), boxes.begin(), boxes.end());
    }
  }
  return pile;
}

// Every rule a placed label keeps, checked for the whole layout.
void CheckLayout(const Pile& pile, const std::vector<std::optional<LabelSpot>>& spots)
{
  ASSERT_EQ(spots.size(), pile.curves.size());
  const float topEdge = pile.plot.top;
  for (size_t i = 0; i < spots.size(); i++) {
    if (!spots[i])
      continue;
    const PixelBox& box = spots[i]->box;
    SCOPED_TRACE(testing::Message() << "label of curve " << i << " at " << BoxText(box));
    const TextSize& size = pile.curves[i].label;

    // Its text's size in whole pixels, within the chart right of the Kt axis
    // (its line and ticks end at column 32) and above the r/d axis (its
    // ticks start at row 198).
    EXPECT_EQ(box.right - box.left, std::ceil(size.width));
    EXPECT_EQ(box.bottom - box.top, std::ceil(size.ascent) + std::ceil(size.descent));
    EXPECT_EQ(spots[i]->pen.x, box.left);
    EXPECT_EQ(spots[i]->pen.y, box.top + std::ceil(size.ascent));
    EXPECT_GT(box.left, kChartOriginX + 2);
    EXPECT_LE(box.right, kChartRightEdge);
    EXPECT_GE(box.top, topEdge);
    EXPECT_LT(box.bottom, kChartOriginY - 2);

    // No curve through it, its own included; no cross line; no marker.
    for (size_t j = 0; j < pile.curves.size(); j++)
      EXPECT_FALSE(CurveMeetsBox(pile.curves[j].points, box)) << "curve " << j;
    for (const PixelSegment& line : pile.crossLines)
      EXPECT_FALSE(StrokeMeetsBox(line.from, line.to, box)) << "cross line";
    for (const PixelBox& marker : pile.markers)
      EXPECT_FALSE(Overlap(box, marker)) << "marker " << BoxText(marker);
    for (size_t j = 0; j < spots.size(); j++) {
      if (j != i && spots[j]) {
        EXPECT_FALSE(Overlap(box, spots[j]->box)) << "label of curve " << j;
      }
    }

    // At the box's centre column its own curve is the nearest, vertically.
    const float centreX = (box.left + box.right) / 2;
    const float centreY = (box.top + box.bottom) / 2;
    const std::optional<float> own = PolylineY(pile.curves[i].points, centreX);
    ASSERT_TRUE(own.has_value());
    const float ownDistance = std::fabs(*own - centreY);
    float nearestAbove = INFINITY;  // from the own curve, at that column
    float nearestBelow = INFINITY;
    for (size_t j = 0; j < pile.curves.size(); j++) {
      const std::optional<float> other = PolylineY(pile.curves[j].points, centreX);
      if (j == i || !other)
        continue;
      EXPECT_GT(std::fabs(*other - centreY), ownDistance) << "curve " << j << " is nearer";
      if (*other <= *own)
        nearestAbove = std::min(nearestAbove, *own - *other);
      if (*other >= *own)
        nearestBelow = std::min(nearestBelow, *other - *own);
    }

    // Just above or below its curve, on the side away from the nearest
    // neighbour there: the curve comes within a few rows of the box's edge.
    float closest = INFINITY;
    for (float x = box.left; x <= box.right; x += 0.5f) {
      const std::optional<float> y = PolylineY(pile.curves[i].points, x);
      ASSERT_TRUE(y.has_value()) << "the curve does not run under the whole label";
      closest = std::min(closest, spots[i]->above ? *y - box.bottom : box.top - *y);
    }
    EXPECT_GT(closest, 1);
    EXPECT_LE(closest, 5);
    if (spots[i]->above)
      EXPECT_GE(nearestAbove, nearestBelow);
    else
      EXPECT_GE(nearestBelow, nearestAbove);
  }
}

std::vector<PileCurve> ForceCurves(std::vector<double> diameterRatios, double radiusRatio)
{
  std::vector<PileCurve> curves;
  for (double diameterRatio : diameterRatios)
    curves.push_back(
        PileCurve{Geometry::kShoulderFillet, LoadCase::kAxialForce, diameterRatio, radiusRatio});
  return curves;
}

std::vector<PileRow> PileRows()
{
  using enum LoadCase;
  using enum Geometry;
  return {
      // The outer curves are labelled on their open sides; between them the
      // curves run at most 17 rows apart wherever they fall by 2 rows a
      // column or more, too close for a label 42 columns wide.
      {"D/d 1.2, 1.5, 2 under force at r/d 0.1",
       ForceCurves({1.2, 1.5, 2}, 0.1),
       {0, 2},
       {}},
      {"six force curves, D/d 1.05 to 3",
       ForceCurves({1.05, 1.1, 1.2, 1.5, 2, 3}, 0.1),
       {0, 5},
       {}},
      // A D/d so close to another that both curves lie on the same pixels.
      {"two curves that coincide, and one apart",
       ForceCurves({1.5, 1.5000001, 1.1}, 0.1),
       {2},
       {0, 1}},
      {"one curve", ForceCurves({1.2}, 0.1), {0}, {}},
      {"one curve, its entered point above the top",
       ForceCurves({2}, 0.01),
       {0},
       {}},
      {"one curve, its entered point beyond the end",
       ForceCurves({1.2}, 0.3),
       {0},
       {}},
      // Bending holds for 0.1 <= t/r <= 20: D/d 1.02 ends at r/d 0.1, D/d 3
      // starts at r/d 0.05. Torsion for 0.25 <= t/r <= 4: D/d 1.09 runs from
      // r/d 0.011 to 0.18, D/d 2 from 0.125.
      {"bending, intervals that end early",
       {{kShoulderFillet, kBending, 1.02, 0.05},
        {kShoulderFillet, kBending, 1.1, 0.1},
        {kShoulderFillet, kBending, 2, 0.1},
        {kShoulderFillet, kBending, 3, 0.2}},
       {1, 3},
       {}},
      {"torsion, intervals that end early",
       {{kShoulderFillet, kTorsion, 1.09, 0.1},
        {kShoulderFillet, kTorsion, 1.2, 0.1},
        {kShoulderFillet, kTorsion, 2, 0.2}},
       {0, 1, 2},
       {}},
      {"the grooved shaft's taller axis, 0 to 8",
       {{kUGroove, kAxialForce, 1.05, 0.1},
        {kUGroove, kAxialForce, 1.2, 0.1},
        {kUGroove, kAxialForce, 1.5, 0.1},
        {kUGroove, kAxialForce, 2, 0.1}},
       {0, 3},
       {}},
  };
}

TEST(LabelLayout, EveryLabelBesideItsOwnCurve)
{
  for (const PileRow& row : PileRows()) {
    SCOPED_TRACE(testing::PrintToString(row));
    const Pile pile = BuildPile(row);
    const std::vector<std::optional<LabelSpot>> spots =
        LayOutCurveLabels(pile.curves, pile.plot, pile.keepOut);
    CheckLayout(pile, spots);
    for (size_t i : row.labelled)
      EXPECT_TRUE(spots.at(i).has_value()) << "curve " << i << " has no label";
    for (size_t i : row.unlabelled)
      EXPECT_FALSE(spots.at(i).has_value()) << "curve " << i << " has a label";
  }
}

// A pile as long as a long session makes: the rules hold for all of it. The
// curves lie a row or less apart but for the lowest, D/d 1.01, which alone
// has room below it; the others read as one band and get no label.
TEST(LabelLayout, SixtyCurves)
{
  std::vector<double> diameterRatios;
  for (int i = 0; i < 60; i++)
    diameterRatios.push_back(1.01 + (3 - 1.01) * i / 59);
  const PileRow row{"sixty force curves", ForceCurves(diameterRatios, 0.1), {}, {}};
  const Pile pile = BuildPile(row);
  const std::vector<std::optional<LabelSpot>> spots =
      LayOutCurveLabels(pile.curves, pile.plot, pile.keepOut);
  CheckLayout(pile, spots);
  const auto placed = std::count_if(spots.begin(), spots.end(),
                                    [](const std::optional<LabelSpot>& s) { return s.has_value(); });
  EXPECT_TRUE(spots.front().has_value());
  EXPECT_EQ(placed, 1);
}

TEST(LabelLayout, NothingToLabel)
{
  const PixelBox plot = LabelPlotBox();
  EXPECT_TRUE(LayOutCurveLabels({}, plot, {}).empty());
  // A curve entirely above the chart, and one of a single point.
  const std::vector<LabelCurve> curves = {
      {{{31, -50}, {310, -40}}, Measured("D/d 1.50")},
      {{{100, 100}}, Measured("D/d 1.20")},
      {{}, Measured("D/d 2.00")},
  };
  const std::vector<std::optional<LabelSpot>> spots = LayOutCurveLabels(curves, plot, {});
  ASSERT_EQ(spots.size(), 3u);
  for (const std::optional<LabelSpot>& spot : spots)
    EXPECT_FALSE(spot.has_value());
}

TEST(LabelLayout, LabelTextAsTheChartHasShownIt)
{
  for (double diameterRatio : {1.5, 1.2, 2.0, 3.0, 1.01, 1.015, 1.0500001, 2.675}) {
    SCOPED_TRACE(diameterRatio);
    BString today;
    today << static_cast<float>(diameterRatio);
    EXPECT_EQ(CurveLabelText(diameterRatio), std::string("D/d ") + today.String());
  }
  EXPECT_EQ(CurveLabelText(1.5), "D/d 1.50");
}


}  // namespace
