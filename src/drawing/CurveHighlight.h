// The read-out's mark on the curve under the pointer: the curve's polyline
// stroked three pixels wide in the desktop's highlight colour, into a layer
// over the chart (never into the chart itself, whose curves stay as drawn).
// Erasing the layer when the pointer moves on is the caller's.
#pragma once

#include <vector>

#include "drawing/PixelGeometry.h"

class BView;

void DrawCurveHighlight(BView* layer, const std::vector<PixelPoint>& curve);
