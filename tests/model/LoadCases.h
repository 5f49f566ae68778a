// The shoulder fillet's three loads as a test parameter: which model a table
// row runs under and the name it prints. The models themselves, and what the
// tests check of them, are left to the test files that include this.
#pragma once

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/NotchModel.h"
#include "model/TorsionModel.h"

enum class Load { kAxialForce, kBending, kTorsion };

inline const NotchModel& ModelOf(Load load)
{
  switch (load) {
    case Load::kAxialForce:
      return ForceModel();
    case Load::kBending:
      return BendingModel();
    case Load::kTorsion:
      return TorsionModel();
  }
  return ForceModel();
}

inline const char* NameOf(Load load)
{
  switch (load) {
    case Load::kAxialForce:
      return "axial force";
    case Load::kBending:
      return "bending";
    case Load::kTorsion:
      return "torsion";
  }
  return "?";
}
