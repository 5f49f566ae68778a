#include "model/NotchFactorText.h"

#include "model/TextTemplate.h"
#include "model/UnitConversion.h"

std::string ComposeNotchFactorText(const NotchFactorTextWords& words,
                                   const NotchFactorOutcome& outcome, UnitSystem units)
{
  const NotchUnits& unitTexts = NotchUnitsOf(units);
  const NotchFactorValues& values = outcome.values;
  return FillPlaceholders(
      words.textTemplate,
      {FactorText(values.kf), FactorText(values.notchSensitivity), FactorText(values.kt),
       RadiusText(values.radius, unitTexts),
       SixDigitText(outcome.diameter) + " " + unitTexts.lengthUnit,
       SixDigitText(outcome.ultimateStrength) + " " + unitTexts.strengthUnit,
       std::string(words.notch), std::string(words.source)});
}
