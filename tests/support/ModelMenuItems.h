// Where the Model menu puts each model's item and the note about the models,
// derived from the model list as the main window builds the menu (a
// separator wherever the geometry changes between neighbours, then a
// separator and the note), so that tests name models, not menu positions.
#pragma once

#include "model/NotchModels.h"

// -1 for a model outside the list.
inline int ModelMenuItem(const NotchModel& model, NotchModelList models = NotchModels())
{
  int item = 0;
  for (size_t i = 0; i < models.size(); i++) {
    if (i > 0 && models[i - 1]->geometry != models[i]->geometry)
      item++;
    if (models[i] == &model)
      return item;
    item++;
  }
  return -1;
}

inline int AboutModelsMenuItem(NotchModelList models = NotchModels())
{
  return ModelMenuItem(*models.back(), models) + 2;
}
