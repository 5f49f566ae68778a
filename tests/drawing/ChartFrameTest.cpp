// The chart frame: its calls on "drawView" in drawing order, and the pixels
// that show where the axes and labels landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTable.h"
#include "TestForm.h"
#include "drawing/ChartFrame.h"
#include "platform/Font.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};

struct TickRow {
  float position;  // x of an r/d tick, y of a Kt tick
  const char* label;
};

// The drawing order of the frame, with the tick tables expanded in their
// order: each tick is its line, then the pen at its label, then the label.
const std::vector<TickRow> kShoulderKtTicks = {{200, "0.00"}, {175, "0.50"}, {150, "1.00"},
                                               {125, "1.50"}, {100, "2.00"}, {75, "2.50"},
                                               {50, "3.00"},  {25, "3.50"}};
// The groove's taller axis: the same rows, a unit every 25 px.
const std::vector<TickRow> kGrooveKtTicks = {{200, "0.00"}, {175, "1.00"}, {150, "2.00"},
                                             {125, "3.00"}, {100, "4.00"}, {75, "5.00"},
                                             {50, "6.00"},  {25, "7.00"}};

std::vector<RecordRow> ExpectedFrame(const std::vector<TickRow>& ktTicks = kShoulderKtTicks)
{
  const TickRow radiusTicks[] = {{280, "0.25"}, {230, "0.20"}, {180, "0.15"},
                                 {130, "0.10"}, {80, "0.05"},  {30, "0.00"}};
  std::vector<RecordRow> calls = {
      {BDrawingOp::SetHighColor, {}, ""},
      {BDrawingOp::StrokeLine, {{30, 0}, {30, 200}}, ""},
      {BDrawingOp::FillTriangle, {{30, 0}, {28.5f, 6}, {31.5f, 6}}, ""},
      {BDrawingOp::StrokeLine, {{30, 200}, {310, 200}}, ""},
      {BDrawingOp::FillTriangle, {{310, 200}, {304, 198.5f}, {304, 201.5f}}, ""},
  };
  for (const TickRow& tick : radiusTicks) {
    const float x = tick.position;
    calls.push_back({BDrawingOp::StrokeLine, {{x, 198}, {x, 202}}, ""});
    calls.push_back({BDrawingOp::MovePenTo, {{x, 210}}, ""});
    calls.push_back({BDrawingOp::DrawString, {{x, 210}}, tick.label});
  }
  for (const TickRow& tick : ktTicks) {
    const float y = tick.position;
    calls.push_back({BDrawingOp::StrokeLine, {{28, y}, {32, y}}, ""});
    calls.push_back({BDrawingOp::MovePenTo, {{0, y}}, ""});
    calls.push_back({BDrawingOp::DrawString, {{0, y}}, tick.label});
  }
  calls.push_back({BDrawingOp::MovePenTo, {{10, 10}}, ""});
  calls.push_back({BDrawingOp::DrawString, {{10, 10}}, "Kt"});
  calls.push_back({BDrawingOp::MovePenTo, {{157, 210}}, ""});
  calls.push_back({BDrawingOp::DrawString, {{157, 210}}, "r/d"});
  return calls;
}

// ---- Drawing order

TEST(ChartFrame, DrawsTheFrameInOrderInBlack)
{
  TestForm form;
  form.ChartArea()->SetHighColor({0, 200, 50, 255});  // the frame sets its own colour
  BDrawingRecord record;
  form.ChartArea()->SetDrawingRecord(&record);
  DrawChartFrame(&form, kShoulderFilletKtAxis);

  // Exact: every value is a whole or half pixel.
  ExpectRecordMatches(record, ExpectedFrame(), kBlack, 0.0);
}

TEST(ChartFrame, TheGroovesTallerAxisKeepsTheRowsWithAUnitEvery25Pixels)
{
  TestForm form;
  BDrawingRecord record;
  form.ChartArea()->SetDrawingRecord(&record);
  DrawChartFrameInto(form.ChartArea(), kUGrooveKtAxis);
  ExpectRecordMatches(record, ExpectedFrame(kGrooveKtTicks), kBlack, 0.0);
}

TEST(ChartFrame, TouchesOnlyTheChartAreaAndKeepsItsFont)
{
  TestForm form;
  BDrawingRecord sketchRecord;
  form.SketchArea()->SetDrawingRecord(&sketchRecord);
  DrawChartFrame(&form, kShoulderFilletKtAxis);
  EXPECT_TRUE(sketchRecord.empty());
  BFont font;
  form.ChartArea()->GetFont(&font);
  EXPECT_EQ(font, BFont(be_plain_font));
}

// ---- Pixels

TEST(ChartFramePixels, AxesLieOnRow200AndColumn30)
{
  TestForm form;
  DrawChartFrame(&form, kShoulderFilletKtAxis);
  const SurfacePixels pixels(form.ChartArea());
  ASSERT_EQ(pixels.Width(), 311);
  ASSERT_EQ(pixels.Height(), 211);

  for (int x : {31, 60, 100, 155, 200, 250, 300})
    EXPECT_EQ(pixels.At(x, 200), QColor(Qt::black)) << "r/d axis, column " << x;
  for (int x : {60, 100, 155, 250})
    EXPECT_TRUE(pixels.IsPanel(x, 199) && pixels.IsPanel(x, 201)) << "beside the r/d axis, column " << x;
  for (int y : {7, 40, 60, 110, 160, 199})
    EXPECT_EQ(pixels.At(30, y), QColor(Qt::black)) << "Kt axis, row " << y;
  for (int y : {60, 110, 160})
    EXPECT_TRUE(pixels.IsPanel(29, y) && pixels.IsPanel(31, y)) << "beside the Kt axis, row " << y;

  // Ticks reach two pixels either side of their axis.
  EXPECT_EQ(pixels.At(130, 198), QColor(Qt::black));
  EXPECT_EQ(pixels.At(130, 202), QColor(Qt::black));
  EXPECT_TRUE(pixels.IsPanel(130, 196));
  EXPECT_EQ(pixels.At(28, 100), QColor(Qt::black));
  EXPECT_TRUE(pixels.IsPanel(33, 100));

  // The arrowheads' tips on the last column and the top row.
  EXPECT_LT(pixels.At(310, 200).red(), 100);
  EXPECT_LT(pixels.At(30, 0).red(), 100);
}

// A label is drawn somewhere right of its pen and above its baseline.
TEST(ChartFramePixels, LabelsStandRightOfAndAboveTheirPens)
{
  struct LabelRow {
    const char* label;
    int penX, penY;
    int searchRight;  // the label's ink lies in pen.x .. searchRight
  };
  const LabelRow rows[] = {
      {"0.10 below its tick", 130, 210, 155},
      {"r/d title", 157, 210, 178},
      {"3.50 left of the Kt axis", 0, 50, 26},
      {"Kt title", 10, 10, 26},
  };
  TestForm form;
  DrawChartFrame(&form, kShoulderFilletKtAxis);
  const SurfacePixels pixels(form.ChartArea());
  for (const LabelRow& row : rows) {
    int ink = 0;
    for (int y = row.penY - 9; y <= row.penY; y++) {
      for (int x = row.penX + 1; x <= row.searchRight; x++)
        ink += pixels.At(x, y).red() < 128;
    }
    EXPECT_GT(ink, 5) << row.label;
  }
}

}  // namespace
