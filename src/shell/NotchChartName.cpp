#include "shell/NotchChartName.h"

#include <charconv>

#include "model/LoadModel.h"

namespace {

const char* GeometryWord(Geometry geometry)
{
  return geometry == Geometry::kUGroove ? "groove" : "shoulder";
}

const char* LoadWord(LoadCase load)
{
  switch (load) {
    case LoadCase::kAxialForce:
      return "axial";
    case LoadCase::kBending:
      return "bending";
    case LoadCase::kTorsion:
      return "torsion";
  }
  return "load";
}

// The shortest decimal that reads back as the same double, '.' made '_' so
// that the name has a single dot, before its extension.
std::string RatioWord(double value)
{
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text = error == std::errc{} ? std::string(buffer, end) : std::string();
  for (char& c : text) {
    if (c == '.')
      c = '_';
  }
  return text;
}

}  // namespace

std::string NotchChartFileName(const LoadModel& model, std::optional<double> diameterRatio)
{
  std::string name = std::string("kf-") + GeometryWord(model.geometry) + "-" + LoadWord(model.load);
  if (diameterRatio)
    name += "-Dd-" + RatioWord(*diameterRatio);
  return name + ".png";
}
