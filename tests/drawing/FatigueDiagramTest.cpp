// The fatigue diagram: its drawing record for the reference section (the
// four curves' ends, the chosen one wider, the load line ending on the
// chosen curve at n times the point, the cross lines, the labels clear of
// each other and of every line), both unit systems' axes, the load line
// along either axis, the pixels of the curves and of a repaint, and the
// accessible description.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FatigueDiagramFixture.h"
#include "TestForm.h"
#include "drawing/FatigueDiagramText.h"
#include "drawing/LabelDrawing.h"
#include "platform/Font.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kGreen = {0, 200, 50, 255};
constexpr rgb_color kBlue = {0, 114, 178, 255};
constexpr rgb_color kVermillion = {213, 94, 0, 255};
constexpr rgb_color kReddishPurple = {204, 121, 167, 255};
// The expected values are printed to four decimals.
constexpr double kFourDecimals = 0.5e-4 + 1e-6;

// ---- Reading the record

struct Stroke {
  rgb_color color;
  float penSize;
  std::vector<BPoint> points;
  bool fromPen;  // a polyline from the pen (a curve); else a two-point line
};

struct Text {
  rgb_color color;
  BPoint pen;
  std::string text;
};

struct DrawnDiagram {
  std::vector<Stroke> strokes;
  std::vector<Text> texts;
  std::vector<BDrawingCall> calls;

  // The strokes of one colour, in drawing order.
  std::vector<Stroke> In(rgb_color color) const
  {
    std::vector<Stroke> found;
    for (const Stroke& stroke : strokes) {
      if (stroke.color == color)
        found.push_back(stroke);
    }
    return found;
  }
  // The curve of a colour: its polyline from the pen.
  std::optional<Stroke> Curve(rgb_color color) const
  {
    for (const Stroke& stroke : strokes) {
      if (stroke.color == color && stroke.fromPen)
        return stroke;
    }
    return std::nullopt;
  }
  const Text* FindText(const std::string& text) const
  {
    for (const Text& drawn : texts) {
      if (drawn.text == text)
        return &drawn;
    }
    return nullptr;
  }
};

DrawnDiagram Read(const BDrawingRecord& record)
{
  DrawnDiagram drawn;
  drawn.calls = record;
  float penSize = 1;
  std::optional<BPoint> pen;
  for (const BDrawingCall& call : record) {
    switch (call.op) {
      case BDrawingOp::SetPenSize:
        penSize = call.size;
        break;
      case BDrawingOp::MovePenTo:
        pen = call.points[0];
        break;
      case BDrawingOp::StrokeLine:
        drawn.strokes.push_back(Stroke{call.color, penSize, call.points, false});
        pen.reset();
        break;
      case BDrawingOp::StrokeLineTo:
        if (pen) {
          drawn.strokes.push_back(Stroke{call.color, penSize, {*pen}, true});
          pen.reset();
        }
        drawn.strokes.back().points.push_back(call.points[0]);
        break;
      case BDrawingOp::DrawString:
        drawn.texts.push_back(Text{call.color, call.points[0], call.text});
        pen.reset();
        break;
      default:
        break;
    }
  }
  return drawn;
}

DrawnDiagram RecordDiagram(const FatigueDiagramInput& input)
{
  DiagramArea area;
  BDrawingRecord record;
  area.SetDrawingRecord(&record);
  DrawFatigueDiagram(&area, input);
  area.SetDrawingRecord(nullptr);
  return Read(record);
}

void ExpectPointNear(BPoint actual, double x, double y, double tolerance, const char* what)
{
  EXPECT_NEAR(actual.x, x, tolerance) << what;
  EXPECT_NEAR(actual.y, y, tolerance) << what;
}

// ---- The reference section under DE-Goodman

// Pixels: x = 46 + 440 σ'm / Sut, y = 260 - 240 σ'a / (1.1 Se) with Se the
// larger; computed with python3 from the reference values.
constexpr double kSeRow = 41.8182;      // 260 - 240 / 1.1: Se is the axis's 1/1.1
constexpr double kSyColumn = 415.8551;  // 46 + 440 * 580 / 690
constexpr double kPointX = 78.8470;     // σ'm 51.51
constexpr double kPointY = 160.0066;    // σ'a 88.48

struct CurveEndRow {
  rgb_color color;
  const char* name;
  double endX;
  float penSize;
};

const CurveEndRow kCurveEnds[] = {
    {kBlue, "Goodman", 486, 3},
    {kVermillion, "Gerber", 486, 1},
    {kReddishPurple, "ASME elliptic", kSyColumn, 1},
    {kBlack, "Soderberg", kSyColumn, 1},
};

TEST(FatigueDiagram, CurvesRunFromSeToTheirEndsTheChosenOneWider)
{
  const DrawnDiagram drawn = RecordDiagram(ReferenceDiagramInput());
  for (const CurveEndRow& row : kCurveEnds) {
    SCOPED_TRACE(row.name);
    const std::optional<Stroke> curve = drawn.Curve(row.color);
    ASSERT_TRUE(curve.has_value());
    ExpectPointNear(curve->points.front(), 46, kSeRow, kFourDecimals, "start at (0, Se)");
    ExpectPointNear(curve->points.back(), row.endX, 260, kFourDecimals, "end on the σ'm axis");
    EXPECT_EQ(curve->penSize, row.penSize);
    for (size_t i = 1; i < curve->points.size(); i++)
      ASSERT_GE(curve->points[i].x, curve->points[i - 1].x) << "in order of σ'm, point " << i;
  }
  // Gerber's parabola and the ellipse through a point computed alone: at
  // σ'm 345 (column 266) σ'a = Se (1 - 0.25) and Se sqrt(1 - (345/580)²).
  const auto yAt = [](const Stroke& curve, float x) {
    for (size_t i = 1; i < curve.points.size(); i++) {
      const BPoint a = curve.points[i - 1];
      const BPoint b = curve.points[i];
      if (a.x <= x && x <= b.x && b.x > a.x)
        return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    }
    return NAN;
  };
  EXPECT_NEAR(yAt(*drawn.Curve(kVermillion), 266), 96.3636, 0.01);
  EXPECT_NEAR(yAt(*drawn.Curve(kReddishPurple), 266), 84.6138, 0.01);
  // Every line after the chosen curve is back at 1 px.
  bool afterChosen = false;
  for (const Stroke& stroke : drawn.strokes) {
    if (afterChosen) {
      EXPECT_EQ(stroke.penSize, 1.0f);
    }
    afterChosen = afterChosen || stroke.penSize != 1.0f;
  }
  EXPECT_TRUE(afterChosen);
}

TEST(FatigueDiagram, LoadLineEndsOnTheChosenCurveAtNTimesThePoint)
{
  struct Row {
    Criterion criterion;
    rgb_color color;
    double n;  // the section's factor, as published with the section
    double strength;  // where the criterion's line meets the σ'm axis, or 0: the ellipse
  };
  const Row rows[] = {
      {Criterion::kGoodman, kBlue, 1.876, kReferenceSut},
      {Criterion::kGerber, kVermillion, 2.127, 0},
      {Criterion::kAsmeElliptic, kReddishPurple, 2.142, 0},
      {Criterion::kSoderberg, kBlack, 1.828, kReferenceSy},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.criterion));
    const DrawnDiagram drawn = RecordDiagram(ReferenceDiagramInput(row.criterion));
    std::vector<Stroke> lines = drawn.In(row.color);
    ASSERT_FALSE(lines.empty());
    const Stroke& load = lines.back();  // drawn after the curve, in its colour
    ASSERT_EQ(load.points.size(), 2u);
    EXPECT_EQ(load.points[0], BPoint(46, 260));
    // n times the point, to the three decimals the factor is published with.
    const double tolerance = 0.0005 * 440 / 690 * kReferenceMean + 0.001;
    ExpectPointNear(load.points[1], 46 + (kPointX - 46) * row.n,
                    260 - (260 - kPointY) * row.n, 0.0005 * 240 * 88.48 / 212.366 + tolerance,
                    "n times the point");
    // On the criterion's line: σ'a/Se + σ'm/S = 1 in the stresses the
    // pixels stand for.
    if (row.strength > 0) {
      const double mean = (load.points[1].x - 46) / 440 * kReferenceSut;
      const double alternating = (260 - load.points[1].y) / 240 * 1.1 * kReferenceSe;
      EXPECT_NEAR(alternating / kReferenceSe + mean / row.strength, 1, 1e-5);
    }
  }
}

TEST(FatigueDiagram, GreenCrossLinesFromThePointToBothAxes)
{
  const DrawnDiagram drawn = RecordDiagram(ReferenceDiagramInput());
  const std::vector<Stroke> green = drawn.In(kGreen);
  ASSERT_EQ(green.size(), 2u);
  ExpectPointNear(green[0].points[0], kPointX, kPointY, kFourDecimals, "down from the point");
  ExpectPointNear(green[0].points[1], kPointX, 260, kFourDecimals, "to the σ'm axis");
  ExpectPointNear(green[1].points[0], kPointX, kPointY, kFourDecimals, "across from the point");
  ExpectPointNear(green[1].points[1], 46, kPointY, kFourDecimals, "to the σ'a axis");
  EXPECT_EQ(green[0].penSize, 1.0f);
}

// A label's box as the layout takes it: the text's advance, its ascent above
// and descent below the baseline at the pen.
PixelBox LabelBox(const Text& label)
{
  BFont font;
  DiagramArea().GetFont(&font);
  const TextSize size = MeasuredText(font, label.text);
  return PixelBox{label.pen.x, label.pen.y - std::ceil(size.ascent),
                  label.pen.x + std::ceil(size.width), label.pen.y + std::ceil(size.descent)};
}

// Whether a stroke passes through box, walked in steps of a tenth of a pixel.
bool CrossesBox(const Stroke& stroke, const PixelBox& box)
{
  for (size_t i = 1; i < stroke.points.size(); i++) {
    const BPoint a = stroke.points[i - 1];
    const BPoint b = stroke.points[i];
    const int steps = 1 + static_cast<int>(10 * std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    for (int k = 0; k <= steps; k++) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      const float x = a.x + t * (b.x - a.x);
      const float y = a.y + t * (b.y - a.y);
      if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)
        return true;
    }
  }
  return false;
}

TEST(FatigueDiagram, EachCurveNamedInItsColourClearOfLabelsAndLines)
{
  // At this section the rule finds a place for all four names.
  const DrawnDiagram drawn = RecordDiagram(ReferenceDiagramInput());
  std::vector<PixelBox> boxes;
  for (const CurveEndRow& row : kCurveEnds) {
    SCOPED_TRACE(row.name);
    const Text* label = drawn.FindText(row.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, row.color);
    const PixelBox box = LabelBox(*label);
    EXPECT_GT(box.left, 46);  // inside the plot
    EXPECT_LT(box.bottom, 258);
    for (const PixelBox& other : boxes)
      EXPECT_FALSE(BoxesOverlap(box, other));
    boxes.push_back(box);
    // Clear of every line but the axes and ticks, which it keeps off too,
    // by a row at least.
    for (const Stroke& stroke : drawn.strokes) {
      if (stroke.color == kBlack && !stroke.fromPen)
        continue;  // the frame's lines, checked below by its box
      EXPECT_FALSE(CrossesBox(stroke, GrownBox(box, 1)))
          << "a line through the label, from (" << stroke.points.front().x << ", "
          << stroke.points.front().y << ")";
    }
  }
}

// ---- The axes in both unit systems

struct AxisRow {
  UnitSystem units;
  const char* meanTitle;
  const char* alternatingTitle;
  std::vector<std::string> meanTicks;
  std::vector<std::string> alternatingTicks;
};

std::ostream& operator<<(std::ostream& out, const AxisRow& row)
{
  return out << row.meanTitle;
}

// Sut 690 MPa over six steps at most: steps of 200; 1.1 Se = 212.4 MPa:
// steps of 50. In kpsi Sut 100.08 over steps of 20 and 1.1 Se = 30.80 kpsi
// over steps of 10 (steps of 5 would make seven).
const AxisRow kAxisRows[] = {
    {UnitSystem::kMillimetreMegapascal, "\u03c3'm (MPa)", "\u03c3'a (MPa)",
     {"0", "200", "400", "600"}, {"0", "50", "100", "150", "200"}},
    {UnitSystem::kInchKpsi, "\u03c3'm (kpsi)", "\u03c3'a (kpsi)",
     {"0", "20", "40", "60", "80", "100"}, {"0", "10", "20", "30"}},
};

class FatigueDiagramAxes : public testing::TestWithParam<AxisRow> {};

TEST_P(FatigueDiagramAxes, TicksAndTitlesInTheUnitSystem)
{
  const AxisRow& row = GetParam();
  const DrawnDiagram drawn = RecordDiagram(ReferenceDiagramInput(Criterion::kGoodman, row.units));
  std::vector<std::string> meanTicks;
  std::vector<std::string> alternatingTicks;
  for (const Text& text : drawn.texts) {
    if (text.pen.y == 274)
      meanTicks.push_back(text.text);  // under the σ'm axis
    else if (text.pen.x < 46)
      alternatingTicks.push_back(text.text);
  }
  EXPECT_EQ(meanTicks, row.meanTicks);
  EXPECT_EQ(alternatingTicks, row.alternatingTicks);
  ASSERT_NE(drawn.FindText(row.meanTitle), nullptr);
  ASSERT_NE(drawn.FindText(row.alternatingTitle), nullptr);
  // The titles stay inside the area; the σ'm title ends under the axis's tip.
  const PixelBox meanTitle = LabelBox(*drawn.FindText(row.meanTitle));
  EXPECT_LE(meanTitle.right, 498);
  EXPECT_LE(meanTitle.bottom, 300);
  EXPECT_GE(LabelBox(*drawn.FindText(row.alternatingTitle)).top, 0);
}

INSTANTIATE_TEST_SUITE_P(BothUnits, FatigueDiagramAxes, testing::ValuesIn(kAxisRows));

TEST(FatigueDiagram, TheSameSectionDrawsTheSameLinesInEitherUnitSystem)
{
  const DrawnDiagram mpa = RecordDiagram(ReferenceDiagramInput());
  const DrawnDiagram kpsi =
      RecordDiagram(ReferenceDiagramInput(Criterion::kGoodman, UnitSystem::kInchKpsi));
  const auto lines = [](const DrawnDiagram& drawn) {
    std::vector<Stroke> found;
    for (const Stroke& stroke : drawn.strokes) {
      if (!(stroke.color == kBlack && !stroke.fromPen))
        found.push_back(stroke);  // all but the frame, whose ticks differ
    }
    return found;
  };
  const std::vector<Stroke> a = lines(mpa);
  const std::vector<Stroke> b = lines(kpsi);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); i++) {
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << "stroke " << i;
    for (size_t k = 0; k < a[i].points.size(); k++) {
      ASSERT_NEAR(a[i].points[k].x, b[i].points[k].x, 1e-3) << "stroke " << i << " point " << k;
      ASSERT_NEAR(a[i].points[k].y, b[i].points[k].y, 1e-3) << "stroke " << i << " point " << k;
    }
  }
}

// ---- The load line along an axis, and a point above Se

struct LoadLineRow {
  double mean, alternating;
  Criterion criterion;
  rgb_color color;
  double endX, endY;  // the load line's end
  double topValue;    // the σ'a axis's highest
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const LoadLineRow& row)
{
  return out << row.why;
}

// Where σ'm = 0 every criterion's n is Se/σ'a and the line runs up the σ'a
// axis to Se; where σ'a = 0 it runs along the σ'm axis to Sut (Goodman,
// Gerber) or Sy (Soderberg). A σ'a above Se lifts the axis to 1.1 σ'a, and
// with n < 1 the line ends at the point.
const LoadLineRow kLoadLineRows[] = {
    {0, 100, Criterion::kGoodman, kBlue, 46, kSeRow, 212.366, "σ'm = 0: vertical, to Se"},
    {0, 100, Criterion::kSoderberg, kBlack, 46, kSeRow, 212.366, "σ'm = 0 under Soderberg"},
    {300, 0, Criterion::kGoodman, kBlue, 486, 260, 212.366, "σ'a = 0: horizontal, to Sut"},
    {300, 0, Criterion::kGerber, kVermillion, 486, 260, 212.366, "σ'a = 0 under Gerber"},
    {300, 0, Criterion::kSoderberg, kBlack, kSyColumn, 260, 212.366, "σ'a = 0 under Soderberg"},
    {50, 300, Criterion::kGoodman, kBlue, 46 + 440 * 50.0 / 690, 260 - 240 / 1.1, 330,
     "σ'a above Se, n < 1: to the point"},
};

class FatigueDiagramLoadLine : public testing::TestWithParam<LoadLineRow> {};

TEST_P(FatigueDiagramLoadLine, RunsFromTheOriginToTheEnd)
{
  const LoadLineRow& row = GetParam();
  const DrawnDiagram drawn = RecordDiagram(DiagramInputAt(row.mean, row.alternating, row.criterion));
  const std::vector<Stroke> lines = drawn.In(row.color);
  ASSERT_FALSE(lines.empty());
  const Stroke& load = lines.back();
  ASSERT_EQ(load.points.size(), 2u);
  EXPECT_EQ(load.points[0], BPoint(46, 260));
  ExpectPointNear(load.points[1], row.endX, row.endY, 1e-3, "the load line's end");
  // Se on the σ'a axis of highest topValue.
  ExpectPointNear(drawn.Curve(kBlue)->points.front(), 46, 260 - 240 * kReferenceSe / row.topValue,
                  1e-3, "Goodman's start");
  // The cross lines start at the point.
  const std::vector<Stroke> green = drawn.In(kGreen);
  ASSERT_EQ(green.size(), 2u);
  ExpectPointNear(green[0].points[0], 46 + 440 * row.mean / 690,
                  260 - 240 * row.alternating / row.topValue, 1e-3, "the point");
}

INSTANTIATE_TEST_SUITE_P(AlongTheAxes, FatigueDiagramLoadLine, testing::ValuesIn(kLoadLineRows));

// ---- Pixels

// The rows of column x, within 5 of row y, that hold exactly color.
int FullRows(const SurfacePixels& pixels, int x, int y, rgb_color color)
{
  int rows = 0;
  for (int row = y - 5; row <= y + 5; row++)
    rows += pixels.At(x, row) == QColor(color.red, color.green, color.blue);
  return rows;
}

TEST(FatigueDiagramPixels, ChosenCurveWiderAndRedrawnNotPiled)
{
  // At column 266 (σ'm 345 MPa) Goodman lies on row 150.9, Soderberg on
  // 171.6, Gerber on 96.4, the ellipse on 84.6: apart by far more than a
  // stroke.
  DiagramArea area;
  area.Show(ReferenceDiagramInput(Criterion::kGoodman));
  {
    const SurfacePixels pixels(&area);
    EXPECT_GE(FullRows(pixels, 266, 151, kBlue), 2) << "the chosen curve, 3 px wide";
    EXPECT_LE(FullRows(pixels, 266, 172, kBlack), 1) << "Soderberg, 1 px";
    EXPECT_FALSE(pixels.IsPanel(266, 96)) << "Gerber";
    EXPECT_FALSE(pixels.IsPanel(266, 85)) << "the ellipse";
    EXPECT_TRUE(pixels.IsPanel(266, 120)) << "between the curves";
    EXPECT_TRUE(IsGreenish(pixels.At(79, 230))) << "the cross line down to the σ'm axis";
    // The load line in the chosen curve's colour, halfway to the point.
    const QColor load = pixels.At(62, 210);
    EXPECT_GT(load.blue() - load.red(), 60) << "blue, from (46, 260) towards (78.8, 160.0)";
  }
  // Choosing Soderberg repaints: it widens, Goodman narrows, and the load
  // line to Goodman is gone.
  area.Show(ReferenceDiagramInput(Criterion::kSoderberg));
  const SurfacePixels pixels(&area);
  EXPECT_LE(FullRows(pixels, 266, 151, kBlue), 1);
  EXPECT_GE(FullRows(pixels, 266, 172, kBlack), 2);
  // The load line, on the same ray, now black with no blue left under it.
  const QColor load = pixels.At(62, 210);
  EXPECT_LT(std::abs(load.blue() - load.red()), 10);
  EXPECT_LT(load.red(), 200);
}

TEST(FatigueDiagramPixels, BlankDiagramHasAxesAndTitlesOnly)
{
  DiagramArea area;
  area.ShowBlank(UnitSystem::kMillimetreMegapascal);
  const SurfacePixels pixels(&area);
  const InkBounds ink = pixels.Ink();
  EXPECT_EQ(pixels.At(46, 150), QColor(Qt::black));  // the σ'a axis
  EXPECT_EQ(pixels.At(300, 260), QColor(Qt::black));  // the σ'm axis
  EXPECT_LE(ink.maxX, 506);
  EXPECT_LE(ink.maxY, 300);
  for (int x = 60; x < 480; x += 7)
    for (int y = 30; y < 250; y += 7)
      ASSERT_TRUE(pixels.IsPanel(x, y)) << x << ", " << y;
}

// ---- What it says

struct DescriptionRow {
  UnitSystem units;
  Criterion criterion;
  const char* expected;
};

TEST(FatigueDiagramText, NamesThePointAndTheFiveFactors)
{
  const DescriptionRow rows[] = {
      {UnitSystem::kMillimetreMegapascal, Criterion::kGoodman,
       "Fatigue diagram, DE-Goodman: operating point \u03c3'm 51.5 MPa, \u03c3'a 88.5 MPa; "
       "n Goodman 1.88, Gerber 2.13, ASME elliptic 2.14, Soderberg 1.83, yield 5.67"},
      // 51.51 and 88.48 MPa are 7.4709 and 12.8329 kpsi.
      {UnitSystem::kInchKpsi, Criterion::kAsmeElliptic,
       "Fatigue diagram, DE-ASME elliptic: operating point \u03c3'm 7.47 kpsi, \u03c3'a 12.83 "
       "kpsi; n Goodman 1.88, Gerber 2.13, ASME elliptic 2.14, Soderberg 1.83, yield 5.67"},
  };
  const TextLookup english = [](const char* key) { return std::string(key); };
  for (const DescriptionRow& row : rows) {
    EXPECT_EQ(DescribeFatigueDiagram(english, ReferenceDiagramInput(row.criterion, row.units)),
              row.expected);
  }
  // The template and the criterion come through the lookup.
  const TextLookup marked = [](const char* key) {
    return std::string(key) == kFatigueDiagramDescriptionTemplate ? std::string("[%1|%4|%8]")
                                                                  : "<" + std::string(key) + ">";
  };
  EXPECT_EQ(DescribeFatigueDiagram(marked, ReferenceDiagramInput(Criterion::kGerber)),
            "[<DE-Gerber>|1.88|5.67]");
}

}  // namespace
