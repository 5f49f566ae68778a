// The fatigue diagram of the safety-factor window: σ'm along x from 0 to Sut,
// σ'a along y from 0 to the larger of Se and σ'a with a margin, the four
// criteria's curves (Goodman, Gerber, ASME elliptic, Soderberg) each in its
// colour and labelled by name where LabelLayout's rule finds a place, the
// chosen one drawn wider, the load line from the origin through the
// operating point to the chosen curve, and the point's green cross lines.
// It draws straight into the view it is given; clearing it first is the
// repaint's, so the window draws it from Draw and invalidates on each result.
#pragma once

#include "model/FatigueCriteria.h"
#include "model/FatigueDiagramCurves.h"
#include "model/SafetyFactorValues.h"

class BView;

// What the diagram shows, in MPa or kpsi.
struct FatigueDiagramInput {
  DiagramStrengths strengths;  // Se, Sut, Sy
  StressPoint point;           // the operating point (σ'm, σ'a)
  SafetyFactors factors;
  Criterion criterion;  // the Criterion menu's choice
  UnitSystem units;
};

// From one calculation's values and the numbers it was given.
FatigueDiagramInput FatigueDiagramInputOf(const SafetyFactorValues& values,
                                          const SafetyInputs& inputs, Criterion criterion);

// The frame only, with no scale, as before any result.
void DrawBlankFatigueDiagram(BView* area, UnitSystem units);

// The frame on the input's axes, the cross lines, the curves, the load line
// and the curves' names, in that order.
void DrawFatigueDiagram(BView* area, const FatigueDiagramInput& input);
