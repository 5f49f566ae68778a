#include "model/NotchFactorText.h"

#include "model/TextTemplate.h"

std::string ComposeNotchFactorText(const NotchFactorTextWords& words,
                                   const NotchFactorOutcome& outcome, UnitSystem units)
{
  const NotchUnits& unitTexts = NotchUnitsOf(units);
  const NotchFactorValues& values = outcome.values;
  return FillPlaceholders(
      words.textTemplate,
      {FactorText(values.kf), FactorText(values.notchSensitivity), FactorText(values.kt),
       RadiusText(values.radius, unitTexts), outcome.strengthText + " " + unitTexts.strengthUnit,
       std::string(words.notch), std::string(words.source)});
}
