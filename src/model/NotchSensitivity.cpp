#include "model/NotchSensitivity.h"

#include <cmath>

namespace {

// R. G. Budynas, J. K. Nisbett: Shigley's Mechanical Engineering Design,
// 9th ed., McGraw-Hill 2011, Eqs. (6-33) to (6-35), Neuber's constant for
// steels; the SI forms from the book's SI edition. The torsion fits already
// hold the shift that older texts write as "Sut + 20 kpsi"; it is not added
// again. Checked value by value, all sixteen coefficients and the eight range
// ends, against a second copy: the note "Fatigue Strength-Concentration
// Factor" in the repository LittleD3092/My-Vault (from the book's 11th ed.);
// the US coefficients also against the MATLAB function
// fatigue_stress_concentration in brydenfogelman/Mech-326-Assignment. One
// web copy (the MTE-321 "Notch Sensitivity" note on danielrhuynh.github.io)
// prints 1.15e-5 for the S^2 term of the US bending fit: a misprint, with
// which sqrt(a) turns negative by 120 kpsi. 1.51e-5 is right.
constexpr NeuberConstantFit kBendingSI = {1.24, -2.25e-3, 1.60e-6, -4.11e-10, {340.0, 1700.0}};
constexpr NeuberConstantFit kTorsionSI = {0.958, -1.83e-3, 1.43e-6, -4.11e-10, {340.0, 1500.0}};
constexpr NeuberConstantFit kBendingUS = {0.246, -3.08e-3, 1.51e-5, -2.67e-8, {50.0, 250.0}};
constexpr NeuberConstantFit kTorsionUS = {0.190, -2.51e-3, 1.35e-5, -2.67e-8, {50.0, 220.0}};

}  // namespace

const NeuberConstantFit& NeuberConstantFitFor(NotchLoad load, UnitSystem units)
{
  if (units == UnitSystem::kMillimetreMegapascal)
    return load == NotchLoad::kTorsion ? kTorsionSI : kBendingSI;
  return load == NotchLoad::kTorsion ? kTorsionUS : kBendingUS;
}

double NeuberConstantRoot(const NeuberConstantFit& fit, double ultimateStrength)
{
  const double s = ultimateStrength;
  return fit.c0 + fit.c1 * s + fit.c2 * (s * s) + fit.c3 * (s * s * s);
}

double NotchSensitivity(double neuberConstantRoot, double radius)
{
  // sqrt(a) > 0 inside every fit's range, so r = 0 gives 1 / (1 + inf) = 0
  // rather than a division of zero by zero.
  return 1.0 / (1.0 + neuberConstantRoot / std::sqrt(radius));
}

double FatigueNotchFactor(double notchSensitivity, double kt)
{
  return 1.0 + notchSensitivity * (kt - 1.0);
}
