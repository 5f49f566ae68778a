// Marks the entered point of a successful calculation with two green cross
// lines and draws the Kt curve of the chosen notch model for its D/d in
// black, straight into the chart area on top of what it shows, on the
// model's Kt axis. The curve runs only where the model's fit holds
// (CurvePoints). Nothing is stored: the next repaint clears it.
#pragma once

#include "model/ForceFit.h"
#include "model/NotchModel.h"
#include "model/RatioPair.h"

class BView;

// fit is the model's fit prepared for ratioPair's D/d; kt is Kt at ratioPair.
void PlotKtCurveInto(BView* chartArea, const NotchModel& model, const RatioPair& ratioPair,
                     const PreparedFit& fit, double kt);

// Its two halves: the green cross lines of the entered point (r/d, Kt) on
// axis, and the black curve.
void DrawCrossLinesInto(BView* chartArea, const KtAxis& axis, double radiusRatio, double kt);
void DrawKtCurveInto(BView* chartArea, const NotchModel& model, const PreparedFit& fit);

// The same under the axial-force model, with its fit's coefficients for D/d,
// into mainView's descendant "drawView".
void PlotKtCurve(BView* mainView, const RatioPair& ratioPair, const KtCoefficients& coefficients,
                 double kt);
