// The chart's pile: a press draws its cross lines and its curve into the
// chart area and nothing else there, its labels go into the label layer,
// laid out for the pile as it stands; a press for a (model, D/d) already
// shown strokes its cross lines only and adds its point, not a second
// curve, to what the chart is drawn again from, and a press repeated
// exactly adds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "drawing/ChartPile.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "platform/DrawingRecord.h"
#include "platform/View.h"

namespace {

struct Calls {
  int crossLines = 0;  // green StrokeLine calls (two a point)
  int curves = 0;      // MovePenTo followed by StrokeLineTo
  std::vector<std::string> texts;
};

Calls Count(const BDrawingRecord& record)
{
  Calls calls;
  for (size_t i = 0; i < record.size(); i++) {
    if (record[i].op == BDrawingOp::StrokeLine && record[i].color == kCrossLineGreen)
      calls.crossLines++;
    if (record[i].op == BDrawingOp::MovePenTo && i + 1 < record.size() &&
        record[i + 1].op == BDrawingOp::StrokeLineTo)
      calls.curves++;
    if (record[i].op == BDrawingOp::DrawString)
      calls.texts.push_back(record[i].text);
  }
  return calls;
}

// A chart area with its label layer, outside any window.
struct Chart {
  Chart() : area(BRect(0, 0, 310, 210), kChartAreaName, 0, 0)
  {
    layer = new BView(area.Bounds(), kChartLabelsName, 0, 0);
    layer->SetViewColor(B_TRANSPARENT_COLOR);
    area.AddChild(layer);
  }
  BView area;
  BView* layer;
};

TEST(ChartPile, APressDrawsItsPlotThereAndItsLabelsInTheLayer)
{
  Chart chart;
  ChartPile pile(ForceModel());
  BDrawingRecord areaCalls;
  BDrawingRecord layerCalls;
  chart.area.SetDrawingRecord(&areaCalls);
  chart.layer->SetDrawingRecord(&layerCalls);
  const struct {
    const char* radiusRatio;
    const char* diameterRatio;
    int curves;  // stroked into the area: only a curve new to the pile
  } presses[] = {{"0.10", "1.2", 1},
                 {"0.10", "1.5", 1},
                 {"0.10", "2", 1},
                 {"0.10", "1.2", 0},
                 {"0.20", "1.5", 0}};
  for (const auto& [radiusRatio, diameterRatio, curves] : presses) {
    SCOPED_TRACE(testing::Message() << radiusRatio << " | " << diameterRatio);
    areaCalls.clear();
    layerCalls.clear();
    pile.Plot(&chart.area, EvaluateRatioTexts(radiusRatio, diameterRatio));
    const Calls area = Count(areaCalls);
    EXPECT_EQ(area.crossLines, 2);
    EXPECT_EQ(area.curves, curves) << "a curve already in the pile is not stroked again";
    EXPECT_TRUE(area.texts.empty());
    // All labels of the pile, each D/d at most once.
    const Calls layer = Count(layerCalls);
    EXPECT_EQ(layer.curves, 0);
    EXPECT_FALSE(layer.texts.empty());
    for (const std::string& text : layer.texts) {
      EXPECT_TRUE(text.starts_with("D/d ")) << text;
      EXPECT_EQ(std::count(layer.texts.begin(), layer.texts.end(), text), 1) << text;
    }
  }
  chart.area.SetDrawingRecord(nullptr);
  chart.layer->SetDrawingRecord(nullptr);

  // Drawn again: each distinct point's cross lines (the fourth press
  // repeats the first), each distinct curve once (the fifth is a new point
  // on D/d 1.5), the same labels as the layer's last.
  BView target(BRect(0, 0, 310, 210), "target", 0, 0);
  BDrawingRecord again;
  target.SetDrawingRecord(&again);
  pile.DrawAll(&target);
  target.SetDrawingRecord(nullptr);
  const Calls all = Count(again);
  EXPECT_EQ(all.crossLines, 2 * 4);
  EXPECT_EQ(all.curves, 3);
  std::vector<std::string> labels;
  std::copy_if(all.texts.begin(), all.texts.end(), std::back_inserter(labels),
               [](const std::string& text) { return text.starts_with("D/d "); });
  EXPECT_EQ(labels, Count(layerCalls).texts);

  pile.Clear();
  EXPECT_TRUE(pile.IsEmpty());
  EXPECT_TRUE(pile.CurvePolylines().empty());
}

}  // namespace
