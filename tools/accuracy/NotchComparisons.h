// How far the notch sensitivity after Shigley can be trusted: how closely
// its two unit systems' fits of Neuber's constant agree over the Sut they
// share, and how its q compares with Peterson's form at a few points. Writes
// both as the Kf section of docs/accuracy.md; the fits are the model's.
#pragma once

#include <string>
#include <vector>

#include "model/NotchSensitivity.h"

// sqrt(a) of the SI fit against the US fit converted to sqrt(mm), over the
// Sut that both ranges cover, in MPa.
struct UnitAgreement {
  NotchLoad load;
  double lowestStrength;     // MPa
  double highestStrength;    // MPa
  double largestDifference;  // |SI - US| in sqrt(mm)
  double atStrength;         // MPa, where it is largest
};

UnitAgreement MeasureUnitAgreement(NotchLoad load);

// Peterson's form q = 1 / (1 + a/r), a = 0.0254 (2070/Sut)^1.8 mm, Sut in
// MPa and r in mm.
double PetersonNotchSensitivity(double strength, double radius);

struct PetersonRow {
  double strength;  // MPa
  double radius;    // mm
  double neuberQ;   // the model's, under bending
  double petersonQ;
};

// Sut 400, 690, 1000 and 1400 MPa, each with r = 0.5, 1 and 3 mm.
std::vector<PetersonRow> BuildPetersonRows();

std::string FormatNotchReport(const UnitAgreement& bending, const UnitAgreement& torsion,
                              const std::vector<PetersonRow>& rows);
