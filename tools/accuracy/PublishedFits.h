// Two published curve fits for the stress-concentration factor Kt of a stepped
// round bar in tension with a shoulder fillet, used to judge the program's own
// fit. Each returns no value outside the range its authors give; it leaves the
// comparison and its presentation to the accuracy report.
#pragma once

#include <optional>

// The range of the step-height ratio t/r (Roark writes h/r) that a published
// fit covers, with t = h = (D - d) / 2.
struct PublishedFitRange {
  double lowestStepRatio;
  double highestStepRatio;
};

// Pilkey's polynomial for the chart of a stepped bar in tension in Peterson's
// Stress Concentration Factors, Chart 3.4.
std::optional<double> PilkeyPetersonKt(double diameterRatio, double radiusRatio);
PublishedFitRange PilkeyPetersonRange();

// Roark's Formulas for Stress and Strain (Young, Budynas), Table 17.1: square
// shoulder with fillet in a circular shaft, axial tension.
std::optional<double> RoarkKt(double diameterRatio, double radiusRatio);
PublishedFitRange RoarkRange();
