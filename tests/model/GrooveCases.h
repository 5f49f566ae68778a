// The three grooved loads as a test parameter: which model a table row runs
// under and the name it prints. The models themselves, and what the tests
// check of them, are left to the test files that include this.
#pragma once

#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GroovePolynomial.h"
#include "model/GrooveTorsionModel.h"
#include "model/NotchModel.h"

enum class Groove { kForce, kBending, kTorsion };

inline constexpr Groove kGrooves[] = {Groove::kForce, Groove::kBending, Groove::kTorsion};

inline const NotchModel& ModelOf(Groove groove)
{
  switch (groove) {
    case Groove::kForce:
      return GrooveForceModel();
    case Groove::kBending:
      return GrooveBendingModel();
    case Groove::kTorsion:
      return GrooveTorsionModel();
  }
  return GrooveForceModel();
}

inline const PilkeyPolynomial& TableOf(Groove groove)
{
  switch (groove) {
    case Groove::kForce:
      return kPilkeyGrooveForce;
    case Groove::kBending:
      return kPilkeyGrooveBending;
    case Groove::kTorsion:
      return kPilkeyGrooveTorsion;
  }
  return kPilkeyGrooveForce;
}

inline const char* NameOf(Groove groove)
{
  switch (groove) {
    case Groove::kForce:
      return "groove, axial force";
    case Groove::kBending:
      return "groove, bending";
    case Groove::kTorsion:
      return "groove, torsion";
  }
  return "?";
}
