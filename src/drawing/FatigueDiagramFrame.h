// The fixed part of the fatigue diagram: both axes with their arrowheads, the
// ticks with their labels at the steps of DiagramAxes, and the axis titles
// "σ'm (MPa)" and "σ'a (MPa)" (or kpsi) through the text lookup, in black.
// The curves, the load line and the point are the diagram's; clearing the
// area is the kit's.
#pragma once

#include <string>
#include <vector>

#include "drawing/PixelGeometry.h"
#include "model/FatigueDiagramCurves.h"
#include "model/NotchSensitivity.h"

class BView;

// The axes, their titles in units and, where axes is given, the ticks and
// their labels; before any result there is no scale to tick.
void DrawFatigueDiagramFrame(BView* area, const DiagramAxes* axes, UnitSystem units);

// The lookup keys of the axis titles: "σ'm (MPa)", "σ'a (kpsi)".
const char* MeanAxisTitle(UnitSystem units);
const char* AlternatingAxisTitle(UnitSystem units);

// A tick's value as its label shows it: k times step with as many decimals
// as the step has (none for 1, 2, 5 or their multiples of ten), so that 3
// steps of 200 read "600" and 3 steps of 0.5 "1.5".
std::string DiagramTickText(int stepIndex, double step);

// Where the curve labels may lie: right of the σ'a axis, above the σ'm
// axis, below the σ'a axis's title.
PixelBox DiagramLabelPlotBox();

// Both axes' lines, their ticks (2 px to either side) and arrowheads.
void AddDiagramAxisKeepOut(std::vector<PixelBox>& keepOut);
