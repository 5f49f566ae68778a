// The notch sensitivity q of a steel after Neuber, in the form Shigley gives
// it: Neuber's constant sqrt(a) as a cubic in the ultimate tensile strength
// Sut, one fit for bending or axial force and one for torsion in each unit
// system, then q = 1 / (1 + sqrt(a) / sqrt(r)) and Kf = 1 + q (Kt - 1).
// Checking the input against the fits' ranges, and the texts, are left to
// the notch-factor command.
#pragma once

// Which of the two fits applies. The caller maps its load onto this: axial
// force and bending share a fit, torsion has its own.
enum class NotchLoad { kBendingOrAxial, kTorsion };

// Lengths in mm and Sut in MPa (sqrt(a) in sqrt(mm)), or lengths in inches
// and Sut in kpsi (sqrt(a) in sqrt(in)).
enum class UnitSystem { kMillimetreMegapascal, kInchKpsi };

// The closed range of Sut a fit holds for, in the fit's own unit, with the
// ends as the sources print them.
struct StrengthRange {
  double lowest;
  double highest;
};

// sqrt(a) = c0 + c1 S + c2 S^2 + c3 S^3 with S = Sut.
struct NeuberConstantFit {
  double c0;
  double c1;
  double c2;
  double c3;
  StrengthRange range;
};

const NeuberConstantFit& NeuberConstantFitFor(NotchLoad load, UnitSystem units);

// sqrt(a) of the fit at S, in sqrt(mm) or sqrt(in). Meant for S inside the
// fit's range, where it is positive; it does not check.
double NeuberConstantRoot(const NeuberConstantFit& fit, double ultimateStrength);

// q = 1 / (1 + sqrt(a) / sqrt(r)), r in the unit of sqrt(a)'s length. r = 0
// gives 0 and a large r tends to 1.
double NotchSensitivity(double neuberConstantRoot, double radius);

// Kf = 1 + q (Kt - 1).
double FatigueNotchFactor(double notchSensitivity, double kt);
