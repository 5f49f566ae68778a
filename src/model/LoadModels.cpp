#include "model/LoadModels.h"

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/TorsionModel.h"

std::span<const LoadModel* const> LoadModels()
{
  static const LoadModel* const kModels[] = {&ForceModel(), &BendingModel(), &TorsionModel()};
  return kModels;
}
