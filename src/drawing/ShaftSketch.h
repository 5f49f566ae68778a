// The sketch of the loaded specimen in "iconView": a stepped round shaft,
// large part left and small part right, joined by a fillet, both ends broken
// off, pulled at each end, labelled D, d, r and P. It depends on nothing but
// its geometry (ShaftGeometry); clearing the area is the kit's.
#pragma once

class BView;

// Finds "iconView" among mainView's descendants, sets its high colour to
// black and its font to the plain font at size 7 (that view only), and draws
// the whole sketch.
void DrawShaftSketch(BView* mainView);
