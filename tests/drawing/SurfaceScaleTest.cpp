// Both areas drawn at every device pixel ratio from 1 to 3 in quarter steps:
// each surface covers its area's device pixels, rounded up, the r/d tick
// labels on the chart's last row keep their bottoms on rows that every
// screen shows, and the sketch stays whole inside its surface with nothing
// dark on its last row.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "TestForm.h"
#include "drawing/ChartFrame.h"
#include "KitTestAccess.h"
#include "platform/internal/surfaces/SurfaceScale.h"
#include "platform/internal/surfaces/ViewSurface.h"

using BPrivate::SetSurfaceScale;
using BPrivate::SurfaceScale;

namespace {

constexpr int kQuarterScales[] = {4, 5, 6, 7, 8, 9, 10, 11, 12};  // 1, 1.25, ... 3

// Device pixels of a logical length at quarters/4: covering rounds up,
// whole rounds down. 211 rows at 1.5 cover 317 rows, 316 of them whole.
int Covering(int length, int quarters)
{
  return (length * quarters + 3) / 4;
}
int Whole(int length, int quarters)
{
  return length * quarters / 4;
}

float Scale(int quarters)
{
  return static_cast<float>(quarters) / 4;
}

// Device columns of a tick label: right of the tick's own column, up to 23
// columns on, which holds "0.25" in any sans face.
struct ColumnSpan {
  int left;
  int right;
};
ColumnSpan LabelColumns(float penX, int quarters)
{
  const double scale = Scale(quarters);
  return {static_cast<int>(std::ceil((penX + 1) * scale)),
          static_cast<int>((penX + 24) * scale)};
}

bool IsInk(QRgb pixel)
{
  return qGray(pixel) < 150;
}

// The first and last device row with ink in columns [left, right).
struct InkSpan {
  int first = -1;
  int last = -1;
  int Count() const { return first < 0 ? 0 : last - first + 1; }
};

InkSpan InkRows(const QImage& image, int left, int right, int top)
{
  InkSpan rows;
  for (int y = std::max(top, 0); y < image.height(); y++) {
    for (int x = std::max(left, 0); x < std::min(right, image.width()); x++) {
      if (IsInk(image.pixel(x, y))) {
        if (rows.first < 0)
          rows.first = y;
        rows.last = y;
        break;
      }
    }
  }
  return rows;
}

// Restores the ratio of the test program's screen after each row.
class ScaleGuard {
public:
  explicit ScaleGuard(float scale) : fSaved(SurfaceScale()) { SetSurfaceScale(scale); }
  ~ScaleGuard() { SetSurfaceScale(fSaved); }

private:
  float fSaved;
};

QImage SurfaceImage(BView* view)
{
  BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(view, true);
  surface->End();
  return surface->image;
}

// A label drawn alone, far from any edge, at the same pen column and scale:
// how many device rows its glyphs take when nothing cuts them. Its baseline,
// edge 240, falls on a device row at every quarter scale, as that of a label
// on the chart's last row does.
int UncutLabelRows(const char* text, float penX, int quarters)
{
  BView tall(BRect(0, 0, 310, 260), "tall", 0, 0);
  tall.SetViewColor(kPanelColor);
  tall.SetLowColor(kPanelColor);
  tall.SetHighColor({0, 0, 0, 255});
  tall.MovePenTo(BPoint(penX, 239));
  tall.DrawString(text);
  const QImage image = SurfaceImage(&tall);
  const ColumnSpan label = LabelColumns(penX, quarters);
  return InkRows(image, label.left, label.right, Whole(200, quarters)).Count();
}

struct RadiusTick {
  const char* label;
  float penX;
};
constexpr RadiusTick kRadiusTicks[] = {{"0.00", 30},  {"0.05", 80},  {"0.10", 130},
                                       {"0.15", 180}, {"0.20", 230}, {"0.25", 280}};

TEST(SurfaceScales, SurfacesCoverTheirAreasRoundedUp)
{
  for (int quarters : kQuarterScales) {
    const ScaleGuard guard(Scale(quarters));
    TestForm form;
    form.Invalidate();
    const QImage chart = SurfaceImage(form.ChartArea());
    const QImage sketch = SurfaceImage(form.SketchArea());
    SCOPED_TRACE("scale " + std::to_string(Scale(quarters)));
    EXPECT_EQ(chart.width(), Covering(311, quarters));
    EXPECT_EQ(chart.height(), Covering(211, quarters));
    EXPECT_EQ(sketch.width(), Covering(131, quarters));
    EXPECT_EQ(sketch.height(), Covering(61, quarters));
  }
}

TEST(SurfaceScales, RadiusTickLabelsKeepTheirBottomsOnWholeRows)
{
  for (int quarters : kQuarterScales) {
    const ScaleGuard guard(Scale(quarters));
    TestForm form;
    DrawChartFrame(&form);
    const QImage chart = SurfaceImage(form.ChartArea());
    for (const RadiusTick& tick : kRadiusTicks) {
      SCOPED_TRACE(std::string(tick.label) + " at scale " + std::to_string(Scale(quarters)));
      // Below the r/d axis on row 200; the tick's column is left out.
      const ColumnSpan label = LabelColumns(tick.penX, quarters);
      const InkSpan rows = InkRows(chart, label.left, label.right, Covering(201, quarters));
      ASSERT_GT(rows.Count(), 0);
      EXPECT_LT(rows.last, Whole(211, quarters)) << "bottom row of the glyphs";
      EXPECT_EQ(rows.Count(), UncutLabelRows(tick.label, tick.penX, quarters))
          << "rows of glyphs, against the same label drawn away from any edge";
    }
  }
}

TEST(SurfaceScales, SketchStaysWholeInsideWithItsLastRowBlank)
{
  for (int quarters : kQuarterScales) {
    const ScaleGuard guard(Scale(quarters));
    TestForm form;
    form.Invalidate();
    const QImage sketch = SurfaceImage(form.SketchArea());
    SCOPED_TRACE("scale " + std::to_string(Scale(quarters)));
    int inkLeft = sketch.width(), inkRight = -1, inkTop = sketch.height(), inkBottom = -1;
    for (int y = 0; y < sketch.height(); y++) {
      for (int x = 0; x < sketch.width(); x++) {
        if (!IsInk(sketch.pixel(x, y)))
          continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y);
      }
    }
    // At scale 1 the sketch's ink spans columns 6..130 (the right arrow's
    // tip fades into the last column) and rows 4..57; at any scale it spans
    // as much, inside the surface, and leaves the bottom rows blank.
    EXPECT_GE(inkLeft, Whole(5, quarters));
    EXPECT_LT(inkRight, sketch.width());
    EXPECT_GE(inkRight, Whole(130, quarters) - 1);
    EXPECT_GE(inkTop, Whole(3, quarters));
    EXPECT_LT(inkBottom, Whole(60, quarters));
    EXPECT_GE(inkBottom, Whole(57, quarters));
    for (int x = 0; x < sketch.width(); x++)
      ASSERT_FALSE(IsInk(sketch.pixel(x, sketch.height() - 1))) << "last row, column " << x;
  }
}

}  // namespace
