#include "drawing/ChartFrame.h"

#include <cmath>

#include "drawing/AreaNames.h"
#include "drawing/Arrowhead.h"
#include "drawing/ChartMapping.h"
#include "platform/Font.h"
#include "platform/String.h"
#include "platform/View.h"

namespace {

constexpr float kTickHalfLength = 2;
constexpr double kLastRadiusTickRatio = 0.25;  // 0.28 has the arrowhead
constexpr double kRadiusTickStep = 0.05;
constexpr float kRadiusTitleLeft = 157;
// Columns left free for the r/d axis's arrowhead.
constexpr float kArrowheadRoom = 8;
constexpr float kRadiusLabelBaseline = 210;
constexpr float kKtLabelLeft = 0;

void DrawLabel(BView* area, float value, BPoint pen)
{
  BString label;
  label << value;
  area->MovePenTo(pen);
  area->DrawString(label.String());
}

// "r/d" on the main chart at (157, 210), between the labels 0.10 and 0.15.
// A chart of another shape centres it in the gap between those two labels,
// whose texts grow with its height faster than the gap may with its width;
// where the gap is too narrow for it, it stands at the axis's right end
// above the line, below any curve (Kt is never under 1 there).
BPoint RadiusTitlePen(BView* area, const ChartGeometry& g, float baseline)
{
  const ChartGeometry& main = kMainChartGeometry;
  if (g.originX == main.originX && g.originY == main.originY && g.rightEdge == main.rightEdge)
    return BPoint(kRadiusTitleLeft, baseline);
  BFont font;
  area->GetFont(&font);
  BString before;
  before << TickValue(2, kRadiusTickStep);
  const float gapLeft = CrossPointX(2 * kRadiusTickStep, g) + font.StringWidth(before.String());
  const float gapRight = CrossPointX(3 * kRadiusTickStep, g);
  const float width = font.StringWidth("r/d");
  const float margin = 5 * g.textScale;
  if (gapRight - gapLeft >= width + 2 * margin)
    return BPoint(std::round((gapLeft + gapRight - width) / 2), baseline);
  return BPoint(std::floor(g.rightEdge - kArrowheadRoom - width), g.originY - 2 * g.textScale - 2);
}

}  // namespace

void DrawChartFrame(BView* mainView, const KtAxis& axis)
{
  DrawChartFrameInto(mainView->FindView(kChartAreaName), axis);
}

void DrawChartFrameInto(BView* area, const KtAxis& axis)
{
  DrawChartFrameInto(area, axis, kMainChartGeometry);
}

// The main chart's numbers: ticks every 50 px from column 280 (r/d 0.25) to
// 30, labels on row 210, "Kt" at (10, 10) and "r/d" at (157, 210).
void DrawChartFrameInto(BView* area, const KtAxis& axis, const ChartGeometry& geometry)
{
  const ChartGeometry& g = geometry;
  const float scale = g.textScale;
  area->SetHighColor(kChartBlack);

  area->StrokeLine(BPoint(g.originX, g.topEdge), BPoint(g.originX, g.originY), B_SOLID_HIGH);
  FillArrowhead(area, BPoint(g.originX, g.topEdge), 0, 1);
  area->StrokeLine(BPoint(g.originX, g.originY), BPoint(g.rightEdge, g.originY), B_SOLID_HIGH);
  FillArrowhead(area, BPoint(g.rightEdge, g.originY), -1, 0);

  // Ticks run from the far end towards the origin, which gets one on each
  // axis; the axis ends carry only their arrowheads.
  const float radiusTickSpacing =
      CrossPointX(kRadiusTickStep, g) - CrossPointX(0, g);  // 50 on the main chart
  const float lastRadiusTick = CrossPointX(kLastRadiusTickRatio, g);
  const float labelBaseline = g.originY + (kRadiusLabelBaseline - kChartOriginY) * scale;
  // (the descent a larger chart keeps lies below it)
  for (float x = lastRadiusTick; x > g.originX - radiusTickSpacing / 2; x -= radiusTickSpacing) {
    area->StrokeLine(BPoint(x, g.originY - kTickHalfLength),
                     BPoint(x, g.originY + kTickHalfLength), B_SOLID_HIGH);
    const int k = static_cast<int>(std::lround((x - g.originX) / radiusTickSpacing));
    DrawLabel(area, TickValue(k, kRadiusTickStep), BPoint(x, labelBaseline));
  }
  const float ktTickSpacing = KtTickSpacing(axis, g);
  for (float y = g.originY; y > g.topEdge; y -= ktTickSpacing) {
    area->StrokeLine(BPoint(g.originX - kTickHalfLength, y),
                     BPoint(g.originX + kTickHalfLength, y), B_SOLID_HIGH);
    const int k = static_cast<int>(std::lround((g.originY - y) / ktTickSpacing));
    DrawLabel(area, TickValue(k, axis.tickStep), BPoint(kKtLabelLeft, y));
  }

  area->MovePenTo(BPoint(10 * scale, 10 * scale));
  area->DrawString("Kt");
  area->MovePenTo(RadiusTitlePen(area, g, labelBaseline));
  area->DrawString("r/d");
}
