// The fixed part of the Kt chart: both axes with their arrowheads, the ticks
// with their two-decimal labels (the Kt axis's from the model's KtAxis), and
// the titles "Kt" and "r/d", in black. The curve and its cross lines are the
// plot's; clearing the area is the kit's.
#pragma once

#include "model/NotchModel.h"

class BView;

// Finds "drawView" among mainView's descendants and draws the frame for axis
// into it (DrawChartFrameInto).
void DrawChartFrame(BView* mainView, const KtAxis& axis);

// Draws the whole frame into chartArea, in the area's own font.
void DrawChartFrameInto(BView* chartArea, const KtAxis& axis);
