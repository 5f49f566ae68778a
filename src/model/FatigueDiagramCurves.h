// The geometry of the fatigue diagram in stress units (MPa or kpsi): σ'a of
// each criterion's curve at a σ'm, where each curve meets the σ'm axis, the
// load line's end on the chosen criterion's curve, and the axes' ranges and
// tick steps. Mapping to pixels and drawing are left to the drawing layer.
#pragma once

#include "model/FatigueCriteria.h"

// The strengths that fix the curves.
struct DiagramStrengths {
  double enduranceLimit;    // Se, every curve's σ'a at σ'm = 0
  double ultimateStrength;  // Sut
  double yieldStrength;     // Sy
};

// σ'm where the criterion's curve meets the σ'm axis: Sut for Goodman and
// Gerber, Sy for ASME elliptic and Soderberg.
double CurveEnd(Criterion criterion, const DiagramStrengths& strengths);

// σ'a of the curve at σ'm, for 0 <= σ'm <= CurveEnd: Goodman's line
// Se (1 - σ'm/Sut), Gerber's parabola Se (1 - (σ'm/Sut)²), the ASME ellipse
// Se sqrt(1 - (σ'm/Sy)²), Soderberg's line Se (1 - σ'm/Sy). 0 beyond the end.
double CurveStress(Criterion criterion, double meanStress, const DiagramStrengths& strengths);

struct StressPoint {
  double mean;         // σ'm, along x
  double alternating;  // σ'a, along y
};

// Where the load line from the origin through the operating point meets the
// criterion's curve: the point scaled by that criterion's n, since each
// criterion's n is the factor that takes the point onto its curve.
StressPoint LoadLineEnd(const StressPoint& point, double criterionFactor);

struct DiagramAxes {
  double meanHighest;         // x from 0 to Sut
  double alternatingHighest;  // y from 0 to the larger of Se and σ'a, with a margin
  double meanTickStep;
  double alternatingTickStep;
};

// The axes for the strengths and the operating point's σ'a; a margin of a
// tenth above the larger of Se and σ'a, and tick steps of 1, 2 or 5 times a
// power of ten giving at most six steps along each axis.
DiagramAxes FatigueDiagramAxes(const DiagramStrengths& strengths, double alternatingStress);

// A tick step of 1, 2 or 5 times a power of ten with at most `steps` steps
// from 0 to highest (highest > 0).
double TickStep(double highest, int steps);
