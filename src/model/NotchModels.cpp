#include "model/NotchModels.h"

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/TorsionModel.h"

std::span<const NotchModel* const> NotchModels()
{
  static const NotchModel* const kModels[] = {
      &ForceModel(),       &BendingModel(),       &TorsionModel(),
      &GrooveForceModel(), &GrooveBendingModel(), &GrooveTorsionModel(),
  };
  return kModels;
}
