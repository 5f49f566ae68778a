// A pile with several entered points beyond the chart: every marker keeps
// clear of every other one and of the curve labels (read back as boxes from
// what the label layer was asked to draw), the top edge's texts run in the
// order of r/d and the right end's in the order of Kt, a text two points
// give is drawn once, and the note of an extrapolated point stands in the
// top right clear of them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "drawing/ChartPile.h"
#include "drawing/LabelDrawing.h"
#include "drawing/OffChartMarkers.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "platform/DrawingRecord.h"
#include "platform/Font.h"
#include "platform/View.h"

namespace {

constexpr const char* kNote = "extrapolated: t/r > 20";

struct Drawn {
  std::string text;  // empty for an arrowhead
  PixelBox box;      // whole pixels
  bool green;
};

std::ostream& operator<<(std::ostream& out, const Drawn& drawn)
{
  return out << (drawn.text.empty() ? "arrowhead" : drawn.text) << " (" << drawn.box.left << ", "
             << drawn.box.top << ") to (" << drawn.box.right << ", " << drawn.box.bottom << ")";
}

// Each text and arrowhead the layer was asked to draw, with the pixels it
// covers: a text its advance from the pen and its ascent and descent, an
// arrowhead its corners' whole pixels.
std::vector<Drawn> DrawnShapes(const BDrawingRecord& record, const BFont& font)
{
  std::vector<Drawn> shapes;
  for (const BDrawingCall& call : record) {
    const bool green = call.color == kCrossLineGreen;
    if (call.op == BDrawingOp::DrawString) {
      const TextSize size = MeasuredText(font, call.text);
      const BPoint pen = call.points.front();
      shapes.push_back(Drawn{call.text,
                             PixelBox{pen.x, pen.y - std::ceil(size.ascent),
                                      pen.x + std::ceil(size.width), pen.y + std::ceil(size.descent)},
                             green});
    } else if (call.op == BDrawingOp::FillTriangle) {
      float left = call.points[0].x, right = left, top = call.points[0].y, bottom = top;
      for (const BPoint& corner : call.points) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
      }
      shapes.push_back(Drawn{"", PixelBox{std::floor(left), std::floor(top), std::ceil(right),
                                          std::ceil(bottom)},
                             green});
    }
  }
  return shapes;
}

// No two shapes share a pixel, unless both are arrowheads (those stand where
// their points are, and two points a pixel apart have touching arrowheads).
void ExpectNoOverlap(const std::vector<Drawn>& shapes)
{
  for (size_t i = 0; i < shapes.size(); i++) {
    for (size_t j = i + 1; j < shapes.size(); j++) {
      if (shapes[i].text.empty() && shapes[j].text.empty())
        continue;
      EXPECT_FALSE(BoxesOverlap(shapes[i].box, shapes[j].box)) << shapes[i] << " | " << shapes[j];
    }
  }
}

std::vector<std::string> GreenTexts(const std::vector<Drawn>& shapes)
{
  std::vector<std::string> texts;
  for (const Drawn& shape : shapes) {
    if (shape.green && !shape.text.empty())
      texts.push_back(shape.text);
  }
  return texts;
}

// A chart area with its label layer, outside any window.
struct Chart {
  Chart() : area(BRect(0, 0, 310, 210), kChartAreaName, 0, 0)
  {
    layer = new BView(area.Bounds(), kChartLabelsName, 0, 0);
    layer->SetViewColor(B_TRANSPARENT_COLOR);
    area.AddChild(layer);
    layer->SetDrawingRecord(&record);
  }
  BView area;
  BView* layer;
  BDrawingRecord record;
};

struct Press {
  const char* radiusRatio;
  const char* diameterRatio;
};

TEST(OffChartPile, MarkersOfOnePileKeepClearOfEachOtherAndOfTheLabels)
{
  const struct {
    const char* what;
    std::vector<Press> presses;
    std::vector<std::string> markerTexts;  // as drawn, in edge order
    size_t arrowheads;                     // one a point beyond the chart
    bool note;
  } piles[] = {
      {"two Kt above the top at nearly the same r/d",
       {{"0.005", "1.5"}, {"0.000001", "1.5"}},
       {"Kt 68.22", "Kt 4.61"},
       2,
       true},
      {"one r/d beyond the end, three times",
       {{"0.3", "1.01"}, {"0.3", "1.05"}, {"0.3", "1.2"}},
       {"r/d 0.30"},
       3,
       false},
      {"top edge crowded, right end crowded, curve labels among them",
       {{"0.004", "2"},
        {"0.003", "2.5"},
        {"0.006", "3"},
        {"0.002", "1.5"},
        {"0.29", "1.1"},
        {"0.295", "1.3"},
        {"0.3", "1.6"},
        {"0.1", "1.2"}},
       // r/d 0.002, 0.003, 0.004, 0.006 along the top; then down the right
       // end D/d 1.6, 1.1 and 1.3, their Kt falling in that order.
       {"Kt 6.15", "Kt 6.49", "Kt 5.49", "Kt 5.42", "r/d 0.30", "r/d 0.29", "r/d 0.295"},
       7,
       true},
  };
  const BFont font;
  for (const auto& pile : piles) {
    SCOPED_TRACE(pile.what);
    Chart chart;
    ChartPile chartPile(ForceModel());
    for (const Press& press : pile.presses) {
      const CalculateOutcome outcome = EvaluateRatioTexts(press.radiusRatio, press.diameterRatio);
      ASSERT_EQ(outcome.kind, OutcomeKind::Result) << press.radiusRatio << " " << press.diameterRatio;
      chart.record.clear();
      chartPile.Plot(&chart.area, outcome);
    }
    const std::vector<Drawn> shapes = DrawnShapes(chart.record, font);
    ExpectNoOverlap(shapes);
    EXPECT_EQ(GreenTexts(shapes), pile.markerTexts);
    const size_t arrowheads = static_cast<size_t>(std::count_if(
        shapes.begin(), shapes.end(), [](const Drawn& shape) { return shape.text.empty(); }));
    EXPECT_EQ(arrowheads, pile.arrowheads);
    const auto note = std::find_if(shapes.begin(), shapes.end(),
                                   [](const Drawn& shape) { return shape.text == kNote; });
    EXPECT_EQ(note != shapes.end(), pile.note);
    for (const Drawn& shape : shapes) {
      if (shape.text.empty())
        continue;
      EXPECT_TRUE(BoxContains(PixelBox{kChartOriginX + 1, kChartTopEdge, kChartRightEdge,
                                       kChartOriginY - 1},
                              shape.box))
          << shape;
    }
    if (note != shapes.end()) {
      EXPECT_EQ(note->box.right, kChartRightEdge) << "in the top right: " << *note;
      EXPECT_LT(note->box.top, 40) << "in the top right: " << *note;
    }
  }
}

// The pure layout with points no model reaches: in the corner (Kt above the
// top and r/d beyond the end), on both edges, and texts given twice.
TEST(OffChartPile, EachEdgeKeepsItsOrderAndAnEqualTextIsShownOnce)
{
  const KtAxis& axis = kShoulderFilletKtAxis;
  const std::vector<EnteredPoint> points = {
      {0.3, 5.0},    // corner
      {0.29, 6.0},   // corner, another text
      {0.29, 6.0},   // the same again
      {0.27, 4.2},   // top edge near the end
      {0.265, 4.9},  // its left neighbour
      {0.001, 4.2},  // far left, the same text as at 0.27
      {0.3, 3.9},    // right end, near the top
      {0.3, 3.8},
      {0.31, 3.7},
      {0.3, 1.0},
  };
  const BFont font;
  const std::vector<OffChartMarker> markers = LayOutOffChartMarkers(
      points, axis, [&](const std::string& text) { return MeasuredText(font, text); }, {});
  ASSERT_EQ(markers.size(), points.size());

  std::vector<PixelBox> texts;
  std::vector<PixelBox> arrowheads;
  std::vector<std::string> shown;
  for (const OffChartMarker& marker : markers) {
    std::vector<PixelBox> areas;
    AddMarkerArea(marker, areas);
    arrowheads.push_back(GrownBox(areas.front(), -1));
    if (marker.text.empty())
      continue;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), marker.text), 0) << marker.text;
    shown.push_back(marker.text);
    texts.push_back(marker.textBox);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"r/d 0.30, Kt 5.00", "r/d 0.29, Kt 6.00", "Kt 4.20",
                                             "Kt 4.90", "r/d 0.30", "r/d 0.31"}))
      << "the corner, the top edge by r/d, the right end by Kt from the top";
  for (size_t i = 0; i < texts.size(); i++) {
    for (size_t j = i + 1; j < texts.size(); j++)
      EXPECT_FALSE(BoxesOverlap(texts[i], texts[j])) << shown[i] << " | " << shown[j];
    for (const PixelBox& arrowhead : arrowheads)
      EXPECT_FALSE(BoxesOverlap(texts[i], arrowhead)) << shown[i];
    EXPECT_GE(texts[i].top, kChartTopEdge) << shown[i];
    EXPECT_LE(texts[i].right, kChartRightEdge) << shown[i];
  }
  // Kt 4.20 (r/d 0.001) stands left of Kt 4.90 (0.265) along the top edge.
  EXPECT_LT(texts[2].left, texts[3].left);
  // r/d 0.30 (Kt 3.9, the higher) above r/d 0.31 (3.7).
  EXPECT_LT(texts[4].top, texts[5].top);

  // The note in the top right keeps clear of all of it.
  std::vector<PixelBox> taken;
  for (const OffChartMarker& marker : markers)
    AddMarkerArea(marker, taken);
  const std::optional<PixelBox> note =
      LayOutCornerNote(MeasuredText(font, kNote), taken, {});
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->right, kChartRightEdge);
  for (const PixelBox& area : taken)
    EXPECT_FALSE(BoxesOverlap(*note, area));
}

TEST(OffChartPile, APileWithoutAnExtrapolatedPointHasNoNote)
{
  Chart chart;
  ChartPile pile(ForceModel());
  pile.Plot(&chart.area, EvaluateRatioTexts("0.0125", "1.5"));  // t/r = 20 exactly
  for (const BDrawingCall& call : chart.record)
    EXPECT_NE(call.text, kNote);
  EXPECT_EQ(pile.Describe().find("extrapolated"), std::string::npos) << pile.Describe();
  chart.record.clear();
  pile.Plot(&chart.area, EvaluateRatioTexts("0.0124", "1.5"));
  EXPECT_TRUE(std::any_of(chart.record.begin(), chart.record.end(),
                          [](const BDrawingCall& call) { return call.text == kNote; }));
  EXPECT_TRUE(pile.Describe().ends_with(
      "; r/d below the Kt charts' smallest fillet (t/r > 20): extrapolated"))
      << pile.Describe();
}

}  // namespace
