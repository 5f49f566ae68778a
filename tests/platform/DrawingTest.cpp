// The pixel model of the kit's drawing operations and the drawing record, on
// views that belong to no window (they paint into their surfaces at once).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "KitTestAccess.h"
#include "platform/View.h"
#include "platform/internal/surfaces/DrawingGeometry.h"
#include "platform/internal/surfaces/ViewSurface.h"

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kPanel = {216, 216, 216, 255};

struct Area {
  Area() : view(BRect(20, 100, 330, 310), "drawView", B_FOLLOW_ALL_SIDES, 0)
  {
    view.SetViewColor(kPanel);
    view.SetHighColor(kBlack);
  }
  QColor Pixel(int x, int y)
  {
    BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(&view, true);
    surface->End();
    return surface->image.pixelColor(x, y);
  }
  bool Untouched(int x, int y) { return Pixel(x, y) == QColor(216, 216, 216); }
  int CountChanged()
  {
    BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(&view, true);
    surface->End();
    int changed = 0;
    for (int y = 0; y < surface->image.height(); y++)
      for (int x = 0; x < surface->image.width(); x++)
        changed += surface->image.pixelColor(x, y) != QColor(216, 216, 216);
    return changed;
  }
  BView view;
};

TEST(PixelModel, SurfaceCoversTheFrameWithItsEdges)
{
  Area area;
  BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(&area.view, true);
  EXPECT_EQ(surface->image.size(), QSize(311, 211));
  EXPECT_EQ(surface->image.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(PixelModel, VerticalLineAtIntegerXLightsExactlyThatColumn)
{
  Area area;
  area.view.StrokeLine(BPoint(30, 0), BPoint(30, 200));
  for (int y : {0, 1, 100, 199, 200})
    EXPECT_EQ(area.Pixel(30, y), QColor(Qt::black)) << "row " << y;
  for (int y : {0, 100, 200}) {
    EXPECT_TRUE(area.Untouched(29, y)) << "row " << y;
    EXPECT_TRUE(area.Untouched(31, y)) << "row " << y;
  }
  EXPECT_TRUE(area.Untouched(30, 201));
}

TEST(PixelModel, HorizontalLineLightsItsRowUpToTheLastVisibleColumn)
{
  Area area;
  area.view.StrokeLine(BPoint(30, 200), BPoint(310, 200));
  EXPECT_EQ(area.Pixel(30, 200), QColor(Qt::black));
  EXPECT_EQ(area.Pixel(310, 200), QColor(Qt::black));
  EXPECT_TRUE(area.Untouched(170, 199));
  EXPECT_TRUE(area.Untouched(170, 201));
}

TEST(PixelModel, FilledTriangleIncludesItsTipPixel)
{
  Area area;
  area.view.FillTriangle(BPoint(30, 0), BPoint(28.5f, 6), BPoint(31.5f, 6));
  EXPECT_LT(area.Pixel(30, 0).red(), 100);  // the sharp tip is mostly covered
  EXPECT_EQ(area.Pixel(30, 4), QColor(Qt::black));
  EXPECT_TRUE(area.Untouched(26, 4));
  EXPECT_TRUE(area.Untouched(34, 4));
}

TEST(PixelModel, TextStandsOnThePensRow)
{
  Area area;
  area.view.MovePenTo(BPoint(0, 200));
  area.view.DrawString("0.00");
  int lowest = -1;
  int leftmost = 1000;
  for (int y = 180; y < 211; y++)
    for (int x = 0; x < 40; x++)
      if (!area.Untouched(x, y)) {
        lowest = std::max(lowest, y);
        leftmost = std::min(leftmost, x);
      }
  EXPECT_EQ(lowest, 200);
  EXPECT_LE(leftmost, 1);
  EXPECT_GT(area.view.PenLocation().x, 20.0f);  // the pen moved past the text
}

TEST(PixelModel, PolylineFromThePenChainsSegments)
{
  Area area;
  area.view.MovePenTo(BPoint(31, 10));
  area.view.StrokeLine(BPoint(100, 10));
  area.view.StrokeLine(BPoint(100, 50));
  EXPECT_EQ(area.view.PenLocation(), BPoint(100, 50));
  EXPECT_EQ(area.Pixel(60, 10), QColor(Qt::black));
  EXPECT_EQ(area.Pixel(100, 30), QColor(Qt::black));
}

TEST(PixelModel, LaterDrawingStaysOnTopWhateverIsBatched)
{
  Area area;
  // Lines of one colour are handed over together; a change of colour or of
  // operation must still paint in the order of the calls.
  area.view.SetHighColor({0, 200, 50, 255});
  area.view.StrokeLine(BPoint(100, 0), BPoint(100, 200));
  area.view.SetHighColor(kBlack);
  area.view.StrokeLine(BPoint(30, 50), BPoint(310, 50));
  area.view.SetHighColor({0, 200, 50, 255});
  area.view.StrokeLine(BPoint(30, 150), BPoint(310, 150));
  area.view.StrokeLine(BPoint(200, 0), BPoint(200, 200));
  area.view.SetHighColor(kBlack);
  area.view.FillTriangle(BPoint(200, 140), BPoint(190, 160), BPoint(210, 160));
  EXPECT_EQ(area.Pixel(100, 50), QColor(Qt::black));      // black line over green
  EXPECT_EQ(area.Pixel(100, 150), QColor(0, 200, 50));    // green line over green
  EXPECT_EQ(area.Pixel(200, 150), QColor(Qt::black));     // triangle over both
  EXPECT_EQ(area.Pixel(200, 100), QColor(0, 200, 50));
}

TEST(PixelModel, RepaintClearsToTheViewColour)
{
  Area area;
  area.view.StrokeLine(BPoint(50, 0), BPoint(50, 200));
  area.view.Invalidate();
  EXPECT_EQ(area.CountChanged(), 0);
}

// A 3 px pen lights the line's row and one on either side at full colour;
// lines of one colour but two widths, batched together, keep their widths;
// and the pen stays as set until it is set again.
TEST(PixelModel, PenSizeWidensLinesAndStaysUntilSetAgain)
{
  Area area;
  EXPECT_EQ(area.view.PenSize(), 1.0f);
  area.view.SetPenSize(3);
  area.view.StrokeLine(BPoint(30, 50), BPoint(200, 50));
  area.view.SetPenSize(1);
  area.view.StrokeLine(BPoint(30, 100), BPoint(200, 100));
  area.view.SetPenSize(0);  // refused: the pen stays at 1
  area.view.SetPenSize(std::numeric_limits<float>::quiet_NaN());
  area.view.StrokeLine(BPoint(30, 150), BPoint(200, 150));
  EXPECT_EQ(area.view.PenSize(), 1.0f);
  for (int y : {49, 50, 51})
    EXPECT_EQ(area.Pixel(100, y), QColor(Qt::black)) << "row " << y;
  EXPECT_TRUE(area.Untouched(100, 48));
  EXPECT_TRUE(area.Untouched(100, 52));
  for (int y : {99, 101, 149, 151})
    EXPECT_TRUE(area.Untouched(100, y)) << "row " << y;
  EXPECT_EQ(area.Pixel(100, 150), QColor(Qt::black));

  BDrawingRecord record;
  area.view.SetDrawingRecord(&record);
  area.view.SetPenSize(2.5f);
  area.view.SetPenSize(-1);
  area.view.SetDrawingRecord(nullptr);
  ASSERT_EQ(record.size(), 1u);  // a refused size is not recorded
  EXPECT_EQ(record[0].op, BDrawingOp::SetPenSize);
  EXPECT_EQ(record[0].size, 2.5f);
}

TEST(DrawingRecord, HoldsTheExactFloatsAndColours)
{
  Area area;
  BDrawingRecord record;
  area.view.SetDrawingRecord(&record);
  area.view.SetHighColor({0, 200, 50, 255});
  area.view.StrokeLine(BPoint(130, 115.26073f), BPoint(130, 200));
  area.view.MovePenTo(BPoint(31, -128.70181f));
  area.view.StrokeLine(BPoint(32, -65.85744f));
  BPoint bezier[4] = {{25, 5}, {28.2f, 7.6f}, {29.8f, 10.2f}, {31, 12.8f}};
  area.view.StrokeBezier(bezier);
  area.view.DrawString("r/d");
  area.view.StrokeLine(BPoint(3, 3), B_SOLID_LOW);
  area.view.SetDrawingRecord(nullptr);
  area.view.StrokeLine(BPoint(1, 1), BPoint(2, 2));

  ASSERT_EQ(record.size(), 7u);
  EXPECT_TRUE(record[1].solidHigh);
  EXPECT_FALSE(record[6].solidHigh);  // the pattern is recorded as passed
  EXPECT_EQ(record[0].op, BDrawingOp::SetHighColor);
  EXPECT_EQ(record[0].color, (rgb_color{0, 200, 50, 255}));
  EXPECT_EQ(record[1].op, BDrawingOp::StrokeLine);
  EXPECT_EQ(record[1].points, (std::vector<BPoint>{{130, 115.26073f}, {130, 200}}));
  EXPECT_EQ(record[1].color, (rgb_color{0, 200, 50, 255}));
  EXPECT_EQ(record[2].op, BDrawingOp::MovePenTo);
  EXPECT_EQ(record[3].op, BDrawingOp::StrokeLineTo);
  EXPECT_EQ(record[3].points, (std::vector<BPoint>{{32, -65.85744f}}));
  EXPECT_EQ(record[4].op, BDrawingOp::StrokeBezier);
  EXPECT_EQ(record[4].points[3], BPoint(31, 12.8f));
  EXPECT_EQ(record[5].op, BDrawingOp::DrawString);
  EXPECT_EQ(record[5].text, "r/d");
  EXPECT_EQ(record[5].points[0], BPoint(32, -65.85744f));
}

TEST(BadCoordinates, DrawNothingThatIsNotThereAndNeverCrash)
{
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Area area;
  area.view.StrokeLine(BPoint(nan, 10), BPoint(100, 10));
  area.view.StrokeLine(BPoint(-inf, -inf), BPoint(inf, inf));
  area.view.StrokeLine(BPoint(1e30f, 50), BPoint(2e30f, 60));
  area.view.FillTriangle(BPoint(0, 0), BPoint(nan, 6), BPoint(3, 6));
  area.view.FillTriangle(BPoint(0, 0), BPoint(1e9f, 6), BPoint(3, 6));
  BPoint bezier[4] = {{0, 0}, {inf, 1}, {2, 2}, {3, 3}};
  area.view.StrokeBezier(bezier);
  area.view.MovePenTo(BPoint(nan, nan));
  area.view.DrawString("x");
  EXPECT_EQ(area.CountChanged(), 0);

  // A vertical line from an infinite height down to row 200 shows its
  // visible part: the cross line of an infinite Kt.
  area.view.StrokeLine(BPoint(130, -inf), BPoint(130, 200));
  EXPECT_EQ(area.Pixel(130, 0), QColor(Qt::black));
  EXPECT_EQ(area.Pixel(130, 200), QColor(Qt::black));
  EXPECT_TRUE(area.Untouched(130, 205));
  area.view.StrokeLine(BPoint(1e30f, 300), BPoint(30, 300));  // below the area
  area.view.StrokeLine(BPoint(-1e30f, 20), BPoint(1e30f, 20));
  EXPECT_EQ(area.Pixel(0, 20), QColor(Qt::black));
  EXPECT_EQ(area.Pixel(310, 20), QColor(Qt::black));
}

struct ClipRow {
  const char* name;
  double x0, y0, x1, y1;
  bool visible;
  double ex0, ey0, ex1, ey1;
};

TEST(ClipSegment, KeepsInsideEndsAndCutsAtTheBox)
{
  const BPrivate::ClipBox box{-2, -2, 313, 213};
  const double inf = std::numeric_limits<double>::infinity();
  const ClipRow rows[] = {
      {"inside", 10, 20, 30, 40, true, 10, 20, 30, 40},
      {"vertical from -inf", 130, -inf, 130, 200, true, 130, -2, 130, 200},
      {"horizontal past the right edge", 330, 122.4, 30, 122.4, true, 313, 122.4, 30, 122.4},
      {"wholly right", 400, 10, 500, 20, false, 0, 0, 0, 0},
      {"diagonal through", -10, -10, 400, 400, true, -2, -2, 213, 213},
      {"nan", std::nan(""), 1, 2, 3, false, 0, 0, 0, 0},
  };
  for (const ClipRow& row : rows) {
    SCOPED_TRACE(row.name);
    double x0 = row.x0, y0 = row.y0, x1 = row.x1, y1 = row.y1;
    ASSERT_EQ(BPrivate::ClipSegment(box, x0, y0, x1, y1), row.visible);
    if (!row.visible)
      continue;
    EXPECT_NEAR(x0, row.ex0, 1e-9);
    EXPECT_NEAR(y0, row.ey0, 1e-9);
    EXPECT_NEAR(x1, row.ex1, 1e-9);
    EXPECT_NEAR(y1, row.ey1, 1e-9);
  }
}

}  // namespace
