#include "model/NotchModels.h"

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/TorsionModel.h"

NotchModelList NotchModels()
{
  static const NotchModel* const kModels[] = {
      &ForceModel(),       &BendingModel(),       &TorsionModel(),
      &GrooveForceModel(), &GrooveBendingModel(), &GrooveTorsionModel(),
  };
  return kModels;
}

const NotchModel* FindNotchModel(NotchModelList models, std::string_view identity)
{
  for (const NotchModel* model : models) {
    if (model->identity == identity)
      return model;
  }
  return nullptr;
}
