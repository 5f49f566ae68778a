#include "model/MarinFactors.h"

#include <array>
#include <cmath>

namespace {

// R. G. Budynas, J. K. Nisbett: Shigley's Mechanical Engineering Design,
// 9th ed., McGraw-Hill 2011, Table 6-2 (after Noll and Lipson), ka = a Sut^b,
// Eq. (6-19). Checked against the chapter's own summary of the same table
// (p. 345 of the book) and against a second copy, the ME383 exam equation
// sheet on coursehero.com, which prints the same a and b for ground and
// machined. The book's Example 6-3 gives ka = 4.51 (520)^-0.265 = 0.860.
// Later editions replace the table (docs/accuracy.md).
constexpr std::array<SurfaceFit, 4> kSurfaceFits = {{
    {1.58, 1.34, -0.085},   // ground
    {4.51, 2.70, -0.265},   // machined or cold-drawn
    {57.7, 14.4, -0.718},   // hot-rolled
    {272.0, 39.9, -0.995},  // as-forged
}};

// Shigley 9th ed., Eq. (6-20), rotating shaft in bending or torsion:
// (d/7.62)^-0.107 = 1.24 d^-0.107 for 2.79 <= d <= 51 mm, 1.51 d^-0.157 for
// 51 < d <= 254 mm; (d/0.3)^-0.107 = 0.879 d^-0.107 for 0.11 <= d <= 2 in,
// 0.91 d^-0.157 for 2 < d <= 10 in. Checked against the chapter summary
// (p. 345) and the solutions manual's use of (d/0.30)^-0.107 in Problem 6-34.
constexpr double kSizeBreakMillimetre = 51.0;
constexpr double kSizeBreakInch = 2.0;

// Shigley 9th ed., Eq. (6-27), kd as a quartic in TF (°F), a fit of Table 6-4
// for 70 <= TF <= 1000. Checked against the book's Example 6-5, kd = 1.007 at
// 450 °F, and against the MAE 343 fatigue formula sheet (studylib.net), which
// prints the same five coefficients.
constexpr double kRoomFahrenheit = 70.0;
constexpr double kTemperatureTerms[5] = {0.975, 0.432e-3, -0.115e-5, 0.104e-8, -0.595e-12};

// Shigley 9th ed., Table 6-5, ke = 1 - 0.08 za (Eq. 6-29) rounded to three
// decimals for 50, 90, 95, 99, 99.9, 99.99, 99.999 and 99.9999 %. Checked
// against the chapter summary (p. 345) and against the za column of the
// same table: 1 - 0.08 (1.288, 1.645, 2.326, 3.091, 3.719, 4.265, 4.753).
constexpr std::array<double, 8> kReliabilityFactors = {1.000, 0.897, 0.868, 0.814,
                                                       0.753, 0.702, 0.659, 0.620};

}  // namespace

const SurfaceFit& SurfaceFitFor(Surface surface)
{
  return kSurfaceFits[static_cast<size_t>(surface)];
}

double SurfaceFactor(Surface surface, double ultimateStrength, UnitSystem units)
{
  const SurfaceFit& fit = SurfaceFitFor(surface);
  const double a =
      units == UnitSystem::kInchKpsi ? fit.factorKpsi : fit.factorMegapascal;
  return a * std::pow(ultimateStrength, fit.exponent);
}

double SizeFactor(double diameter, UnitSystem units)
{
  if (units == UnitSystem::kInchKpsi) {
    return diameter <= kSizeBreakInch ? 0.879 * std::pow(diameter, -0.107)
                                      : 0.91 * std::pow(diameter, -0.157);
  }
  return diameter <= kSizeBreakMillimetre ? 1.24 * std::pow(diameter, -0.107)
                                          : 1.51 * std::pow(diameter, -0.157);
}

double TemperatureFactor(double fahrenheit)
{
  // Sut is measured at room temperature; the fit gives 0.975 + ... = 0.99995
  // at 70 °F, so below it the factor is 1 as Table 6-4 has it at 20 °C.
  if (!(fahrenheit > kRoomFahrenheit))
    return 1.0;
  const double t = fahrenheit;
  return kTemperatureTerms[0] + kTemperatureTerms[1] * t + kTemperatureTerms[2] * (t * t) +
         kTemperatureTerms[3] * (t * t * t) + kTemperatureTerms[4] * (t * t * t * t);
}

double ReliabilityFactor(Reliability reliability)
{
  return kReliabilityFactors[static_cast<size_t>(reliability)];
}
