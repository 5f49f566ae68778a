// The models Tarvex offers, in the order of the Model menu: the shoulder
// fillet under axial force, bending and torsion, then the U-groove under the
// same three loads; and how a model is found by its identity. The list is the
// one way in: adding a model means adding its file and an entry here; the
// command, the drawing and the shell take everything they show of it from its
// value.
#pragma once

#include <span>
#include <string_view>

#include "model/NotchModel.h"

using NotchModelList = std::span<const NotchModel* const>;

// Never empty; the first model is the one chosen at start. Models of one
// geometry stand together, so that the menu separates the groups.
NotchModelList NotchModels();

// The model of models whose identity is identity; null if none.
const NotchModel* FindNotchModel(NotchModelList models, std::string_view identity);
