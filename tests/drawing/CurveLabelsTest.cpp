// The D/d labels of the plotted curves: where the pure placement puts a label
// among others, and the calls the label adds after a plot, for curves whose
// right ends lie within a few pixels of each other.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestForm.h"
#include "drawing/ChartMapping.h"
#include "drawing/CurveLabelPlacement.h"
#include "drawing/CurveLabels.h"
#include "drawing/KtCurvePlot.h"
#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr BRect kBounds(31, 0, 310, 199);

// A label 20 x 12 pixels (ascent 10, descent 2) whose frame starts at top.
BRect Label(float top)
{
  return BRect(285, top, 305, top + 12);
}

struct PlaceRow {
  const char* what;
  float preferredTop;
  std::vector<float> placedTops;
  std::optional<float> top;  // where it goes; nothing: left out
};

std::ostream& operator<<(std::ostream& out, const PlaceRow& row)
{
  return out << row.what;
}

// ---- Placement, pure

TEST(CurveLabelPlacement, TheLeastMoveThatClearsTheOthers)
{
  const PlaceRow rows[] = {
      {"alone", 100, {}, 100},
      {"clear of a label above", 100, {80}, 100},
      {"touching is not overlapping", 100, {87}, 100},
      // Ends 2 px apart: down by 11 (to just below) beats up by 15.
      {"2 px below another", 102, {100}, 113},
      {"2 px above another", 98, {100}, 87},
      {"same place, a tie goes up", 100, {100}, 87},
      // Three ends within 4 px: the third goes above the first, 17 px up,
      // rather than below the second, 22 px down.
      {"third of three close ends", 104, {100, 113}, 87},
      // Too small a gap between two: below both (21 down) beats above (23 up).
      {"gap between two too small", 100, {90, 108}, 121},
      {"gap between two just right", 100, {80, 107}, 94},
      // The chart's edges bound the move.
      {"at the top edge", 0, {0}, 13},
      {"at the bottom edge", 187, {187}, 174},
      {"below the top edge to start with", -5, {}, 0},
      {"no room anywhere", 50, {0, 13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143, 156, 169, 182},
       std::nullopt},
  };
  for (const PlaceRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    std::vector<BRect> placed;
    for (float top : row.placedTops)
      placed.push_back(Label(top));
    const std::optional<BRect> frame = PlaceLabel(Label(row.preferredTop), placed, kBounds);
    ASSERT_EQ(frame.has_value(), row.top.has_value());
    if (!frame)
      continue;
    EXPECT_EQ(*frame, Label(*row.top));
    for (const BRect& other : placed)
      EXPECT_FALSE(FramesOverlap(*frame, other));
  }
}

TEST(CurveLabelPlacement, TheFirstGuessSitsLeftOfTheEndAndAboveTheCurve)
{
  const LabelSize size{21, 10, 3};
  const BRect frame = PreferredLabelFrame(310, 130.08f, size);
  // Right edge 3 px left of the end; baseline 4 px above the curve's top,
  // down to a whole row: floor(126.08) = 126.
  EXPECT_EQ(frame, BRect(286, 116, 307, 129));
  EXPECT_EQ(LabelBaseline(frame, size), 126);
  // An end between columns: the right edge down to a whole column.
  EXPECT_EQ(PreferredLabelFrame(42.5f, 30.5f, size), BRect(18, 16, 39, 29));
}

// ---- The calls after a plot

struct PlottedLabel {
  BPoint pen;
  std::string text;
};

// Plots each D/d at r/d 0.10 with its label, as a calculation does, and
// returns the calls each label added after its plot's 284.
std::vector<BDrawingRecord> PlotWithLabels(TestForm& form, const std::vector<const char*>& ratios,
                                           std::vector<BRect>& placed,
                                           const LoadModel& model = ForceModel(),
                                           const char* radiusRatio = "0.10")
{
  std::vector<BDrawingRecord> labels;
  for (const char* diameterRatio : ratios) {
    const CalculateOutcome outcome = EvaluateRatioTexts(model, radiusRatio, diameterRatio);
    EXPECT_EQ(outcome.kind, OutcomeKind::Result) << diameterRatio;
    BDrawingRecord plot;
    form.ChartArea()->SetDrawingRecord(&plot);
    PlotKtCurve(&form, model, outcome.ratios, outcome.fit, outcome.kt);
    BDrawingRecord label;
    form.ChartArea()->SetDrawingRecord(&label);
    DrawCurveLabel(form.ChartArea(), model, outcome.ratios, outcome.fit, placed);
    form.ChartArea()->SetDrawingRecord(nullptr);
    labels.push_back(label);
  }
  return labels;
}

TEST(CurveLabels, ALabelAddsThreeCallsAfterItsPlot)
{
  TestForm form;
  std::vector<BRect> placed;
  const std::vector<BDrawingRecord> labels = PlotWithLabels(form, {"1.2"}, placed);
  ASSERT_EQ(labels.size(), 1u);
  const BDrawingRecord& calls = labels[0];
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, BDrawingOp::SetHighColor);
  EXPECT_EQ(calls[0].color, kBlack);  // the curve's colour
  EXPECT_EQ(calls[1].op, BDrawingOp::MovePenTo);
  EXPECT_EQ(calls[2].op, BDrawingOp::DrawString);
  EXPECT_EQ(calls[2].text, "1.20");

  // Just left of the end, on whole pixels, 4 rows above the curve's highest
  // point under the label (the curve ends at 130.08 in column 310).
  const BFont font;
  const BPoint pen = calls[1].points[0];
  const float right = pen.x + font.StringWidth("1.20");
  EXPECT_LE(right, 307.0f);
  EXPECT_GT(right, 300.0f);
  EXPECT_EQ(pen.y, static_cast<float>(static_cast<int>(pen.y)));
  const PreparedFit fit = ForceModel().prepare(1.2);
  float curveTop = CurveSampleY(ForceModel(), fit, kCurveSamples);
  for (int column = static_cast<int>(pen.x); column <= 310; column++)
    curveTop = std::min(curveTop, CurveSampleY(ForceModel(), fit, column - 30));
  EXPECT_LE(pen.y, curveTop - kLabelCurveGap);
  EXPECT_GT(pen.y, curveTop - kLabelCurveGap - 1);
  ASSERT_EQ(placed.size(), 1u);
}

TEST(CurveLabels, LabelsOfCloseCurveEndsAreMovedApartOrLeftOut)
{
  // At r/d 0.28 these curves end within 5 px of each other (rows 125.39 for
  // D/d 2 to 130.08 for 1.2), far closer than a label is tall.
  const std::vector<const char*> ratios = {"1.05", "1.2", "2", "1.1", "1.5"};
  TestForm form;
  form.Draw(form.Bounds());
  std::vector<BRect> placed;
  const std::vector<BDrawingRecord> labels = PlotWithLabels(form, ratios, placed);

  std::vector<std::string> drawn;
  for (const BDrawingRecord& calls : labels) {
    ASSERT_TRUE(calls.empty() || calls.size() == 3u);
    if (!calls.empty())
      drawn.push_back(calls[2].text);
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"1.05", "1.20", "2.00", "1.10", "1.50"}));
  ASSERT_EQ(placed.size(), drawn.size());
  for (size_t i = 0; i < placed.size(); i++) {
    for (size_t j = i + 1; j < placed.size(); j++)
      EXPECT_FALSE(FramesOverlap(placed[i], placed[j])) << drawn[i] << " and " << drawn[j];
    EXPECT_TRUE(placed[i].top >= 0 && placed[i].bottom <= 199) << drawn[i];
  }

  // Every label is there in pixels: something dark inside its frame.
  const SurfacePixels pixels(form.ChartArea());
  for (size_t i = 0; i < placed.size(); i++) {
    int dark = 0;
    for (int y = static_cast<int>(placed[i].top); y <= static_cast<int>(placed[i].bottom); y++) {
      for (int x = static_cast<int>(placed[i].left); x <= static_cast<int>(placed[i].right); x++)
        dark += pixels.At(x, y).lightness() < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 15) << drawn[i];
  }
}

TEST(CurveLabels, ACurveThatEndsEarlyHasItsLabelLeftOfItsOwnEnd)
{
  // Under bending at D/d 1.01 the fit holds up to r/d 0.05 (t/r 0.1): the
  // curve ends in column 80, and so does the label, left of that end.
  TestForm form;
  std::vector<BRect> placed;
  const std::vector<BDrawingRecord> labels =
      PlotWithLabels(form, {"1.01"}, placed, BendingModel(), "0.02");
  ASSERT_EQ(labels.at(0).size(), 3u);
  EXPECT_EQ(labels[0][2].text, "1.01");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].right, 80 - kLabelEndGap);
}

TEST(CurveLabels, ALabelWithoutRoomIsLeftOut)
{
  TestForm form;
  // Labels already fill every place a label can take.
  std::vector<BRect> placed;
  for (float top = 0; top < 200; top += 5)
    placed.push_back(BRect(31, top, 310, top + 4));
  const size_t before = placed.size();
  const std::vector<BDrawingRecord> labels = PlotWithLabels(form, {"1.2"}, placed);
  EXPECT_TRUE(labels.at(0).empty());
  EXPECT_EQ(placed.size(), before);
}

}  // namespace
