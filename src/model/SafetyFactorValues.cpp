/*
 * Runs the fatigue calculation in one pass, from notch and Marin factors through the endurance
 * limit and the stresses to the safety factors. Later steps read what earlier ones stored in
 * values, so their order matters. The inputs are not checked here.
 */
#include "model/SafetyFactorValues.h"

#include "model/SafetyUnits.h"

namespace {

// A missing factor multiplies only zero loads; 1 keeps NaN out of them.
double UsableFactor(const NotchFactors& factors)
{
  // Without a fit kf is NaN, and NaN times a zero load is still NaN.
  return factors.holds ? factors.kf : 1.0;
}

}  // namespace

SafetyFactorValues ComputeSafetyFactorValues(const NotchSection& section,
                                             const SafetyInputs& inputs)
{
  SafetyFactorValues values{};
  values.bending = SectionNotchFactors(section, LoadCase::kBending, inputs.diameter,
                                       inputs.ultimateStrength, inputs.units);
  values.torsion = SectionNotchFactors(section, LoadCase::kTorsion, inputs.diameter,
                                       inputs.ultimateStrength, inputs.units);

  // The temperature factor is given °F in both unit systems: 20 °C becomes 1.8 * 20 + 32 = 68.
  const double fahrenheit = inputs.units == UnitSystem::kInchKpsi
                                ? inputs.temperature
                                : Fahrenheit(inputs.temperature);
  // Filled by position, so a swapped pair of factors would still compile.
  values.marin = MarinFactors{
      SurfaceFactor(inputs.surface, inputs.ultimateStrength, inputs.units),
      SizeFactor(inputs.diameter, inputs.units),
      kLoadFactor,
      TemperatureFactor(fahrenheit),
      ReliabilityFactor(inputs.reliability),
  };
  values.specimenEnduranceLimit = SpecimenEnduranceLimit(inputs.ultimateStrength, inputs.units);
  values.enduranceLimit = EnduranceLimit(values.marin, values.specimenEnduranceLimit);

  values.stresses =
      ComputeVonMisesStresses(UsableFactor(values.bending), UsableFactor(values.torsion),
                              inputs.diameter, inputs.loads, inputs.units);
  values.factors = ComputeSafetyFactors(values.stresses, values.enduranceLimit,
                                        inputs.ultimateStrength, inputs.yieldStrength);
  return values;
}
