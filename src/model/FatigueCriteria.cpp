#include "model/FatigueCriteria.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// N·m over mm³ is 1000 MPa; lbf·in over in³ is psi, 1/1000 kpsi.
double StressScale(UnitSystem units)
{
  return units == UnitSystem::kInchKpsi ? 1e-3 : 1e3;
}

// Shigley 9th ed., Eqs. (7-5) and (7-6): sqrt((32 Kf M / (π d³))² +
// 3 (16 Kfs T / (π d³))²), the distortion-energy combination of the bending
// stress and the torsional shear stress.
double VonMises(double kf, double kfs, double diameter, double moment, double torque,
                double scale)
{
  const double cube = std::numbers::pi * diameter * diameter * diameter;
  const double bending = 32.0 * kf * moment * scale / cube;
  const double shear = 16.0 * kfs * torque * scale / cube;
  return std::sqrt(bending * bending + 3.0 * shear * shear);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

VonMisesStresses ComputeVonMisesStresses(double kf, double kfs, double diameter,
                                         const SectionLoads& loads, UnitSystem units)
{
  const double scale = StressScale(units);
  // Shigley 9th ed., Eq. (7-15): the maximum stress of the summed loads.
  return VonMisesStresses{
      VonMises(kf, kfs, diameter, loads.alternatingMoment, loads.alternatingTorque, scale),
      VonMises(kf, kfs, diameter, loads.meanMoment, loads.meanTorque, scale),
      VonMises(kf, kfs, diameter, loads.meanMoment + loads.alternatingMoment,
               loads.meanTorque + loads.alternatingTorque, scale),
  };
}

// Shigley 9th ed., Eqs. (6-45) to (6-48) with the von Mises stresses, which
// Eqs. (7-7) to (7-14) write out for the shaft: Soderberg and Goodman
// 1/n = σa/Se + σm/S (S = Sy, Sut); Gerber n σa/Se + (n σm/Sut)² = 1, solved
// as n = (1/2)(Sut/σm)² (σa/Se) (-1 + sqrt(1 + (2 σm Se / (Sut σa))²)); ASME
// elliptic (n σa/Se)² + (n σm/Sy)² = 1. Checked against Marks' Calculation
// for Machine Design (T. H. Brown, McGraw-Hill 2005), Eqs. (7.24) to (7.26),
// and the MAE 343 fatigue formula sheet (studylib.net) for the solved Gerber
// and ASME elliptic forms. The yield factor is Eq. (7-16), n = Sy/σ'max.
SafetyFactors ComputeSafetyFactors(const VonMisesStresses& stresses, double enduranceLimit,
                                   double ultimateStrength, double yieldStrength)
{
  const double sa = stresses.alternating;
  const double sm = stresses.mean;
  const double yield = stresses.maximum > 0 ? yieldStrength / stresses.maximum : kInfinity;
  if (sa <= 0 && sm <= 0)
    return SafetyFactors{kInfinity, kInfinity, kInfinity, kInfinity, yield};
  if (sm <= 0) {
    const double n = enduranceLimit / sa;
    return SafetyFactors{n, n, n, n, yield};
  }
  if (sa <= 0) {
    return SafetyFactors{ultimateStrength / sm, ultimateStrength / sm, yieldStrength / sm,
                         yieldStrength / sm, yield};
  }
  const double a = sa / enduranceLimit;
  const double goodman = 1.0 / (a + sm / ultimateStrength);
  const double soderberg = 1.0 / (a + sm / yieldStrength);
  const double ratio = ultimateStrength / sm;
  const double root = 2.0 * sm * enduranceLimit / (ultimateStrength * sa);
  // -1 + sqrt(1 + x²) written as x² / (1 + sqrt(1 + x²)), which keeps its
  // digits where σ'm is small beside σ'a.
  const double square = root * root;
  const double gerber = 0.5 * ratio * ratio * a * square / (1.0 + std::sqrt(1.0 + square));
  const double b = sm / yieldStrength;
  const double elliptic = 1.0 / std::sqrt(a * a + b * b);
  return SafetyFactors{goodman, gerber, elliptic, soderberg, yield};
}

SafetyFactors SectionSafetyFactors(const FatigueSection& section)
{
  const VonMisesStresses stresses = ComputeVonMisesStresses(
      section.kf, section.kfs, section.diameter, section.loads, section.units);
  return ComputeSafetyFactors(stresses, section.enduranceLimit, section.ultimateStrength,
                              section.yieldStrength);
}

double FactorOf(const SafetyFactors& factors, Criterion criterion)
{
  switch (criterion) {
    case Criterion::kGoodman:
      return factors.goodman;
    case Criterion::kGerber:
      return factors.gerber;
    case Criterion::kAsmeElliptic:
      return factors.asmeElliptic;
    case Criterion::kSoderberg:
      return factors.soderberg;
  }
  return factors.goodman;
}
