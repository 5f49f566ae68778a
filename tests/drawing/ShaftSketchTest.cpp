// The shaft sketch under every load: its calls on "iconView" against the
// drawing order and the curves table, one table with a load column (the
// shaft, its dimensions and the fillet's leader, the same under every load,
// then the load at both ends); its font; and the pixels that show where it
// landed, each load where it belongs and nothing outside the sketch's extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "RecordTable.h"
#include "TestForm.h"
#include "drawing/ShaftSketch.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/TorsionModel.h"
#include "platform/Font.h"

namespace {

using Op = BDrawingOp;

constexpr rgb_color kBlack = {0, 0, 0, 255};
// The tables print the exact values to three decimals; the float handed
// over may lie up to an ulp (8e-6 near 100) further off: the leader's end
// x is 87.6994978 exactly, printed 87.699, and 87.6995010f as a float.
constexpr double kThreeDecimals = 0.0005 + 1e-5;
// The loads' tables under bending and torsion were computed by hand to three
// decimals from the construction values.
constexpr double kHandComputed = 0.5e-3 + 1e-6;

struct CurveRow {
  int curve;
  BPoint points[4];
};

// Steps 17 to 42: the 26 curves, in order.
const CurveRow kCurves[] = {
    {1, {{25, 5}, {28.2f, 7.6f}, {29.8f, 10.2f}, {31, 12.8f}}},
    {2, {{31, 12.8f}, {31.8f, 15.4f}, {31, 18}, {29.4f, 20.6f}}},
    {3, {{29.4f, 20.6f}, {29, 23.2f}, {28.2f, 25.8f}, {26.2f, 28.4f}}},
    {4, {{29, 23.2f}, {28.2f, 25.8f}, {26.2f, 28.4f}, {25, 31}}},
    {5, {{25, 31}, {21.8f, 33.6f}, {20.2f, 36.2f}, {19, 38.8f}}},
    {6, {{19, 38.8f}, {18.2f, 41.4f}, {19, 44}, {20.6f, 46.6f}}},
    {7, {{20.6f, 46.6f}, {21, 49.2f}, {21.8f, 51.8f}, {23.8f, 54.4f}}},
    {8, {{21, 49.2f}, {21.8f, 51.8f}, {23.8f, 54.4f}, {25, 57}}},
    {9, {{25, 5}, {21.8f, 7.6f}, {20.2f, 10.2f}, {19, 12.8f}}},
    {10, {{19, 12.8f}, {18.2f, 15.4f}, {19, 18}, {20.6f, 20.6f}}},
    {11, {{20.6f, 20.6f}, {21, 23.2f}, {21.8f, 25.8f}, {23.8f, 28.4f}}},
    {12, {{21, 23.2f}, {21.8f, 25.8f}, {23.8f, 28.4f}, {25, 31}}},
    {13, {{110, 18}, {111.6f, 19.3f}, {112.4f, 20.6f}, {113, 21.9f}}},
    {14, {{113, 21.9f}, {113.4f, 23.2f}, {113, 24.5f}, {112.2f, 25.8f}}},
    {15, {{112.2f, 25.8f}, {112, 27.1f}, {111.6f, 28.4f}, {110.6f, 29.7f}}},
    {16, {{112, 27.1f}, {111.6f, 28.4f}, {110.6f, 29.7f}, {110, 31}}},
    {17, {{110, 31}, {108.4f, 32.3f}, {107.6f, 33.6f}, {107, 34.9f}}},
    {18, {{107, 34.9f}, {106.6f, 36.2f}, {107, 37.5f}, {107.8f, 38.8f}}},
    {19, {{107.8f, 38.8f}, {108, 40.1f}, {108.4f, 41.4f}, {109.4f, 42.7f}}},
    {20, {{108, 40.1f}, {108.4f, 41.4f}, {109.4f, 42.7f}, {110, 44}}},
    {21, {{110, 31}, {111.6f, 32.3f}, {112.4f, 33.6f}, {113, 34.9f}}},
    {22, {{113, 34.9f}, {113.4f, 36.2f}, {113, 37.5f}, {112.2f, 38.8f}}},
    {23, {{112.2f, 38.8f}, {112, 40.1f}, {111.6f, 41.4f}, {110.6f, 42.7f}}},
    {24, {{112, 40.1f}, {111.6f, 41.4f}, {110.6f, 42.7f}, {110, 44}}},
    {25, {{75, 11}, {76.167f, 13.333f}, {77.333f, 15.667f}, {82, 18}}},
    {26, {{75, 51}, {76.167f, 48.667f}, {77.333f, 46.333f}, {82, 44}}},
};

// The shaft, steps 2 to 45 of the sketch, in drawing order; a step that moves
// the pen and draws a label is two calls, and steps 17 to 42 come from the
// curves table.
std::vector<RecordRow> ExpectedShaft()
{
  std::vector<RecordRow> calls = {
      {Op::SetHighColor, {}, "", 2},
      {Op::StrokeLine, {{25, 5}, {75, 5}}, "", 3},
      {Op::StrokeLine, {{25, 57}, {75, 57}}, "", 4},
      {Op::StrokeLine, {{75, 5}, {75, 57}}, "", 5},
      {Op::StrokeLine, {{50, 5}, {50, 57}}, "", 6},
      {Op::FillTriangle, {{50, 5}, {48.5f, 11}, {51.5f, 11}}, "", 7},
      {Op::FillTriangle, {{50, 57}, {48.5f, 51}, {51.5f, 51}}, "", 8},
      {Op::SetFont, {}, be_plain_font->Family(), 9},
      {Op::MovePenTo, {{55, 34.5f}}, "", 10},
      {Op::DrawString, {{55, 34.5f}}, "D", 10},
      {Op::StrokeLine, {{82, 18}, {110, 18}}, "", 11},
      {Op::StrokeLine, {{82, 44}, {110, 44}}, "", 12},
      {Op::StrokeLine, {{96, 18}, {96, 44}}, "", 13},
      {Op::FillTriangle, {{96, 18}, {94.5f, 24}, {97.5f, 24}}, "", 14},
      {Op::FillTriangle, {{96, 44}, {94.5f, 38}, {97.5f, 38}}, "", 15},
      {Op::MovePenTo, {{101, 34.5f}}, "", 16},
      {Op::DrawString, {{101, 34.5f}}, "d", 16},
  };
  for (const CurveRow& curve : kCurves) {
    calls.push_back({Op::StrokeBezier,
                     {curve.points[0], curve.points[1], curve.points[2], curve.points[3]}, "",
                     16 + curve.curve});
  }
  const std::vector<RecordRow> leader = {
      {Op::StrokeLine, {{77.8f, 15.2f}, {87.699f, 5.301f}}, "", 43},
      {Op::FillTriangle, {{77.8f, 15.2f}, {80.982f, 9.897f}, {83.103f, 12.018f}}, "", 44},
      {Op::MovePenTo, {{87.699f, 12.725f}}, "", 45},
      {Op::DrawString, {{87.699f, 12.725f}}, "r", 45},
  };
  calls.insert(calls.end(), leader.begin(), leader.end());
  return calls;
}

// Calls of the shaft itself: the colour, six lines and heads of D, the font,
// three labels of two calls each, five lines and heads of d, 26 curves, the
// leader and its head.
constexpr size_t kShaftCalls = 1 + 6 + 1 + 3 * 2 + 5 + 26 + 2;

// Axial force, steps 46 to 51: a force arrow at each end, its label "P".
const std::vector<RecordRow> kForceCalls = {
    {Op::StrokeLine, {{18, 31}, {6.333f, 31}}, "", 46},
    {Op::FillTriangle, {{6.333f, 31}, {12.333f, 29.5f}, {12.333f, 32.5f}}, "", 47},
    {Op::MovePenTo, {{13.333f, 28.667f}}, "", 48},
    {Op::DrawString, {{13.333f, 28.667f}}, "P", 48},
    {Op::StrokeLine, {{117, 31}, {128.667f, 31}}, "", 49},
    {Op::FillTriangle, {{128.667f, 31}, {122.667f, 29.5f}, {122.667f, 32.5f}}, "", 50},
    {Op::MovePenTo, {{121.667f, 28.667f}}, "", 51},
    {Op::DrawString, {{121.667f, 28.667f}}, "P", 51},
};

// Bending, computed by hand (python3) from the construction values: RS =
// 7/3, arc centres 5 RS outside the breaks at (13.333, 31) and (121.667,
// 31), radius 3 RS = 7, quarter circles with k = 4 (sqrt 2 - 1)/3; the
// arrowhead's back runs along the chord to the arc point 6/7 rad before the
// tip.
const std::vector<RecordRow> kBendingCalls = {
    {Op::StrokeBezier, {{13.333f, 24}, {9.467f, 24}, {6.333f, 27.134f}, {6.333f, 31}}, ""},
    {Op::StrokeBezier, {{6.333f, 31}, {6.333f, 34.866f}, {9.467f, 38}, {13.333f, 38}}, ""},
    {Op::FillTriangle, {{13.333f, 38}, {7.253f, 36.871f}, {8.499f, 34.142f}}, ""},
    {Op::MovePenTo, {{10.333f, 21}}, ""},
    {Op::DrawString, {{10.333f, 21}}, "M"},
    {Op::StrokeBezier, {{121.667f, 24}, {125.533f, 24}, {128.667f, 27.134f}, {128.667f, 31}}, ""},
    {Op::StrokeBezier, {{128.667f, 31}, {128.667f, 34.866f}, {125.533f, 38}, {121.667f, 38}}, ""},
    {Op::FillTriangle, {{121.667f, 38}, {126.501f, 34.142f}, {127.747f, 36.871f}}, ""},
    {Op::MovePenTo, {{118.667f, 21}}, ""},
    {Op::DrawString, {{118.667f, 21}}, "M"},
};

// Torsion: the force arrows' lines, tips and first heads; second heads 2 RS
// behind the tips, at 6 RS out (x 11 and 124); labels 2 RS above the axis.
const std::vector<RecordRow> kTorsionCalls = {
    {Op::StrokeLine, {{18, 31}, {6.333f, 31}}, ""},
    {Op::FillTriangle, {{6.333f, 31}, {12.333f, 29.5f}, {12.333f, 32.5f}}, ""},
    {Op::FillTriangle, {{11, 31}, {17, 29.5f}, {17, 32.5f}}, ""},
    {Op::MovePenTo, {{13.333f, 26.333f}}, ""},
    {Op::DrawString, {{13.333f, 26.333f}}, "T"},
    {Op::StrokeLine, {{117, 31}, {128.667f, 31}}, ""},
    {Op::FillTriangle, {{128.667f, 31}, {122.667f, 29.5f}, {122.667f, 32.5f}}, ""},
    {Op::FillTriangle, {{124, 31}, {118, 29.5f}, {118, 32.5f}}, ""},
    {Op::MovePenTo, {{121.667f, 26.333f}}, ""},
    {Op::DrawString, {{121.667f, 26.333f}}, "T"},
};

struct SketchRow {
  const NotchModel& model;
  const std::vector<RecordRow>* loadCalls;  // after the shaft's
  double tolerance;                         // of the load's calls
  int maxInkX;                              // the rightmost column ink may reach
};

std::ostream& operator<<(std::ostream& out, const SketchRow& row)
{
  return out << row.model.loadName;
}

const SketchRow kSketchRows[] = {
    {ForceModel(), &kForceCalls, kThreeDecimals, 130},
    {BendingModel(), &kBendingCalls, kHandComputed, 129},
    {TorsionModel(), &kTorsionCalls, kHandComputed, 129},
};

BDrawingRecord RecordSketch(TestForm& form, const NotchModel& model)
{
  BDrawingRecord record;
  form.SketchArea()->SetDrawingRecord(&record);
  DrawShaftSketch(&form, model.sketchOutline, model.load);
  form.SketchArea()->SetDrawingRecord(nullptr);
  return record;
}

// ---- Drawing order

class ShaftSketchCalls : public testing::TestWithParam<SketchRow> {};

// The shaft against its table and, bit for bit, as under axial force; then
// the load against its own.
TEST_P(ShaftSketchCalls, DrawsTheShaftThenItsLoadInOrderInBlack)
{
  const SketchRow& row = GetParam();
  TestForm form;
  form.SketchArea()->SetHighColor({0, 200, 50, 255});  // the sketch sets its own colour
  const BDrawingRecord record = RecordSketch(form, row.model);
  ASSERT_EQ(record.size(), kShaftCalls + row.loadCalls->size());

  const BDrawingRecord shaft(record.begin(), record.begin() + kShaftCalls);
  const BDrawingRecord load(record.begin() + kShaftCalls, record.end());
  ExpectRecordMatches(shaft, ExpectedShaft(), kBlack, kThreeDecimals);
  ExpectRecordMatches(load, *row.loadCalls, kBlack, row.tolerance);
  for (const BDrawingCall& call : record) {
    if (call.op == BDrawingOp::SetFont) {
      EXPECT_EQ(call.size, 7.0f);
    }
  }

  TestForm forceForm;
  const BDrawingRecord force = RecordSketch(forceForm, ForceModel());
  ASSERT_EQ(force.size(), kShaftCalls + kForceCalls.size());
  for (size_t i = 0; i < kShaftCalls; i++) {
    ASSERT_EQ(record[i].op, force[i].op) << "call " << i;
    ASSERT_EQ(record[i].points, force[i].points) << "call " << i;
    ASSERT_EQ(record[i].text, force[i].text) << "call " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, ShaftSketchCalls, testing::ValuesIn(kSketchRows));

TEST(ShaftSketch, SetsTheSmallPlainFontOnTheSketchAreaOnly)
{
  TestForm form;
  BDrawingRecord chartRecord;
  form.ChartArea()->SetDrawingRecord(&chartRecord);
  DrawShaftSketch(&form, SketchOutline::kShoulderFillet, LoadCase::kAxialForce);
  EXPECT_TRUE(chartRecord.empty());

  BFont sketchFont;
  form.SketchArea()->GetFont(&sketchFont);
  BFont expected(be_plain_font);
  expected.SetSize(7);
  EXPECT_EQ(sketchFont, expected);
  BFont chartFont;
  form.ChartArea()->GetFont(&chartFont);
  EXPECT_EQ(chartFont, BFont(be_plain_font));
}

TEST(ShaftSketch, EveryRepaintDrawsTheSameSketch)
{
  TestForm form;
  form.Invalidate();
  const QImage first = SurfacePixels(form.SketchArea()).Image();
  form.Invalidate();
  EXPECT_TRUE(SurfacePixels(form.SketchArea()).Image() == first);
}

// ---- Pixels

SurfacePixels Painted(TestForm& form, const NotchModel& model)
{
  form.SetModel(model);
  form.Invalidate();
  return SurfacePixels(form.SketchArea());
}

bool IsDark(const QColor& color)
{
  return color.red() < 120 && color.green() < 120 && color.blue() < 120;
}

TEST(ShaftSketchPixels, ShoulderLiesOnColumn75)
{
  TestForm form;
  DrawShaftSketch(&form, SketchOutline::kShoulderFillet, LoadCase::kAxialForce);
  const SurfacePixels pixels(form.SketchArea());
  ASSERT_EQ(pixels.Width(), 131);
  ASSERT_EQ(pixels.Height(), 61);
  for (int y : {5, 20, 31, 40, 57})
    EXPECT_EQ(pixels.At(75, y), QColor(Qt::black)) << "row " << y;
  EXPECT_TRUE(pixels.IsPanel(74, 30));
  EXPECT_TRUE(pixels.IsPanel(76, 30));
  // The edges of both parts and the dimension line of d.
  EXPECT_EQ(pixels.At(60, 5), QColor(Qt::black));
  EXPECT_EQ(pixels.At(60, 57), QColor(Qt::black));
  EXPECT_EQ(pixels.At(100, 18), QColor(Qt::black));
  EXPECT_EQ(pixels.At(100, 44), QColor(Qt::black));
  EXPECT_EQ(pixels.At(96, 31), QColor(Qt::black));
}

TEST(ShaftSketchPixels, EachLoadStandsWhereItBelongs)
{
  TestForm form;
  const SurfacePixels force = Painted(form, ForceModel());
  const SurfacePixels bending = Painted(form, BendingModel());
  const SurfacePixels torsion = Painted(form, TorsionModel());

  // The force arrow's line on the axis, between its head and the break, is
  // there under force and torsion and gone under bending.
  EXPECT_TRUE(IsDark(force.At(16, 31)));
  EXPECT_TRUE(IsDark(torsion.At(16, 31)));
  EXPECT_TRUE(bending.IsPanel(16, 31));
  EXPECT_TRUE(bending.IsPanel(118, 31));
  // The moment's arc reaches the force arrow's tip column on the axis, and
  // runs over the top and bottom of its circle.
  EXPECT_TRUE(IsDark(bending.At(6, 31)));
  EXPECT_TRUE(IsDark(bending.At(128, 31)));
  EXPECT_TRUE(IsDark(bending.At(13, 24)));
  EXPECT_TRUE(IsDark(bending.At(122, 38)));
  // Torsion's second head fills the axis where the force arrow has only its
  // line, its base 1.5 px off the axis.
  EXPECT_FALSE(IsDark(force.At(16, 30)));
  EXPECT_TRUE(IsDark(torsion.At(16, 30)));
  EXPECT_TRUE(IsDark(torsion.At(118, 32)));

  // The shaft between the ends is the same picture under every load.
  for (int y = 0; y < force.Height(); y++) {
    for (int x = 30; x <= 106; x++) {
      ASSERT_EQ(bending.At(x, y), force.At(x, y)) << x << ", " << y;
      ASSERT_EQ(torsion.At(x, y), force.At(x, y)) << x << ", " << y;
    }
  }
}

// Nothing lies outside the sketch's extent (x 6.333 to 128.667, y 5 to 57)
// by more than the half pixel of a stroke and its antialiasing, so no label
// is cut by the area's edge; and it reaches out that far: both ends' loads
// and both edges of the shaft are drawn.
TEST(ShaftSketchPixels, StaysWithinItsExtent)
{
  for (const SketchRow& row : kSketchRows) {
    SCOPED_TRACE(row.model.loadName);
    TestForm form;
    const SurfacePixels pixels = Painted(form, row.model);
    const InkBounds ink = pixels.Ink();
    EXPECT_GE(ink.minX, 5);
    EXPECT_LE(ink.maxX, row.maxInkX);
    EXPECT_GE(ink.minY, 4);
    EXPECT_LE(ink.maxY, 58);
    EXPECT_LE(ink.minX, 7);
    EXPECT_GE(ink.maxX, 128);
    EXPECT_LE(ink.minY, 5);
    EXPECT_GE(ink.maxY, 57);
  }
}

}  // namespace
