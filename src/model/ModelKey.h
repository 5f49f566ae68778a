// Each notch model's stable text key ("shoulder-bending"), the name by which
// calculation files store the model. A key never changes once released, and
// no two models share one. Which model a file names is looked up here; what
// the file holds beside it is CalculationFile's.
#pragma once

#include <string_view>

#include "model/LoadModel.h"

// "shoulder-force", "shoulder-bending", "shoulder-torsion", "groove-force",
// "groove-bending", "groove-torsion".
const char* ModelKeyOf(const LoadModel& model);

// The model of LoadModels whose key is key; null for a key no model has.
const LoadModel* ModelWithKey(std::string_view key);
