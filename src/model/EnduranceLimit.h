// The endurance limit of a steel shaft: the rotating-beam specimen's Se'
// estimated from Sut, and the part's Se = ka kb kc kd ke Se' from the Marin
// factors. Computing the factors is MarinFactors'.
#pragma once

#include "model/MarinFactors.h"

// Se' = 0.5 Sut up to 1400 MPa (200 kpsi), above it 700 MPa (100 kpsi), in
// the strength unit of the unit system.
double SpecimenEnduranceLimit(double ultimateStrength, UnitSystem units);

// Se = ka kb kc kd ke Se'.
double EnduranceLimit(const MarinFactors& factors, double specimenEnduranceLimit);
