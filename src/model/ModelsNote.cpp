#include "model/ModelsNote.h"

#include "model/LoadModels.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"

#include <charconv>

namespace {

// The shortest decimal that reads back as the same double: 1.01, 3, 0.25.
std::string Shortest(double value)
{
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string Range(const RatioInterval& interval, const char* ratio)
{
  return Shortest(interval.lowest) + " <= " + ratio + " <= " + Shortest(interval.highest);
}

// Where the shoulder's force fit departs from the published trend, as
// docs/accuracy.md sets out with the figures of the force model itself.
constexpr const char* kForceFitCaveat = TextKey(
    "Departs from the published trend: on small\n"
    "steps Kt rises with a larger fillet (D/d\n"
    "1.01: 1.18 at r/d 0.1, 1.30 at 0.3; D/d 1.05:\n"
    "1.34 at 0.2, 1.47 at 0.3); it jumps by 1.6 %\n"
    "at its change of form at D/d 1.05; below the\n"
    "published charts' smallest fillets it\n"
    "extrapolates.");

// Each line of text after indent.
std::string Indented(const std::string& indent, const std::string& text)
{
  std::string lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    lines += indent + text.substr(start, end == std::string::npos ? std::string::npos : end - start) +
             "\n";
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// Each model is a block of short indented lines under its menu label, e.g.
//   Circular Sect. - Torsion
//     Pilkey's polynomial for Peterson's Chart 3.12
//     0 < r/d <= 0.30, 1.09 <= D/d <= 2
//     0.25 <= t/r <= 4
//     Nominal stress 16T/(πd³)
//     Kt is the shear-stress factor (Kts).
// The force fit's block ends with where it departs from the published trend.
// No line is longer than 48 characters in English, so that an alert on a
// screen 800 pixels wide shows each on one line of the fixed-width font.
std::string ComposeModelsNote(const std::function<std::string(const char*)>& lookUp)
{
  const std::string indent = "  ";
  std::string note;
  for (const LoadModel* model : LoadModels()) {
    note += lookUp(model->menuLabel) + "\n";
    note += indent + lookUp(model->source) + "\n";
    note += indent + "0 < r/d <= 0.30, " + Range(model->diameterRange, "D/d") + "\n";
    if (model->hasStepRatioRange)
      note += indent + Range(model->stepRatioRange, "t/r") + "\n";
    note += indent +
            FillPlaceholders(lookUp(TextKey("Nominal stress %1")), {model->nominalStress}) + "\n";
    if (model->factorNote != nullptr)
      note += indent + lookUp(model->factorNote) + "\n";
    if (model->geometry == Geometry::kShoulderFillet && model->load == LoadCase::kAxialForce)
      note += Indented(indent, lookUp(kForceFitCaveat));
    note += "\n";
  }
  note += lookUp(TextKey("t = (D - d)/2 is the height of the shoulder."));
  return note;
}
