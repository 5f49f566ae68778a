// The worked section that the safety-factor tests share: a shoulder fillet
// with D 36, d 30, r 3 mm (r/d 0.1, D/d 1.2), Sut 690 MPa, Sy 580 MPa,
// machined, 99 %, 20 °C, Ma 150 N·m, Tm 120 N·m, and the form texts that
// type it.
#pragma once

#include "model/SafetyFactorCommand.h"

inline constexpr NotchSection kReferenceNotch = {Geometry::kShoulderFillet, 0.1, 1.2};

inline SafetyFactorForm ReferenceForm()
{
  return SafetyFactorForm{{"30", "690", "580", "20", "150", "0", "0", "120"},
                          Surface::kMachinedOrColdDrawn,
                          Reliability::k99,
                          UnitSystem::kMillimetreMegapascal};
}
