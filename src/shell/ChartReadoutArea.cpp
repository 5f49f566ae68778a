#include "shell/ChartReadoutArea.h"

#include "drawing/AreaNames.h"
#include "drawing/ChartPile.h"
#include "drawing/CurveHighlight.h"
#include "drawing/CurveReadout.h"

// B_WILL_DRAW: a repaint clears the highlight's layer with everything else,
// and Draw forgets what it showed.
ChartReadoutArea::ChartReadoutArea(BRect frame, const char* name, ChartReader reader)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW), fReader(std::move(reader))
{
  SetEventMask(B_POINTER_EVENTS);
}

void ChartReadoutArea::Draw(BRect)
{
  fShown.reset();
}

void ChartReadoutArea::MouseMoved(BPoint where, uint32 transit, const BMessage*)
{
  std::optional<ChartReading> reading;
  if (transit != B_EXITED_VIEW && fReader)
    reading = fReader(PixelPoint{where.x, where.y});
  if (!reading) {
    ClearReadout();
    return;
  }
  if (fShown != reading->curve) {
    BView* layer = _Layer();
    layer->Erase();
    DrawCurveHighlight(layer, reading->polyline);
    fShown = reading->curve;
  }
  SetToolTip(reading->text.c_str());
}

void ChartReadoutArea::ClearReadout()
{
  if (fShown) {
    _Layer()->Erase();
    fShown.reset();
  }
  HideToolTip();
}

// Inside the label layer where the chart has one, so that the highlight lies
// in the labels' layer over the chart; made when first needed, after the
// owner has added the label layer.
BView* ChartReadoutArea::_Layer()
{
  if (fLayer != nullptr)
    return fLayer;
  BView* parent = FindView(kChartLabelsName);
  if (parent == nullptr)
    parent = this;
  fLayer = new BView(parent->Bounds(), kChartHighlightName, B_FOLLOW_ALL_SIDES, 0);
  fLayer->SetViewColor(B_TRANSPARENT_COLOR);
  parent->AddChild(fLayer);
  return fLayer;
}

ChartReader PileReader(const ChartPile& pile)
{
  return [&pile](PixelPoint pointer) -> std::optional<ChartReading> {
    const std::optional<PileReading> reading = ReadPileAt(pile, pointer);
    if (!reading)
      return std::nullopt;
    return ChartReading{reading->curve, pile.Curves()[reading->curve].points,
                        PileReadingText(*reading)};
  };
}

ChartReader NotchChartReader(std::function<std::optional<NotchChartPoint>()> point)
{
  return [point = std::move(point)](PixelPoint pointer) -> std::optional<ChartReading> {
    const std::optional<NotchChartPoint> shown = point();
    if (!shown)
      return std::nullopt;
    const std::optional<NotchReading> reading = ReadNotchChartAt(*shown, pointer);
    if (!reading)
      return std::nullopt;
    return ChartReading{reading->curve, NotchChartPolylines(*shown)[reading->curve],
                        NotchReadingText(*reading)};
  };
}
