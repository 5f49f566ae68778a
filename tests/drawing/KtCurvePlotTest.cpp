// The Kt curve plot under every load: its calls on "drawView" for typed
// ratio texts, one table with a load column (the cross lines, then the curve
// over the columns where the model's fit holds, with an exact sample at each
// end of that interval inside the plotted range); the entered point lying on
// the curve; the axial-force entry drawing what the general plot draws; and in
// pixels the cross lines and the curve, curves piling up until a repaint, no
// curve outside the fit's interval, and Kt values beyond the float range.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "TestForm.h"
#include "drawing/ChartFrame.h"
#include "drawing/CurvePoints.h"
#include "drawing/KtCurvePlot.h"
#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "model/TorsionModel.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kGreen = {0, 200, 50, 255};
constexpr double kNotGiven = NAN;
// The expected values are printed to five decimals.
constexpr double kFiveDecimals = 0.5e-5 + 1e-9;

CalculateOutcome Outcome(const NotchModel& model, const char* radiusText, const char* diameterText)
{
  return EvaluateRatioTexts(model, radiusText, diameterText);
}

// The plot of outcome's curve with the given Kt at its entered point, into
// the chart area.
BDrawingRecord RecordPlot(TestForm& form, const CalculateOutcome& outcome, double kt)
{
  BDrawingRecord record;
  form.ChartArea()->SetDrawingRecord(&record);
  PlotKtCurveInto(form.ChartArea(), *outcome.model, outcome.ratios, outcome.fit, kt);
  form.ChartArea()->SetDrawingRecord(nullptr);
  return record;
}

// The same through the axial-force entry, which finds "drawView" by name and
// takes the fit's coefficients.
BDrawingRecord RecordForcePlot(TestForm& form, const CalculateOutcome& outcome, double kt)
{
  BDrawingRecord record;
  form.ChartArea()->SetDrawingRecord(&record);
  PlotKtCurve(&form, outcome.ratios, outcome.coefficients, kt);
  form.ChartArea()->SetDrawingRecord(nullptr);
  return record;
}

// The layout of every plot: green, two cross lines from the entered point,
// black, the pen to the curve's first column, then one segment to each
// further column up to its last.
void ExpectPlotLayout(const BDrawingRecord& record, int firstColumn, int lastColumn)
{
  ASSERT_EQ(record.size(), static_cast<size_t>(4 + lastColumn - firstColumn + 1));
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
  ASSERT_EQ(record[4].op, BDrawingOp::MovePenTo);
  EXPECT_EQ(record[4].points[0].x, static_cast<float>(firstColumn));
  for (size_t i = 5; i < record.size(); i++) {
    ASSERT_EQ(record[i].op, BDrawingOp::StrokeLineTo) << "call " << i;
    ASSERT_EQ(record[i].points[0].x, static_cast<float>(firstColumn + static_cast<int>(i) - 4))
        << "call " << i;
    ASSERT_EQ(record[i].color, kBlack) << "call " << i;
    ASSERT_TRUE(record[i].solidHigh) << "call " << i;
  }
}

// The curve's point in a column, from the pen move or the segment ending
// there, for a curve over consecutive columns from firstColumn.
BPoint CurveAt(const BDrawingRecord& record, int firstColumn, int column)
{
  return record[static_cast<size_t>(column - firstColumn + 4)].points[0];
}

// ---- Drawing order and coordinates

struct CurvePoint {
  int column;
  double y;
};

struct PlotRow {
  const NotchModel& model;
  const char* radiusText;
  const char* diameterText;
  double crossX, crossY;        // the entered point; NaN: not given
  int firstColumn, lastColumn;  // of the curve; the pen moves to the first
  CurvePoint points[5];         // points of the curve; column 0 ends the list
  int entersAt;                 // first column with y >= 0; 0 if not given
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const PlotRow& row)
{
  return out << row.model.loadName << ", " << row.radiusText << " | " << row.diameterText << " ("
             << row.why << ")";
}

// Axial force holds everywhere: the curve is the 280 samples, columns 31 to
// 310. Under bending and torsion the y values were computed with python3
// from the published tables at the same r/d (samples i * float(0.001), ends
// t/highest and t/lowest t/r), narrowed to float.
const PlotRow kPlotRows[] = {
    {ForceModel(), "0.10", "1.2", 130, 115.26073, 31, 310,
     {{31, -128.70181}, {32, -65.85744}, {36, 9.81583}, {130, 115.26073}, {310, 130.08167}}, 36,
     "the initial texts"},
    {ForceModel(), "0.05", "1.05", 80, 122.86434, 31, 310,
     {{31, -19.86089}, {32, 19.55796}, {310, 128.39236}}, 32, "D/d at the form threshold"},
    {ForceModel(), "0.01", "1.01", 40, 117.46317, 31, 310, {{31, 71.14552}, {310, 136.32629}}, 31,
     "the lowest D/d"},
    {ForceModel(), "0.28", "1.2", 310, 130.08167, 31, 310, {{310, 130.08167}}, 0,
     "the entered point in the last column"},
    {ForceModel(), "0.30", "3", 330, 122.39505, 31, 310, {{31, -306.77582}}, 0,
     "both highest ratios, the entered point right of the last column"},
    {TorsionModel(), "0.10", "1.2", kNotGiven, kNotGiven, 55, 310,
     {{55, 107.62986}, {56, 108.58414}, {310, 141.94281}}, 0,
     "end sample at r/d 0.025 replaces column 55's; the upper end 0.30 is not plotted"},
    {BendingModel(), "0.03", "1.01", kNotGiven, kNotGiven, 31, 80,
     {{31, 48.83489}, {80, 134.70662}}, 0,
     "samples to column 79, then the end sample at r/d 0.05"},
    {BendingModel(), "0.10", "3", kNotGiven, kNotGiven, 80, 310,
     {{80, 80.35199}, {81, 81.37577}, {310, 131.46724}}, 0,
     "end sample at r/d 0.05 replaces column 80's"},
    {BendingModel(), "0.10", "1.2", kNotGiven, kNotGiven, 35, 310, {{35, -4.33144}}, 0,
     "r/d 0.001 to 0.004 lie beyond t/r 20; the end sample at 0.005 replaces column 35's"},
};

class KtCurvePlotCalls : public testing::TestWithParam<PlotRow> {};

TEST_P(KtCurvePlotCalls, CrossLinesThenTheCurveWhereTheFitHolds)
{
  const PlotRow& row = GetParam();
  const CalculateOutcome outcome = Outcome(row.model, row.radiusText, row.diameterText);
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  TestForm form;
  const BDrawingRecord record = RecordPlot(form, outcome, outcome.kt);
  ExpectPlotLayout(record, row.firstColumn, row.lastColumn);
  if (HasFatalFailure())
    return;

  const BPoint cross = record[1].points[0];
  if (!std::isnan(row.crossX)) {
    EXPECT_NEAR(cross.x, row.crossX, kFiveDecimals);
  }
  if (!std::isnan(row.crossY)) {
    EXPECT_NEAR(cross.y, row.crossY, kFiveDecimals);
  }
  for (const CurvePoint& point : row.points) {
    if (point.column == 0)
      break;
    EXPECT_NEAR(CurveAt(record, row.firstColumn, point.column).y, point.y, kFiveDecimals)
        << "column " << point.column;
  }
  if (row.entersAt != 0) {
    int first = row.firstColumn;
    while (first <= row.lastColumn && CurveAt(record, row.firstColumn, first).y < 0)
      first++;
    EXPECT_EQ(first, row.entersAt);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, KtCurvePlotCalls, testing::ValuesIn(kPlotRows));

// Where on the curve the point of the entered r/d lies.
enum class Place { kFirst, kInside, kLast };

struct OnCurveRow {
  const NotchModel& model;
  const char* radiusText;
  const char* diameterText;
  Place place;
  float crossX, crossY;  // the entered point exactly; NaN: not given
  double tolerance;      // of the curve's y against the entered point's; 0: the same float
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const OnCurveRow& row)
{
  return out << row.model.loadName << ", " << row.radiusText << " | " << row.diameterText << " ("
             << row.why << ")";
}

// The entered point lies on the curve: in the column of its r/d, and at an
// end of the fit's interval on the end sample.
TEST(KtCurvePlot, EnteredPointLiesOnTheCurve)
{
  const OnCurveRow rows[] = {
      {ForceModel(), "0.10", "1.2", Place::kInside, 130, 115.26073f, 0,
       "the initial texts meet the curve in column 130"},
      {ForceModel(), "0.28", "1.2", Place::kLast, 310, NAN, 2e-5,
       "r/d 0.28 is the last sample's"},
      {TorsionModel(), "0.025", "1.2", Place::kFirst, NAN, NAN, 1e-4, "the lower end"},
      {BendingModel(), "0.05", "3", Place::kFirst, NAN, NAN, 1e-4, "the lower end"},
      {BendingModel(), "0.05", "1.01", Place::kLast, NAN, NAN, 1e-4, "the upper end"},
      {TorsionModel(), "0.18", "1.09", Place::kLast, NAN, NAN, 1e-4, "the upper end"},
      {BendingModel(), "0.0075", "1.3", Place::kFirst, NAN, NAN, 1e-4,
       "the lower end, between two columns"},
  };
  for (const OnCurveRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const CalculateOutcome outcome = Outcome(row.model, row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    TestForm form;
    const BDrawingRecord record = RecordPlot(form, outcome, outcome.kt);
    ASSERT_GT(record.size(), 6u);
    const BPoint cross = record[1].points[0];
    if (!std::isnan(row.crossX)) {
      EXPECT_EQ(cross.x, row.crossX);
    }
    if (!std::isnan(row.crossY)) {
      EXPECT_EQ(cross.y, row.crossY);
    }
    size_t at = 0;
    switch (row.place) {
      case Place::kFirst:
        at = 4;
        break;
      case Place::kLast:
        at = record.size() - 1;
        break;
      case Place::kInside:
        for (size_t i = 5; i + 1 < record.size(); i++) {
          if (record[i].points[0].x == cross.x)
            at = i;
        }
        ASSERT_NE(at, 0u) << "no point of the curve inside it in column " << cross.x;
        break;
    }
    EXPECT_EQ(record[at].points[0].x, cross.x);
    EXPECT_NEAR(record[at].points[0].y, cross.y, row.tolerance);
  }
}

// The entry with the axial-force fit's coefficients draws what the general
// plot draws under the force model, call for call.
TEST(KtCurvePlot, AxialForceEntryDrawsWhatTheGeneralPlotDraws)
{
  int compared = 0;
  for (const PlotRow& row : kPlotRows) {
    if (&row.model != &ForceModel())
      continue;
    SCOPED_TRACE(testing::PrintToString(row));
    const CalculateOutcome outcome = Outcome(row.model, row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    TestForm general;
    TestForm force;
    const BDrawingRecord expected = RecordPlot(general, outcome, outcome.kt);
    const BDrawingRecord actual = RecordForcePlot(force, outcome, outcome.kt);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
      ASSERT_EQ(actual[i].op, expected[i].op) << "call " << i;
      ASSERT_EQ(actual[i].points, expected[i].points) << "call " << i;
      ASSERT_EQ(actual[i].color, expected[i].color) << "call " << i;
      ASSERT_EQ(actual[i].solidHigh, expected[i].solidHigh) << "call " << i;
    }
    compared++;
  }
  EXPECT_EQ(compared, 5);
}

// Under axial force the points are the 280 samples of the fit's own two
// steps, bit for bit.
TEST(KtCurvePlot, AxialForceKeepsEverySample)
{
  const PreparedFit fit = ForceModel().prepare(1.2);
  const CurvePoints curve = ComputeCurvePoints(ForceModel(), fit);
  ASSERT_EQ(curve.count, 280);
  const KtCoefficients coefficients = ComputeKtCoefficients(1.2);
  for (int sample = 1; sample <= 280; sample++) {
    const BPoint point = curve.points[static_cast<size_t>(sample - 1)];
    ASSERT_EQ(point.x, static_cast<float>(30 + sample));
    ASSERT_EQ(point.y, static_cast<float>(200 - 50 * EvaluateKt(coefficients,
                                                               sample * static_cast<double>(
                                                                            static_cast<float>(
                                                                                0.28 / 280)))));
  }
}

// ---- Pixels

TEST(KtCurvePlotPixels, CrossLinesAndCurveOfTheInitialTexts)
{
  const CalculateOutcome outcome = Outcome(ForceModel(), "0.10", "1.2");
  TestForm form;
  DrawChartFrame(&form, kShoulderFilletKtAxis);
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

  const CalculateOutcome first = Outcome(ForceModel(), "0.10", "1.2");
  const CalculateOutcome second = Outcome(ForceModel(), "0.20", "3");
  const BDrawingRecord firstRecord = RecordPlot(form, first, first.kt);
  const BDrawingRecord secondRecord = RecordPlot(form, second, second.kt);
  ASSERT_EQ(firstRecord.size(), 284u);
  ASSERT_EQ(secondRecord.size(), 284u);

  const SurfacePixels both(form.ChartArea());
  EXPECT_EQ(both.At(130, 180), QColor(0, 200, 50));
  EXPECT_EQ(both.At(230, 180), QColor(0, 200, 50));
  for (const BDrawingRecord* record : {&firstRecord, &secondRecord}) {
    const float y = CurveAt(*record, 31, 200).y;
    EXPECT_LT(both.At(200, static_cast<int>(std::lround(y))).red(), 120) << "curve at y " << y;
  }

  form.Invalidate();
  const SurfacePixels repainted(form.ChartArea());
  EXPECT_TRUE(repainted.Image() == frameAlone) << "a repaint leaves the frame alone";
  EXPECT_EQ(repainted.At(100, 200), QColor(Qt::black));
}

// In pixels: under torsion at D/d 1.2 the curve starts in column 55; the
// columns left of it (apart from the Kt axis) hold no black, the column
// right of it does.
TEST(KtCurvePlotPixels, NoCurveOutsideTheFitsInterval)
{
  const CalculateOutcome outcome = Outcome(TorsionModel(), "0.20", "1.2");
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  TestForm form;
  DrawChartFrame(&form, outcome.model->ktAxis);
  PlotKtCurveInto(form.ChartArea(), *outcome.model, outcome.ratios, outcome.fit, outcome.kt);
  const SurfacePixels pixels(form.ChartArea());
  auto isBlack = [&](int x, int y) {
    const QColor c = pixels.At(x, y);
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
  };
  for (int x = 34; x <= 53; x++) {
    for (int y = 0; y <= 195; y++)
      ASSERT_FALSE(isBlack(x, y)) << x << ", " << y;
  }
  bool curveNear56 = false;
  for (int y = 100; y <= 115; y++)
    curveNear56 = curveNear56 || isBlack(56, y);
  EXPECT_TRUE(curveNear56);
}

// ---- Kt beyond the float range

struct OverflowRow {
  const NotchModel& model;
  const char* radiusText;
  const char* diameterText;
  double kt;          // plotted in place of the outcome's own
  int greenColumn;    // the only column any green may show in
  const char* source;
};

std::ostream& operator<<(std::ostream& out, const OverflowRow& row)
{
  return out << row.model.loadName << ", " << row.radiusText << " | " << row.diameterText << " ("
             << row.source << ")";
}

// Only the vertical cross line's visible part shows: its column, from the top
// edge down to the r/d axis. The curve is drawn as ever.
TEST(KtCurvePlotPixels, KtBeyondTheFloatRangeShowsOnlyTheVerticalLine)
{
  const OverflowRow rows[] = {
      {ForceModel(), "0.10", "3", 9.07e104, 130, "a Kt beyond the float range"},
      {ForceModel(), "0.10", "1.2", INFINITY, 130, "an infinite Kt"},
  };
  for (const OverflowRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    const CalculateOutcome outcome = Outcome(row.model, row.radiusText, row.diameterText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Result);
    const double kt = row.kt;
    TestForm form;
    form.Invalidate();
    const BDrawingRecord record = RecordPlot(form, outcome, kt);
    ExpectPlotLayout(record, 31, 310);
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
    EXPECT_LT(pixels.At(310, static_cast<int>(std::lround(CurveAt(record, 31, 310).y))).red(), 120)
        << "the curve";
  }
}

}  // namespace
