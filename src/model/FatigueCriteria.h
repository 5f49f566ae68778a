// The fatigue and yield safety factors of a round shaft section under
// bending and torsion: von Mises alternating, mean and maximum stresses from
// the moments, torques and notch factors (distortion-energy method), then
// Goodman, Gerber, ASME elliptic, Soderberg and the yield check. Units are
// those of the unit system; where Kf, Kfs and Se come from is left to others.
#pragma once

#include "model/NotchSensitivity.h"

// The four criteria of the Criterion menu, in its order.
enum class Criterion { kGoodman, kGerber, kAsmeElliptic, kSoderberg };

// Magnitudes in N·m or lbf·in: Ma the moment whose stress alternates (on a
// rotating shaft the steady moment), Mm a moment whose stress is steady, Ta
// and Tm the alternating and steady torques.
struct SectionLoads {
  double alternatingMoment;
  double meanMoment;
  double alternatingTorque;
  double meanTorque;
};

// In MPa or kpsi.
struct VonMisesStresses {
  double alternating;  // σ'a
  double mean;         // σ'm
  double maximum;      // σ'max, of the summed moments and torques
};

struct SafetyFactors {
  double goodman;
  double gerber;
  double asmeElliptic;
  double soderberg;
  double yield;
};

// d in mm or in; a Kfs of a section without torque is never used (a zero
// torque contributes nothing whatever its factor).
VonMisesStresses ComputeVonMisesStresses(double kf, double kfs, double diameter,
                                         const SectionLoads& loads, UnitSystem units);

// The four criteria and the yield factor from the von Mises stresses. Where
// σ'm = 0 every criterion gives Se/σ'a; where σ'a = 0 Goodman and Gerber give
// Sut/σ'm, ASME elliptic and Soderberg Sy/σ'm; with no stress at all every
// factor is infinite.
SafetyFactors ComputeSafetyFactors(const VonMisesStresses& stresses, double enduranceLimit,
                                   double ultimateStrength, double yieldStrength);

// Both steps at once, for a section of diameter d.
struct FatigueSection {
  double kf;
  double kfs;
  double enduranceLimit;
  double ultimateStrength;
  double yieldStrength;
  double diameter;
  SectionLoads loads;
  UnitSystem units;
};

SafetyFactors SectionSafetyFactors(const FatigueSection& section);

double FactorOf(const SafetyFactors& factors, Criterion criterion);
