#include "model/SafetyFactorCommand.h"

#include "model/DecimalParser.h"
#include "model/RangeAlerts.h"
#include "model/RatioText.h"
#include "model/FatigueAlerts.h"
#include "model/TextKey.h"

#include <cmath>
#include <utility>

namespace {

// %1: an example in the unit system's unit. In form order.
constexpr AlertTexts kNotANumberAlerts[8] = {
    {TextKey("d is not a number"),
     TextKey("The text entered for d is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Sut is not a number"),
     TextKey("The text entered for Sut is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Sy is not a number"),
     TextKey("The text entered for Sy is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("T is not a number"),
     TextKey("The text entered for T is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Ma is not a number"),
     TextKey("The text entered for Ma is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Mm is not a number"),
     TextKey("The text entered for Mm is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Ta is not a number"),
     TextKey("The text entered for Ta is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
    {TextKey("Tm is not a number"),
     TextKey("The text entered for Tm is not a number.\nWrite it with a decimal point, as in %1"),
     TextKey("Ok")},
};

// %1 and %2: the range's ends as printed, %3: the unit.
constexpr AlertTexts kDiameterRangeAlert = {
    TextKey("d out of range"),
    TextKey("The size factor holds\nfor %1 <= d <= %2 %3"),
    TextKey("Ok"),
};

constexpr AlertTexts kYieldRangeAlert = {
    TextKey("Sy out of range"),
    TextKey("Sy must be greater than 0\nand at most Sut."),
    TextKey("Ok"),
};

constexpr AlertTexts kTemperatureRangeAlert = {
    TextKey("T out of range"),
    TextKey("The temperature factor holds\nfor %1 <= T <= %2 %3"),
    TextKey("Ok"),
};

// In form order from Ma.
constexpr AlertTexts kMagnitudeAlerts[4] = {
    {TextKey("Ma out of range"), TextKey("Ma is a magnitude:\nit must be 0 or more."),
     TextKey("Ok")},
    {TextKey("Mm out of range"), TextKey("Mm is a magnitude:\nit must be 0 or more."),
     TextKey("Ok")},
    {TextKey("Ta out of range"), TextKey("Ta is a magnitude:\nit must be 0 or more."),
     TextKey("Ok")},
    {TextKey("Tm out of range"), TextKey("Tm is a magnitude:\nit must be 0 or more."),
     TextKey("Ok")},
};

constexpr AlertTexts kNoLoadAlert = {
    TextKey("No load"),
    TextKey("Enter a moment or a torque\ngreater than 0."),
    TextKey("Ok"),
};

// Written so that NaN fails.
bool Inside(double value, double lowest, double highest)
{
  return value >= lowest && value <= highest;
}

SafetyFactorOutcome Alert(SafetyField field, const AlertTexts& alert,
                          std::vector<std::string> values = {})
{
  SafetyFactorOutcome outcome{};
  outcome.kind = OutcomeKind::Alert;
  outcome.faultyField = field;
  outcome.alertType = NotchAlertType::kWarning;
  outcome.alert = alert;
  outcome.alertValues = std::move(values);
  return outcome;
}

// The alert the main window shows for this model at these ratios when its
// fit does not hold: the D/d alert outside the model's D/d range, else its
// own range alert naming the r/d interval in which it holds.
SafetyFactorOutcome NotchAlert(const NotchModel& model, const NotchSection& section)
{
  if (!Inside(section.diameterRatio, model.diameterRange.lowest, model.diameterRange.highest))
    return Alert(SafetyField::kNone, DiameterRangeAlert(model));
  const RatioInterval interval = model.radiusInterval(section.diameterRatio);
  return Alert(SafetyField::kNone, FitRangeAlert(model),
               {DiameterRatioText(section.diameterRatio), LowerBoundText(interval.lowest),
                UpperBoundText(interval.highest)});
}

}  // namespace

SafetyFactorOutcome EvaluateSafetyFactorForm(const SafetyFactorForm& form,
                                             const std::optional<NotchSection>& notch)
{
  if (!notch) {
    SafetyFactorOutcome outcome = Alert(SafetyField::kNone, kNoKtAlert);
    outcome.alertType = NotchAlertType::kInformation;
    return outcome;
  }

  const SafetyUnits& units = SafetyUnitsOf(form.units);
  double numbers[8];
  for (int i = 0; i < 8; ++i) {
    const std::optional<double> number = ParseDecimal(form.texts[i]);
    if (!number)
      return Alert(kSafetyFields[i], kNotANumberAlerts[i], {units.examples[i]});
    numbers[i] = *number;
  }

  SafetyInputs inputs{};
  inputs.diameter = numbers[0];
  inputs.ultimateStrength = numbers[1];
  inputs.yieldStrength = numbers[2];
  inputs.temperature = numbers[3];
  inputs.loads = SectionLoads{numbers[4], numbers[5], numbers[6], numbers[7]};
  inputs.surface = form.surface;
  inputs.reliability = form.reliability;
  inputs.units = form.units;

  const bool bendingLoad = inputs.loads.alternatingMoment != 0 || inputs.loads.meanMoment != 0;
  const bool torsionLoad = inputs.loads.alternatingTorque != 0 || inputs.loads.meanTorque != 0;

  const PrintedRange& diameterRange = units.diameterRange;
  if (!Inside(inputs.diameter, diameterRange.lowest, diameterRange.highest)) {
    return Alert(SafetyField::kDiameter, kDiameterRangeAlert,
                 {diameterRange.lowestText, diameterRange.highestText, units.lengthUnit});
  }
  const NotchLoad strengthLoad = torsionLoad ? NotchLoad::kTorsion : NotchLoad::kBendingOrAxial;
  const NeuberConstantFit& strengthFit = NeuberConstantFitFor(strengthLoad, form.units);
  if (!Inside(inputs.ultimateStrength, strengthFit.range.lowest, strengthFit.range.highest)) {
    return Alert(SafetyField::kUltimateStrength, StrengthRangeAlert(strengthLoad),
                 StrengthRangeValues(strengthFit.range, units.strengthUnit));
  }
  if (!(inputs.yieldStrength > 0 && inputs.yieldStrength <= inputs.ultimateStrength))
    return Alert(SafetyField::kYieldStrength, kYieldRangeAlert);
  const PrintedRange& temperatureRange = units.temperatureRange;
  if (!Inside(inputs.temperature, temperatureRange.lowest, temperatureRange.highest)) {
    return Alert(SafetyField::kTemperature, kTemperatureRangeAlert,
                 {temperatureRange.lowestText, temperatureRange.highestText,
                  units.temperatureUnit});
  }
  // A magnitude too large for a double is no load to check a shaft against.
  for (int i = 0; i < 4; ++i) {
    const double load = numbers[4 + i];
    if (!(load >= 0 && std::isfinite(load)))
      return Alert(kSafetyFields[4 + i], kMagnitudeAlerts[i]);
  }
  if (!bendingLoad && !torsionLoad)
    return Alert(SafetyField::kAlternatingMoment, kNoLoadAlert);

  const NotchModel* bending = GeometryModel(notch->geometry, LoadCase::kBending);
  if (bendingLoad && !FitHolds(*bending, *notch))
    return NotchAlert(*bending, *notch);
  const NotchModel* torsion = GeometryModel(notch->geometry, LoadCase::kTorsion);
  if (torsionLoad && !FitHolds(*torsion, *notch))
    return NotchAlert(*torsion, *notch);

  SafetyFactorOutcome outcome{};
  outcome.kind = OutcomeKind::Result;
  outcome.faultyField = SafetyField::kNone;
  outcome.alertType = NotchAlertType::kWarning;
  outcome.alert = AlertTexts{"", "", ""};
  outcome.inputs = inputs;
  outcome.values = ComputeSafetyFactorValues(*notch, inputs);
  return outcome;
}
