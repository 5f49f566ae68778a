// The Kt curve plot: its 284 calls on "drawView" for typed ratio texts, the
// pixels of cross lines and curve, curves piling up until a repaint, and Kt
// values beyond the float range.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "TestForm.h"
#include "drawing/ChartFrame.h"
#include "drawing/KtCurvePlot.h"
#include "model/CalculateCommand.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kGreen = {0, 200, 50, 255};
constexpr double kNotGiven = NAN;
// The expected values are printed to five decimals.
constexpr double kFiveDecimals = 0.5e-5 + 1e-9;

CalculateOutcome Outcome(const char* radiusText, const char* diameterText)
{
  return EvaluateRatioTexts(radiusText, diameterText);
}

BDrawingRecord RecordPlot(TestForm& form, const CalculateOutcome& outcome, double kt)
{
  BDrawingRecord record;
  form.ChartArea()->SetDrawingRecord(&record);
  PlotKtCurve(&form, outcome.ratios, outcome.coefficients, kt);
  form.ChartArea()->SetDrawingRecord(nullptr);
  return record;
}

struct CurvePoint {
  int column;
  double y;
};

struct PlotRow {
  const char* radiusText;
  const char* diameterText;
  double crossX, crossY;
  double penY;                // the curve's first point, in column 31
  CurvePoint points[4];       // further points of the curve; column 0 ends the list
  int entersAt;               // first column with y >= 0; 0 if not given
};

std::ostream& operator<<(std::ostream& out, const PlotRow& row)
{
  return out << row.radiusText << " | " << row.diameterText;
}

// The layout of every plot: green, two cross lines from the entered point,
// black, the pen to column 31, then one segment to each further column.
void ExpectPlotLayout(const BDrawingRecord& record)
{
  ASSERT_EQ(record.size(), 284u);
  EXPECT_EQ(record[0].op, BDrawingOp::SetHighColor);
  EXPECT_EQ(record[0].color, kGreen);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(record[i].op, BDrawingOp::StrokeLine);
    EXPECT_EQ(record[i].color, kGreen);
    EXPECT_EQ(record[i].points[0], record[1].points[0]);  // both from the entered point
  }
  const BPoint cross = record[1].points[0];
  EXPECT_EQ(record[1].points[1], BPoint(cross.x, 200));
  EXPECT_EQ(record[2].points[1], BPoint(30, cross.y));
  EXPECT_EQ(record[3].op, BDrawingOp::SetHighColor);
  EXPECT_EQ(record[3].color, kBlack);
  EXPECT_EQ(record[4].op, BDrawingOp::MovePenTo);
  EXPECT_EQ(record[4].points[0].x, 31.0f);
  for (size_t i = 5; i < record.size(); i++) {
    ASSERT_EQ(record[i].op, BDrawingOp::StrokeLineTo) << "call " << i;
    ASSERT_EQ(record[i].points[0].x, static_cast<float>(i - 5 + 32)) << "call " << i;
    ASSERT_EQ(record[i].color, kBlack) << "call " << i;
    ASSERT_TRUE(record[i].solidHigh) << "call " << i;
  }
}

// The curve's point in a column, from the pen move or the segment ending there.
BPoint CurveAt(const BDrawingRecord& record, int column)
{
  return record[static_cast<size_t>(column - 31 + 4)].points[0];
}

// ---- Drawing order and coordinates

TEST(KtCurvePlot, CallsForTypedRatios)
{
  const PlotRow rows[] = {
      {"0.10", "1.2", 130, 115.26073, -128.70181,
       {{32, -65.85744}, {36, 9.81583}, {130, 115.26073}, {310, 130.08167}}, 36},
      {"0.05", "1.05", 80, 122.86434, -19.86089, {{32, 19.55796}, {310, 128.39236}}, 32},
      {"0.01", "1.01", 40, 117.46317, 71.14552, {{310, 136.32629}}, 31},
      {"0.28", "1.2", 310, 130.08167, kNotGiven, {{310, 130.08167}}, 0},
      {"0.30", "3", 330, 122.39505, -306.77582, {}, 0},
  };
  for (const PlotRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const CalculateOutcome outcome = Outcome(row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    TestForm form;
    const BDrawingRecord record = RecordPlot(form, outcome, outcome.kt);
    ExpectPlotLayout(record);
    if (testing::Test::HasFatalFailure())
      return;

    const BPoint cross = record[1].points[0];
    EXPECT_NEAR(cross.x, row.crossX, kFiveDecimals);
    EXPECT_NEAR(cross.y, row.crossY, kFiveDecimals);
    if (!std::isnan(row.penY)) {
      EXPECT_NEAR(record[4].points[0].y, row.penY, kFiveDecimals);
    }
    for (const CurvePoint& point : row.points) {
      if (point.column == 0)
        break;
      EXPECT_NEAR(CurveAt(record, point.column).y, point.y, kFiveDecimals)
          << "column " << point.column;
    }
    if (row.entersAt != 0) {
      int first = 31;
      while (first <= 310 && CurveAt(record, first).y < 0)
        first++;
      EXPECT_EQ(first, row.entersAt);
    }
  }
}

TEST(KtCurvePlot, InitialTextsMeetTheCurveInColumn130)
{
  const CalculateOutcome outcome = Outcome("0.10", "1.2");
  TestForm form;
  const BDrawingRecord record = RecordPlot(form, outcome, outcome.kt);
  ASSERT_EQ(record.size(), 284u);
  EXPECT_EQ(record[1].points[0], BPoint(130, 115.26073f));
  EXPECT_EQ(CurveAt(record, 130), BPoint(130, 115.26073f));
}

TEST(KtCurvePlot, LastPointOfTheCurveIsTheCrossPointFor028)
{
  const CalculateOutcome outcome = Outcome("0.28", "1.2");
  TestForm form;
  const BDrawingRecord record = RecordPlot(form, outcome, outcome.kt);
  ASSERT_EQ(record.size(), 284u);
  EXPECT_EQ(record[1].points[0].x, 310.0f);
  EXPECT_NEAR(CurveAt(record, 310).y, record[1].points[0].y, 2e-5);
}

// ---- Pixels

TEST(KtCurvePlotPixels, CrossLinesAndCurveOfTheInitialTexts)
{
  const CalculateOutcome outcome = Outcome("0.10", "1.2");
  TestForm form;
  DrawChartFrame(&form);
  PlotKtCurve(&form, outcome.ratios, outcome.coefficients, outcome.kt);
  const SurfacePixels pixels(form.ChartArea());

  // The vertical cross line lights exactly column 130, down to the axis.
  for (int y : {120, 150, 180, 197})
    EXPECT_EQ(pixels.At(130, y), QColor(0, 200, 50)) << "row " << y;
  EXPECT_TRUE(pixels.IsPanel(129, 160));
  EXPECT_TRUE(pixels.IsPanel(131, 160));
  // The horizontal one, at y 115.26, covers three quarters of row 115 and a
  // quarter of row 116, left to the Kt axis.
  for (int x : {31, 80, 100}) {
    EXPECT_TRUE(IsGreenish(pixels.At(x, 115))) << "column " << x;
    EXPECT_FALSE(pixels.IsPanel(x, 116)) << "column " << x;
    EXPECT_TRUE(pixels.IsPanel(x, 114)) << "column " << x;
    EXPECT_TRUE(pixels.IsPanel(x, 117)) << "column " << x;
  }

  // The curve ends in column 310 at y 130.08.
  int darkestRow = -1;
  int darkest = 256;
  for (int y = 120; y <= 140; y++) {
    if (pixels.At(310, y).red() < darkest) {
      darkest = pixels.At(310, y).red();
      darkestRow = y;
    }
  }
  EXPECT_EQ(darkestRow, 130);
  EXPECT_LT(darkest, 60);

  // Above the area the curve is clipped, and it enters at column 36.
  EXPECT_TRUE(pixels.IsPanel(34, 0));
  EXPECT_FALSE(pixels.IsPanel(36, 10));
}

TEST(KtCurvePlotPixels, PlotsPileUpUntilARepaint)
{
  TestForm form;
  form.Invalidate();
  const QImage frameAlone = SurfacePixels(form.ChartArea()).Image();

  const CalculateOutcome first = Outcome("0.10", "1.2");
  const CalculateOutcome second = Outcome("0.20", "3");
  const BDrawingRecord firstRecord = RecordPlot(form, first, first.kt);
  const BDrawingRecord secondRecord = RecordPlot(form, second, second.kt);
  ASSERT_EQ(firstRecord.size(), 284u);
  ASSERT_EQ(secondRecord.size(), 284u);

  const SurfacePixels both(form.ChartArea());
  EXPECT_EQ(both.At(130, 180), QColor(0, 200, 50));
  EXPECT_EQ(both.At(230, 180), QColor(0, 200, 50));
  for (const BDrawingRecord* record : {&firstRecord, &secondRecord}) {
    const float y = CurveAt(*record, 200).y;
    EXPECT_LT(both.At(200, static_cast<int>(std::lround(y))).red(), 120) << "curve at y " << y;
  }

  form.Invalidate();
  const SurfacePixels repainted(form.ChartArea());
  EXPECT_TRUE(repainted.Image() == frameAlone) << "a repaint leaves the frame alone";
  EXPECT_EQ(repainted.At(100, 200), QColor(Qt::black));
}

// ---- Kt beyond the float range

struct OverflowRow {
  const char* radiusText;
  const char* diameterText;
  double kt;          // plotted in place of the outcome's own
  int greenColumn;    // the only column any green may show in
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const OverflowRow& row)
{
  return out << row.radiusText << " | " << row.diameterText << " (" << row.source << ")";
}

// Only the vertical cross line's visible part shows: its column, from the top
// edge down to the r/d axis. The curve is drawn as ever.
TEST(KtCurvePlotPixels, KtBeyondTheFloatRangeShowsOnlyTheVerticalLine)
{
  const OverflowRow rows[] = {
      {"0.10", "3", 9.07e104, 130, "a Kt beyond the float range"},
      {"0.10", "1.2", INFINITY, 130, "an infinite Kt"},
  };
  for (const OverflowRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const CalculateOutcome outcome = Outcome(row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    const double kt = row.kt;
    TestForm form;
    form.Invalidate();
    const BDrawingRecord record = RecordPlot(form, outcome, kt);
    ExpectPlotLayout(record);
    EXPECT_EQ(record[1].points[0].y, -INFINITY);

    const SurfacePixels pixels(form.ChartArea());
    for (int y : {0, 1, 100, 190})
      EXPECT_EQ(pixels.At(row.greenColumn, y), QColor(0, 200, 50)) << "row " << y;
    int strayGreen = 0;
    for (int y = 0; y < pixels.Height(); y++) {
      for (int x = 0; x < pixels.Width(); x++)
        strayGreen += x != row.greenColumn && IsGreenish(pixels.At(x, y));
    }
    EXPECT_EQ(strayGreen, 0);
    EXPECT_FALSE(IsGreenish(pixels.At(row.greenColumn, 205)));
    EXPECT_LT(pixels.At(310, static_cast<int>(std::lround(CurveAt(record, 310).y))).red(), 120)
        << "the curve";
  }
}

}  // namespace
