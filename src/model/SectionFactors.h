// The notch factors of a shaft section for the safety factor: Kt for bending
// and Kts for torsion from the bending and torsion models of the notch's
// geometry (whatever load the main window's model has), Neuber's q and qs
// from Sut and r = (r/d) d, and Kf, Kfs. Which checks a missing factor
// fails, and the texts, are left to the safety-factor command.
#pragma once

#include "model/NotchModel.h"
#include "model/NotchSensitivity.h"

// The notch as the main window's result gives it.
struct NotchSection {
  Geometry geometry;
  double radiusRatio;    // r/d
  double diameterRatio;  // D/d
};

// The model of the list with this geometry and load; never null for the
// geometries and loads NotchModels has.
const NotchModel* GeometryModel(Geometry geometry, LoadCase load);

// Whether the model's fit holds at the section's ratios: D/d in its range
// and its own range (t/r or h/r) at r/d. The shared r/d range is the main
// window's check and is taken as passed.
bool FitHolds(const NotchModel& model, const NotchSection& section);

// One load's factors. Without a fit (holds false) Kt, q and Kf are NaN.
struct NotchFactors {
  bool holds;
  double kt;
  double notchSensitivity;  // q or qs
  double kf;                // Kf or Kfs
};

// The bending or torsion factors at d (mm or in) and Sut (MPa or kpsi).
// The fit of Neuber's constant is the load's; a Sut outside its range gives
// no factors either, as a fit that does not hold.
NotchFactors SectionNotchFactors(const NotchSection& section, LoadCase load, double diameter,
                                 double ultimateStrength, UnitSystem units);
