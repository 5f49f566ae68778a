#include "model/SafetyChoices.h"

#include "model/TextKey.h"

namespace {

constexpr const char* kSurfaceLabels[] = {
    TextKey("Ground"),
    TextKey("Machined or cold-drawn"),
    TextKey("Hot-rolled"),
    TextKey("As-forged"),
};

constexpr const char* kSurfaceShortNames[] = {
    TextKey("ground"),
    TextKey("machined"),
    TextKey("hot-rolled"),
    TextKey("as-forged"),
};

constexpr const char* kReliabilityLabels[] = {
    TextKey("50 %"),   TextKey("90 %"),     TextKey("95 %"),      TextKey("99 %"),
    TextKey("99.9 %"), TextKey("99.99 %"),  TextKey("99.999 %"),  TextKey("99.9999 %"),
};

constexpr const char* kCriterionLabels[] = {
    TextKey("DE-Goodman"),
    TextKey("DE-Gerber"),
    TextKey("DE-ASME elliptic"),
    TextKey("DE-Soderberg"),
};

constexpr const char* kCriterionNames[] = {
    TextKey("Goodman"),
    TextKey("Gerber"),
    TextKey("ASME elliptic"),
    TextKey("Soderberg"),
};

}  // namespace

const char* SurfaceLabel(Surface surface)
{
  return kSurfaceLabels[static_cast<int>(surface)];
}

const char* SurfaceShortName(Surface surface)
{
  return kSurfaceShortNames[static_cast<int>(surface)];
}

const char* ReliabilityLabel(Reliability reliability)
{
  return kReliabilityLabels[static_cast<int>(reliability)];
}

const char* CriterionLabel(Criterion criterion)
{
  return kCriterionLabels[static_cast<int>(criterion)];
}

const char* CriterionName(Criterion criterion)
{
  return kCriterionNames[static_cast<int>(criterion)];
}

const char* GeometryName(Geometry geometry)
{
  switch (geometry) {
    case Geometry::kShoulderFillet:
      return TextKey("shoulder fillet");
    case Geometry::kUGroove:
      return TextKey("U-groove");
  }
  return TextKey("shoulder fillet");
}
