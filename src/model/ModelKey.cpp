#include "model/ModelKey.h"

#include "model/LoadModels.h"

const char* ModelKeyOf(const LoadModel& model)
{
  const bool groove = model.geometry == Geometry::kUGroove;
  switch (model.load) {
    case LoadCase::kAxialForce:
      return groove ? "groove-force" : "shoulder-force";
    case LoadCase::kBending:
      return groove ? "groove-bending" : "shoulder-bending";
    case LoadCase::kTorsion:
      return groove ? "groove-torsion" : "shoulder-torsion";
  }
  return "";
}

const LoadModel* ModelWithKey(std::string_view key)
{
  for (const LoadModel* model : LoadModels()) {
    if (key == ModelKeyOf(*model))
      return model;
  }
  return nullptr;
}
