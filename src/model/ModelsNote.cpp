#include "model/ModelsNote.h"

#include "model/NotchModels.h"
#include "model/NotchSensitivity.h"
#include "model/RangeAlerts.h"
#include "model/RatioText.h"
#include "model/SafetyUnits.h"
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
    text += ShortestText(range.lowest) + " <= Sut <= " + ShortestText(range.highest) +
            (units == UnitSystem::kInchKpsi ? " kpsi" : " MPa");
  }
  return text;
}

std::string Indented(const std::string& indent, const std::string& text);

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
  block += indent + lookUp(TextKey("For such r, Kf errs toward Kt: the safe side.")) + "\n";
  // What Smallest r does, and how it meets the grooves' step at h/r = 2.
  std::string design = Indented(indent, lookUp(TextKey("Smallest r: the smallest r/d, rounded up to\n"
                                                        "4 decimals, with Kf <= target there and at\n"
                                                        "every larger r/d of the fit's range; it goes\n"
                                                        "into the main window, which calculates it.")));
  design += Indented(indent, lookUp(TextKey("Grooves: Kf steps at h/r = 2, where the two\n"
                                            "sets of coefficients meet; the search takes\n"
                                            "the step as it is, on whichever side it holds.")));
  design.pop_back();  // the block ends without a line feed
  return block + design;
}

// "2.79 <= d <= 254 mm, 0.11 <= d <= 10 in": a range of the safety factor's
// form as Shigley prints it in each unit system.
std::string PrintedRanges(const char* symbol, PrintedRange SafetyUnits::*range,
                          const char* SafetyUnits::*unit)
{
  std::string text;
  for (UnitSystem system : {UnitSystem::kMillimetreMegapascal, UnitSystem::kInchKpsi}) {
    const SafetyUnits& units = SafetyUnitsOf(system);
    if (!text.empty())
      text += ", ";
    text += std::string((units.*range).lowestText) + " <= " + symbol + " <= " +
            (units.*range).highestText + " " + units.*unit;
  }
  return text;
}

std::string Indented(const std::string& indent, const std::string& text);

// The block on the safety factor: the source, what it assumes, and the
// ranges of its form.
std::string SafetyFactorBlock(const std::function<std::string(const char*)>& lookUp)
{
  const std::string indent = "  ";
  std::string block = lookUp(TextKey("Fatigue safety factor n, for steels")) + "\n";
  block += indent + lookUp(TextKey("After Shigley, 9th ed., Eqs. 6-8 to 7-16")) + "\n";
  block += Indented(indent, lookUp(TextKey("A rotating round shaft under bending and\n"
                                           "torsion; an axial force is not part of it.\n"
                                           "Se = ka kb kc kd ke Se', kc = 1: bending and\n"
                                           "torsion make von Mises stresses, with one Kf\n"
                                           "on mean and alternating stresses, as Shigley.\n"
                                           "Ma is the moment whose stress alternates: on\n"
                                           "a rotating shaft, the steady moment.")));
  block += indent + PrintedRanges("d", &SafetyUnits::diameterRange, &SafetyUnits::lengthUnit) +
           "\n";
  block += indent +
           PrintedRanges("T", &SafetyUnits::temperatureRange, &SafetyUnits::temperatureUnit) +
           "\n";
  block += Indented(indent, lookUp(TextKey("No factor below room temperature; steels that\n"
                                           "turn brittle in the cold are not checked.\n"
                                           "Sut as for Kf; 0 < Sy <= Sut.")));
  // What the two design buttons do.
  block += Indented(indent, lookUp(TextKey("n is the criterion's factor or n yield,\n"
                                           "whichever is smaller. Smallest r: the smallest\n"
                                           "r/d, rounded up to 4 decimals, where n reaches\n"
                                           "the target there and at every larger r/d that\n"
                                           "every fit the loads need allows; it goes into\n"
                                           "the main window. Smallest d: the smallest d,\n"
                                           "rounded up to 0.01 mm (0.001 in), the whole\n"
                                           "step scaled with it, within kb's range.")));
  block.pop_back();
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
  note += "\n\n" + SafetyFactorBlock(lookUp);
  return note;
}
