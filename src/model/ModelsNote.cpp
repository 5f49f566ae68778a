#include "model/ModelsNote.h"

#include "model/NotchModels.h"
#include "model/NotchSensitivity.h"
#include "model/RangeAlerts.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"

#include <span>

namespace {

// "340 <= Sut <= 1700 MPa, 50 <= Sut <= 250 kpsi": the fit's range in both
// unit systems, as the sources state them.
std::string StrengthRanges(NotchLoad load)
{
  std::string text;
  for (UnitSystem units : {UnitSystem::kMillimetreMegapascal, UnitSystem::kInchKpsi}) {
    const StrengthRange& range = NeuberConstantFitFor(load, units).range;
    if (!text.empty())
      text += ", ";
    text += ShortestDecimal(range.lowest) + " <= Sut <= " + ShortestDecimal(range.highest) +
            (units == UnitSystem::kInchKpsi ? " kpsi" : " MPa");
  }
  return text;
}

// The block on Kf: what it is, where q comes from, the ranges of Sut and
// the note on radii past the charts' data.
std::string NotchFactorBlock(const std::function<std::string(const char*)>& lookUp)
{
  const std::string indent = "  ";
  std::string block = lookUp(TextKey("Fatigue notch factor Kf, for steels")) + "\n";
  block += indent + "Kf = 1 + q (Kt - 1), q = 1/(1 + √a/√r)\n";
  block += indent + lookUp(TextKey("Neuber's √a after Shigley, Eqs. 6-33 to 6-35")) + "\n";
  block += indent + lookUp(TextKey("Bending or axial force:")) + "\n";
  block += indent + indent + StrengthRanges(NotchLoad::kBendingOrAxial) + "\n";
  block += indent + lookUp(TextKey("Torsion:")) + "\n";
  block += indent + indent + StrengthRanges(NotchLoad::kTorsion) + "\n";
  block += indent + lookUp(TextKey("r over 4 mm (0.16 in): past the charts' data.")) + "\n";
  block += indent + lookUp(TextKey("For such r, Kf errs toward Kt: the safe side."));
  return block;
}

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
// A model's note may run over several lines (the force fit's says where it
// departs from the published trend).
// No line is longer than 48 characters in English, so that an alert on a
// screen 800 pixels wide shows each on one line of the fixed-width font.
std::string ComposeModelsNote(const std::function<std::string(const char*)>& lookUp)
{
  const std::string indent = "  ";
  const std::span<const NotchModel* const> models = NotchModels();
  std::string note;
  for (size_t i = 0; i < models.size(); i++) {
    const NotchModel* model = models[i];
    note += lookUp(model->menuLabel) + "\n";
    note += indent + lookUp(model->source) + "\n";
    note += indent + "0 < r/d <= 0.30, " + RangeText(model->diameterRange, "D/d") + "\n";
    if (model->hasStepRatioRange)
      note += indent + RangeText(model->stepRatioRange, model->stepRatioName) + "\n";
    note += indent +
            FillPlaceholders(lookUp(TextKey("Nominal stress %1")), {model->nominalStress}) + "\n";
    if (model->factorNote != nullptr)
      note += Indented(indent, lookUp(model->factorNote));
    note += "\n";
    // Each geometry's note closes its group of models.
    const bool lastOfGeometry =
        i + 1 == models.size() || models[i + 1]->geometry != model->geometry;
    if (lastOfGeometry) {
      note += lookUp(model->geometryNote);
      if (i + 1 < models.size())
        note += "\n\n";
    }
  }
  note += "\n\n" + NotchFactorBlock(lookUp);
  return note;
}
