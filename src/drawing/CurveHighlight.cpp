#include "drawing/CurveHighlight.h"

#include <cmath>
#include <cstddef>

#include "platform/View.h"

namespace {

// The polyline once as drawn and once moved by a pixel either way across
// each axis: three pixels wide wherever it runs, flat or steep.
constexpr PixelPoint kOffsets[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

void DrawCurveHighlight(BView* layer, const std::vector<PixelPoint>& curve)
{
  layer->SetHighColor(ui_color(B_CONTROL_HIGHLIGHT_COLOR));
  for (const PixelPoint& offset : kOffsets) {
    bool penDown = false;
    for (const PixelPoint& point : curve) {
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        penDown = false;
        continue;
      }
      const BPoint at(point.x + offset.x, point.y + offset.y);
      if (penDown)
        layer->StrokeLine(at, B_SOLID_HIGH);
      else
        layer->MovePenTo(at);
      penDown = true;
    }
  }
}
