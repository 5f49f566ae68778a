// Marks the entered point of a successful calculation with two green cross
// lines and draws the Kt curve for its D/d in black, straight into "drawView"
// on top of what it shows. Nothing is stored: the next repaint clears it.
#pragma once

#include "model/KtModel.h"

class BView;

// mainView: the view whose descendant "drawView" is the chart area.
// coefficients are those of ratioPair's D/d; kt is Kt at ratioPair.
void PlotKtCurve(BView* mainView, const RatioPair& ratioPair, const KtCoefficients& coefficients,
                 double kt);
