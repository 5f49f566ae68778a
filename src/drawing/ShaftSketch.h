// The sketch of the loaded specimen in "iconView": the outline its model
// names (for the shoulder fillet a stepped round shaft, large part left and
// small part right, joined by a fillet, both ends broken off, labelled D, d
// and r) and, at each end, the symbol its load picks: P (pulled), M (bent) or
// T (twisted). It depends on nothing but its geometry (ShaftGeometry,
// LoadArrows), the outline and the load; clearing the area is the kit's.
#pragma once

#include "model/NotchModel.h"

class BView;

// Finds "iconView" among mainView's descendants and draws the sketch into it
// (DrawShaftSketchInto).
void DrawShaftSketch(BView* mainView, SketchOutline outline, LoadCase load);

// Sets sketchArea's high colour to black and its font to the plain font at
// size 7 (that view only), and draws the whole sketch.
void DrawShaftSketchInto(BView* sketchArea, SketchOutline outline, LoadCase load);
