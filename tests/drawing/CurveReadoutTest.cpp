// The read-out under the pointer: the nearest curve of the pile (within
// 6 px) and its model's r/d and Kt at the pointer's column; in the
// notch-factor chart Kt and Kf there; away from the curves nothing. The
// expected values come from the models themselves at the column's r/d, the
// pointer placed relative to where the model puts the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/ChartPile.h"
#include "drawing/CurveReadout.h"
#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "model/NotchSensitivity.h"
#include "platform/View.h"

namespace {

struct PileFixture {
  explicit PileFixture(const NotchModel& model, std::vector<const char*> diameterRatios)
      : pile(model)
  {
    for (const char* diameterRatio : diameterRatios)
      pile.Plot(&area, EvaluateRatioTexts(model, "0.1", diameterRatio));
  }
  BView area{BRect(0, 0, 310, 210), "area", 0, 0};
  ChartPile pile;
};

double KtOf(const NotchModel& model, double diameterRatio, double radiusRatio)
{
  return model.evaluate(model.prepare(diameterRatio), radiusRatio);
}

// Where the model draws the curve of D/d at a column (its r/d there).
float CurveRow(const NotchModel& model, double diameterRatio, double radiusRatio)
{
  return CurveY(model.ktAxis, KtOf(model, diameterRatio, radiusRatio));
}

struct ReadRow {
  const char* name;
  double curveDiameterRatio;  // the curve the pointer is placed by
  float column;               // the pointer's x
  float rowsOff;              // how far below (+) or above (-) that curve
  double expectedRadiusRatio;  // the column's r/d, kept within the curve
};

// Force curves D/d 1.2, 1.5 and 2 at r/d 0.1: they lie 10 to 30 rows apart
// at the left and a few rows apart to the right.
TEST(CurveReadout, TheNearestForceCurveReadsItsModelAtThePointersColumn)
{
  const PileFixture chart(ForceModel(), {"1.2", "1.5", "2"});
  const ReadRow rows[] = {
      {"on D/d 1.5", 1.5, 150, 0, 0.120},
      {"4 rows over D/d 2", 2, 60, -4, 0.030},
      {"3 rows under D/d 1.2", 1.2, 80, 3, 0.050},
      {"between columns: the nearer one", 1.5, 99.6f, 1, 0.070},
      {"5 columns past the end: the end", 1.2, 315, 0, 0.280},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(row.name);
    const double columnRatio = CurveSampleRatio(static_cast<int>(std::lround(row.column - 30)));
    const float y = CurveRow(ForceModel(), row.curveDiameterRatio,
                             std::min(columnRatio, 0.28)) + row.rowsOff;
    const std::optional<PileReading> reading = ReadPileAt(chart.pile, PixelPoint{row.column, y});
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->diameterRatio, row.curveDiameterRatio);
    // The samples' r/d are whole columns times the float step 0.001.
    EXPECT_NEAR(reading->radiusRatio, row.expectedRadiusRatio, 1e-7);
    EXPECT_DOUBLE_EQ(reading->kt,
                     KtOf(ForceModel(), row.curveDiameterRatio, reading->radiusRatio));
  }
}

// The tip as the user reads it: D/d as its label, r/d with three decimals,
// Kt with two, joined by middle dots.
TEST(CurveReadout, TheTipNamesTheCurveAndBothValues)
{
  const PileFixture chart(ForceModel(), {"1.5"});
  const std::optional<PileReading> reading =
      ReadPileAt(chart.pile, PixelPoint{150, CurveRow(ForceModel(), 1.5, 0.12)});
  ASSERT_TRUE(reading.has_value());
  const double kt = KtOf(ForceModel(), 1.5, 0.12);
  char expected[96];
  std::snprintf(expected, sizeof(expected), "D/d 1.50 \u00b7 r/d 0.120 \u00b7 Kt %.2f", kt);
  EXPECT_EQ(PileReadingText(*reading), expected);
}

// A bending curve is drawn only where its fit holds (t/r <= 20: from r/d
// 0.025 at D/d 2); the pointer just left of its start reads its first r/d.
TEST(CurveReadout, NearTheStartOfARestrictedCurveItsFirstRatioIsRead)
{
  const PileFixture chart(BendingModel(), {"2"});
  const RatioInterval interval = BendingModel().radiusInterval(2);
  const float startRow = CurveRow(BendingModel(), 2, interval.lowest);
  const std::optional<PileReading> reading =
      ReadPileAt(chart.pile, PixelPoint{CrossPointX(interval.lowest) - 3, startRow});
  ASSERT_TRUE(reading.has_value());
  EXPECT_DOUBLE_EQ(reading->radiusRatio, interval.lowest);
  EXPECT_DOUBLE_EQ(reading->kt, KtOf(BendingModel(), 2, interval.lowest));
}

struct AwayRow {
  const char* name;
  PixelPoint pointer;
};

TEST(CurveReadout, AwayFromEveryCurveNothingIsRead)
{
  const PileFixture chart(ForceModel(), {"1.2", "1.5", "2"});
  const float top = CurveRow(ForceModel(), 2, 0.15);  // the highest curve at r/d 0.15
  const float bottom = CurveRow(ForceModel(), 1.2, 0.15);
  const AwayRow rows[] = {
      {"7 rows over the highest curve", {180, top - 7}},
      {"7 rows under the lowest", {180, bottom + 7}},
      {"left of the curves' first column", {20, CurveRow(ForceModel(), 1.5, 0.001)}},
      {"far right of their ends", {320, CurveRow(ForceModel(), 1.5, 0.28)}},
      {"the frame's corner", {0, 0}},
  };
  for (const AwayRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(ReadPileAt(chart.pile, row.pointer).has_value());
  }
  const ChartPile empty(ForceModel());
  EXPECT_FALSE(ReadPileAt(empty, PixelPoint{150, 100}).has_value());
}

// The pure nearest-curve rule: the nearer of two curves, measured to the
// polyline (a steep segment counts by its distance, not its column), and
// nothing beyond the reach.
TEST(CurveReadout, TheNearestPolylineIsMeasuredToItsSegments)
{
  const std::vector<PixelPoint> flat = {{0, 100}, {10, 100}, {20, 100}};
  const std::vector<PixelPoint> steep = {{0, 50}, {10, 50}, {11, 90}};
  const std::vector<PixelPoint>* curves[] = {&flat, &steep};
  struct Row {
    PixelPoint pointer;
    std::optional<size_t> expected;
  } rows[] = {
      {{5, 102}, 0},             // 2 rows under the flat one
      {{13, 90}, 1},             // 2 columns past the steep one's end, 10 over the flat one
      {{3, 75}, std::nullopt},  // over 7 left of the steep one, 25 from the flat
      {{5, 106}, 0},             // exactly the reach
      {{5, 106.5f}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.pointer.x << ", " << row.pointer.y);
    const std::optional<NearestCurve> nearest = NearestCurveAt(curves, row.pointer);
    ASSERT_EQ(nearest.has_value(), row.expected.has_value());
    if (nearest) {
      EXPECT_EQ(nearest->index, *row.expected);
    }
  }
}

// The notch-factor chart: bending, D/d 1.5, d 20 mm, sqrt(a) of a steel of
// 600 MPa; Kt and Kf from the model and Neuber's rule at the column's r/d.
TEST(CurveReadout, TheNotchChartReadsKtAndKfAtThePointersColumn)
{
  const double root = NeuberConstantRoot(
      NeuberConstantFitFor(NotchLoad::kBendingOrAxial, UnitSystem::kMillimetreMegapascal), 600);
  const NotchChartPoint point{&BendingModel(), 1.5, 0.1, KtOf(BendingModel(), 1.5, 0.1), 0,
                              20, root, std::nullopt};
  struct Row {
    const char* name;
    size_t curve;  // 0 Kt, 1 Kf
    float column;
    float rowsOff;
  } rows[] = {{"on the Kt curve", 0, 124, 0}, {"2 rows under the Kf curve", 1, 124, 2},
              {"on Kf further right", 1, 250, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const double ratio = CurveSampleRatio(static_cast<int>(row.column) - 30);
    const double kt = KtOf(BendingModel(), 1.5, ratio);
    const double kf = FatigueNotchFactor(NotchSensitivity(root, ratio * 20), kt);
    const float y = CurveY(BendingModel().ktAxis, row.curve == 0 ? kt : kf) + row.rowsOff;
    const std::optional<NotchReading> reading = ReadNotchChartAt(point, PixelPoint{row.column, y});
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->curve, row.curve);
    EXPECT_NEAR(reading->radiusRatio, ratio, 1e-12);
    EXPECT_NEAR(reading->kt, kt, 1e-12);
    EXPECT_NEAR(reading->kf, kf, 1e-12);
    char expected[96];
    std::snprintf(expected, sizeof(expected), "r/d %.3f \u00b7 Kt %.2f \u00b7 Kf %.2f", ratio, kt,
                  kf);
    EXPECT_EQ(NotchReadingText(*reading), expected);
  }
  EXPECT_FALSE(ReadNotchChartAt(point, PixelPoint{124, 10}).has_value());
}

}  // namespace
