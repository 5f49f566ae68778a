// One calculation of the fatigue safety factor from numbers that passed the
// form's checks: the notch factors of the section, the Marin factors and Se,
// the von Mises stresses and the five factors. The checks and the texts are
// left to the safety-factor command and its lines.
#pragma once

#include "model/EnduranceLimit.h"
#include "model/FatigueCriteria.h"
#include "model/MarinFactors.h"
#include "model/SectionFactors.h"

// The form's numbers in the units of its unit system (T in °C or °F).
struct SafetyInputs {
  double diameter;
  double ultimateStrength;
  double yieldStrength;
  double temperature;
  SectionLoads loads;
  Surface surface;
  Reliability reliability;
  UnitSystem units;
};

struct SafetyFactorValues {
  NotchFactors bending;  // Kt, q, Kf; holds false where the fit does not hold
  NotchFactors torsion;  // Kts, qs, Kfs
  MarinFactors marin;
  double specimenEnduranceLimit;  // Se'
  double enduranceLimit;          // Se
  VonMisesStresses stresses;
  SafetyFactors factors;
};

// Precondition: the inputs passed the command's checks, so that every fit a
// load needs holds. A factor no load needs may be missing; its load then
// contributes nothing to the stresses.
SafetyFactorValues ComputeSafetyFactorValues(const NotchSection& section,
                                             const SafetyInputs& inputs);
