// Where the axial-force fit runs past the published charts: below the
// smallest fillet of Peterson's tension chart for a stepped shaft (Chart
// 3.4, whose polynomial covers 0.1 <= t/r <= 20), the fit still gives a Kt,
// which is shown, but as an extrapolation. The test and the texts that mark
// it are here; showing them (copied line, description, chart, notch window)
// is left to the shell and the drawing.
#pragma once

#include "model/NotchModel.h"
#include "model/RatioPair.h"
#include "model/TextKey.h"

// The largest t/r of the tension chart's polynomial (Pilkey & Pilkey,
// Peterson's Stress Concentration Factors, 3rd ed., 2008, Chart 3.4;
// docs/accuracy.md gives the second source).
inline constexpr double kChartsHighestStepRatio = 20;

// The mark of an extrapolated result, in the copied line, the chart's
// description and the notch-factor window.
inline constexpr const char* kBelowChartsNote =
    TextKey("r/d below the Kt charts' smallest fillet (t/r > 20): extrapolated");

// Its short form, drawn in the chart's top right.
inline constexpr const char* kBelowChartsShortNote = TextKey("extrapolated: t/r > 20");

// t/r = (D - d) / (2 r) = (D/d - 1) / (2 r/d) of a shoulder fillet.
double ShoulderStepRatio(const RatioPair& ratios);

// True for a result of a shoulder-fillet model whose t/r exceeds 20, that is
// r/d < (D/d - 1) / 40: D/d 1.5 below r/d 0.0125. Only the axial-force fit
// gets there; the bending and torsion fits refuse such entries with their
// range alerts, and a groove has no shoulder (its fits hold up to their
// published h/r = 50 and refuse sharper grooves).
bool BelowChartsSmallestFillet(const NotchModel& model, const RatioPair& ratios);
