// The fixed part of the Kt chart: both axes with their arrowheads, the ticks
// with their two-decimal labels, and the titles "Kt" and "r/d", in black. The
// curve and its cross lines are the plot's; clearing the area is the kit's.
#pragma once

class BView;

// Finds "drawView" among mainView's descendants and draws the whole frame
// into it, in the area's own font.
void DrawChartFrame(BView* mainView);
