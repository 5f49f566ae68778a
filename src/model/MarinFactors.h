// The Marin factors that take a steel's rotating-beam endurance limit Se' to
// the endurance limit of the part, Se = ka kb kc kd ke Se', for a rotating
// round shaft under bending and torsion, after Shigley's tables and fits.
// Checking the inputs against the fits' ranges is left to the safety-factor
// command; the factors assume them.
#pragma once

#include "model/NotchSensitivity.h"

// The four surfaces of the surface factor's table, in the order of the
// Surface pop-up.
enum class Surface { kGround, kMachinedOrColdDrawn, kHotRolled, kAsForged };

// The eight reliabilities of the reliability factor's table, in the order of
// the Reliability pop-up: 50 %, 90 %, 95 %, 99 %, 99.9 %, 99.99 %, 99.999 %,
// 99.9999 %.
enum class Reliability {
  k50,
  k90,
  k95,
  k99,
  k99_9,
  k99_99,
  k99_999,
  k99_9999,
};

// ka = a Sut^b, Sut in MPa or kpsi.
struct SurfaceFit {
  double factorMegapascal;
  double factorKpsi;
  double exponent;
};

const SurfaceFit& SurfaceFitFor(Surface surface);

double SurfaceFactor(Surface surface, double ultimateStrength, UnitSystem units);

// kb of a rotating round section, d in mm or in. Precondition: d inside the
// fit's range of its unit system (2.79 to 254 mm, 0.11 to 10 in).
double SizeFactor(double diameter, UnitSystem units);

// kc = 1: the bending and torsion stresses are combined into von Mises
// stresses, which are compared with the bending endurance limit.
constexpr double kLoadFactor = 1.0;

// kd from the temperature in °F; 1 at or below 70 °F, room temperature.
double TemperatureFactor(double fahrenheit);

double ReliabilityFactor(Reliability reliability);

// All five factors of one section.
struct MarinFactors {
  double surface;      // ka
  double size;         // kb
  double load;         // kc
  double temperature;  // kd
  double reliability;  // ke
};
