#include "drawing/ChartFrame.h"

#include "drawing/AreaNames.h"
#include "drawing/Arrowhead.h"
#include "drawing/ChartMapping.h"
#include "platform/String.h"
#include "platform/View.h"

namespace {

constexpr float kTickHalfLength = 2;
constexpr float kLastRadiusTick = 280;    // r/d 0.25; 0.28 has the arrowhead
constexpr float kRadiusTickSpacing = 50;  // r/d 0.05
constexpr double kRadiusTickStep = 0.05;
constexpr float kRadiusLabelBaseline = 210;
constexpr float kKtLabelLeft = 0;

void DrawLabel(BView* area, float value, BPoint pen)
{
  BString label;
  label << value;
  area->MovePenTo(pen);
  area->DrawString(label.String());
}

}  // namespace

void DrawChartFrame(BView* mainView, const KtAxis& axis)
{
  DrawChartFrameInto(mainView->FindView(kChartAreaName), axis);
}

void DrawChartFrameInto(BView* area, const KtAxis& axis)
{
  area->SetHighColor(kChartBlack);

  area->StrokeLine(BPoint(kChartOriginX, kChartTopEdge), BPoint(kChartOriginX, kChartOriginY),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(kChartOriginX, kChartTopEdge), 0, 1);
  area->StrokeLine(BPoint(kChartOriginX, kChartOriginY), BPoint(kChartRightEdge, kChartOriginY),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(kChartRightEdge, kChartOriginY), -1, 0);

  // Ticks run from the far end towards the origin, which gets one on each
  // axis; the axis ends carry only their arrowheads.
  for (float x = kLastRadiusTick; x > 0; x -= kRadiusTickSpacing) {
    area->StrokeLine(BPoint(x, kChartOriginY - kTickHalfLength),
                     BPoint(x, kChartOriginY + kTickHalfLength), B_SOLID_HIGH);
    const int k = static_cast<int>((x - kChartOriginX) / kRadiusTickSpacing);
    DrawLabel(area, TickValue(k, kRadiusTickStep), BPoint(x, kRadiusLabelBaseline));
  }
  const float ktTickSpacing = KtTickSpacing(axis);
  for (float y = kChartOriginY; y > 0; y -= ktTickSpacing) {
    area->StrokeLine(BPoint(kChartOriginX - kTickHalfLength, y),
                     BPoint(kChartOriginX + kTickHalfLength, y), B_SOLID_HIGH);
    const int k = static_cast<int>((kChartOriginY - y) / ktTickSpacing);
    DrawLabel(area, TickValue(k, axis.tickStep), BPoint(kKtLabelLeft, y));
  }

  area->MovePenTo(BPoint(10, 10));
  area->DrawString("Kt");
  area->MovePenTo(BPoint(157, 210));
  area->DrawString("r/d");
}
