// What the real window puts on the screen, read back from the window system:
// the sketch and the chart frame that Draw paints, the panel colour of both
// drawing areas, and the repaint that follows a minimise and restore.
#include "RealWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "drawing/ShaftGeometry.h"

using namespace kit_testing;

namespace {

constexpr rgb_color kPanel = {216, 216, 216, 255};
constexpr rgb_color kInk = {0, 0, 0, 255};

rgb_color At(const QImage& image, int x, int y)
{
  const QColor c = image.pixelColor(x, y);
  return {static_cast<uint8>(c.red()), static_cast<uint8>(c.green()), static_cast<uint8>(c.blue()),
          static_cast<uint8>(c.alpha())};
}

rgb_color At(const QImage& image, BPoint point)
{
  return At(image, static_cast<int>(point.x), static_cast<int>(point.y));
}

std::string Describe(rgb_color c)
{
  return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
         std::to_string(c.blue) + ")";
}

// Pixels clearly darker than the panel (grey 216) in the box from (left, top) to (right, bottom),
// edges included.
int CountInk(const QImage& image, int left, int top, int right, int bottom)
{
  int count = 0;
  for (int y = top; y <= bottom; y++) {
    for (int x = left; x <= right; x++)
      count += qGray(image.pixel(x, y)) < 120 ? 1 : 0;
  }
  return count;
}

struct LinePixelRow {
  const char* what;
  const char* area;
  BPoint point;  // a pixel centre on a one-pixel line at whole coordinates
};

struct LabelRow {
  const char* what;
  const char* area;
  BPoint pen;  // where the label's baseline starts
};

class ShownPixelsTest : public RealWindowFixture {
protected:
  QImage Shown(const char* area) { return ShownPixels(window->FindView(area)); }

  bool WaitUntilShown(const char* area)
  {
    Settle();
    return kit_testing::WaitUntilShown(window->FindView(area));
  }
};

TEST_F(ShownPixelsTest, TheScreenShowsTheSketchAndTheChartFrame)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  const LinePixelRow lines[] = {
      {"top edge of the large part", kSketchAreaName, {(g.left + g.shoulder) / 2, g.top}},
      {"bottom edge of the large part",
       kSketchAreaName,
       {(g.left + g.shoulder) / 2, g.largeBottom}},
      {"shoulder", kSketchAreaName, {g.shoulder, g.top + 3}},
      {"dimension line of D", kSketchAreaName, {g.largeDimension, g.axis - 10}},
      {"top edge of the small part",
       kSketchAreaName,
       {(g.smallLeft + g.smallRight) / 2, g.smallTop}},
      {"bottom edge of the small part",
       kSketchAreaName,
       {(g.smallLeft + g.smallRight) / 2, g.smallBottom}},
      {"dimension line of d", kSketchAreaName, {g.smallDimension, g.axis - 6}},
      {"Kt axis", kChartAreaName, {kChartOriginX, kChartOriginY - 60}},
      {"r/d axis", kChartAreaName, {kChartOriginX + 90, kChartOriginY}},
  };
  const LabelRow labels[] = {
      {"D", kSketchAreaName, {g.largeDimension + g.labelGap, g.labelBaseline}},
      {"d", kSketchAreaName, {g.smallDimension + g.labelGap, g.labelBaseline}},
      {"P, left", kSketchAreaName, LeftForceArrow(g).label},
      {"P, right", kSketchAreaName, RightForceArrow(g).label},
      {"r", kSketchAreaName, ComputeRadiusLeader(g).label},
      {"Kt", kChartAreaName, {10, 10}},
      {"r/d", kChartAreaName, {157, 210}},
  };
  ASSERT_TRUE(WaitUntilShown(kSketchAreaName));
  ASSERT_TRUE(WaitUntilShown(kChartAreaName));
  for (const LinePixelRow& row : lines) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(At(Shown(row.area), row.point), kInk) << Describe(At(Shown(row.area), row.point));
  }
  // A glyph of a 7 or 12 px font leaves a few dark pixels in the box above its
  // pen; the panel alone leaves none.
  for (const LabelRow& row : labels) {
    SCOPED_TRACE(row.what);
    const int left = static_cast<int>(row.pen.x);
    const int baseline = static_cast<int>(row.pen.y);
    EXPECT_GE(CountInk(Shown(row.area), left, baseline - 6, left + 6, baseline), 3);
  }
}

// Both areas stand on the panel: away from their drawing they show exactly
// the colour of the box around them.
TEST_F(ShownPixelsTest, BothDrawingAreasShowThePanelColour)
{
  struct PanelRow {
    const char* area;
    BPoint blank;  // a pixel no drawing reaches
  };
  const PanelRow rows[] = {
      {kSketchAreaName, {1, 1}},    {kSketchAreaName, {129, 1}},  {kSketchAreaName, {1, 59}},
      {kSketchAreaName, {129, 59}}, {kSketchAreaName, {66, 31}},  {kChartAreaName, {300, 10}},
      {kChartAreaName, {200, 60}},  {kChartAreaName, {100, 150}}, {kChartAreaName, {12, 208}},
  };
  ASSERT_TRUE(WaitUntilShown(kSketchAreaName));
  ASSERT_TRUE(WaitUntilShown(kChartAreaName));
  const QImage box = ShownPixels(window->FindView(kBoxName));
  EXPECT_EQ(At(box, BPoint(15, 150)), kPanel);  // beside the chart
  for (const PanelRow& row : rows) {
    SCOPED_TRACE(std::string(row.area) + " at " + std::to_string(int(row.blank.x)) + ", " +
                 std::to_string(int(row.blank.y)));
    EXPECT_EQ(At(Shown(row.area), row.blank), kPanel) << Describe(At(Shown(row.area), row.blank));
  }
  // Most of each area is bare panel, whatever spot a drawing change moves.
  for (const char* area : {kSketchAreaName, kChartAreaName}) {
    SCOPED_TRACE(area);
    const QImage image = Shown(area);
    int panel = 0;
    for (int y = 0; y < image.height(); y++) {
      for (int x = 0; x < image.width(); x++)
        panel += At(image, x, y) == kPanel ? 1 : 0;
    }
    EXPECT_GT(panel, image.width() * image.height() * 8 / 10);
  }
}

// Showing the window again repaints it: the frame as at start, without the
// curve and cross lines drawn since, while the label keeps its text.
TEST_F(ShownPixelsTest, MinimisingAndRestoringRepaintsTheFrameAndKeepsTheLabel)
{
  ASSERT_TRUE(WaitUntilShown(kChartAreaName));
  const QImage frameOnly = Shown(kChartAreaName);
  const QImage sketch = Shown(kSketchAreaName);
  PressCalculate();
  ASSERT_TRUE(WaitUntilShown(kChartAreaName));
  ASSERT_TRUE(IsGreen(At(Shown(kChartAreaName), BPoint(130, 160))));

  QWidget* top = WindowWidgetOf(window);
  window->Minimize(true);
  ASSERT_TRUE(PumpUntil([&] { return top->isMinimized(); }));
  Settle();
  window->Minimize(false);
  ASSERT_TRUE(PumpUntil([&] { return !top->isMinimized(); }));
  EXPECT_TRUE(PumpUntil([&] { return Shown(kChartAreaName) == frameOnly; }))
      << "the cross line shows " << Describe(At(Shown(kChartAreaName), BPoint(130, 160)));
  EXPECT_EQ(Shown(kSketchAreaName), sketch);
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.10"));
  EXPECT_EQ(Field(kDiameterRatioFieldName)->text(), QStringLiteral("1.2"));
}

}  // namespace
