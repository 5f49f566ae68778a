#include "model/NotchFactorCommand.h"

#include "model/DecimalParser.h"
#include "model/FatigueAlerts.h"
#include "model/TextKey.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Relative allowance for r against the charts' limit: r/d and d come from
// decimal texts, and their product can miss the decimal it equals by an
// ulp or two (0.125 * 32 is exact, 0.1 * 40 is not).
constexpr double kChartLimitAllowance = 1e-9;

// %1: an example in the unit system's length, "32.0" or "1.25".
constexpr AlertTexts kDiameterNotANumberAlert = {
    TextKey("d is not a number"),
    TextKey("The text entered for d is not a number.\n"
            "Write it with a decimal point, as in %1"),
    TextKey("Ok"),
};

// The message is the unit system's (NotchUnits::diameterRange).
constexpr const char* kDiameterRangeTitle = TextKey("d out of range");

// %1: an example in the unit system's strength, "690.0" or "100.0".
constexpr AlertTexts kStrengthNotANumberAlert = {
    TextKey("Sut is not a number"),
    TextKey("The text entered for Sut is not a number.\n"
            "Write it with a decimal point, as in %1"),
    TextKey("Ok"),
};

// Written so that NaN fails.
bool DiameterInRange(const NotchUnits& units, double diameter)
{
  return diameter > 0 && diameter <= units.diameterLimit;
}

bool StrengthInRange(const StrengthRange& range, double strength)
{
  return strength >= range.lowest && strength <= range.highest;
}

NotchFactorOutcome AlertOutcome(NotchFactorOutcome outcome, NotchField field,
                                const AlertTexts& alert, std::vector<std::string> values = {})
{
  outcome.kind = OutcomeKind::Alert;
  outcome.faultyField = field;
  outcome.alertType = NotchAlertType::kWarning;
  outcome.alert = alert;
  outcome.alertValues = std::move(values);
  return outcome;
}

}  // namespace

NotchFactorValues ComputeNotchFactor(const KtResult& mainResult, double diameter,
                                     double ultimateStrength, UnitSystem units)
{
  const NotchUnits& unitTexts = NotchUnitsOf(units);
  NotchFactorValues values{};
  values.kt = mainResult.kt;
  values.radius = mainResult.radiusRatio * diameter;
  values.neuberConstantRoot =
      NeuberConstantRoot(NeuberConstantFitFor(mainResult.load, units), ultimateStrength);
  values.notchSensitivity = NotchSensitivity(values.neuberConstantRoot, values.radius);
  values.kf = FatigueNotchFactor(values.notchSensitivity, values.kt);
  values.beyondChartData =
      values.radius > unitTexts.chartRadiusLimit * (1.0 + kChartLimitAllowance);
  values.belowChartsSmallestFillet = mainResult.belowChartsSmallestFillet;
  return values;
}

NotchFactorOutcome EvaluateNotchFactorTexts(std::string_view diameterText,
                                            std::string_view strengthText, UnitSystem units,
                                            const std::optional<KtResult>& mainResult)
{
  const NotchUnits& unitTexts = NotchUnitsOf(units);
  const std::optional<double> diameter = ParseDecimal(diameterText);
  const std::optional<double> strength = ParseDecimal(strengthText);
  const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

  NotchFactorOutcome outcome{};
  outcome.alert = AlertTexts{"", "", ""};
  outcome.diameter = diameter.value_or(kNotANumber);
  outcome.ultimateStrength = strength.value_or(kNotANumber);

  if (!mainResult) {
    NotchFactorOutcome alert = AlertOutcome(outcome, NotchField::kNone, kNoKtAlert);
    alert.alertType = NotchAlertType::kInformation;
    return alert;
  }
  if (!diameter)
    return AlertOutcome(outcome, NotchField::kDiameter, kDiameterNotANumberAlert, {unitTexts.diameterExample});
  if (!DiameterInRange(unitTexts, outcome.diameter))
    return AlertOutcome(outcome, NotchField::kDiameter,
                        AlertTexts{kDiameterRangeTitle, unitTexts.diameterRange, TextKey("Ok")});
  if (!strength)
    return AlertOutcome(outcome, NotchField::kStrength, kStrengthNotANumberAlert, {unitTexts.strengthExample});
  const NeuberConstantFit& fit = NeuberConstantFitFor(mainResult->load, units);
  if (!StrengthInRange(fit.range, outcome.ultimateStrength)) {
    return AlertOutcome(outcome, NotchField::kStrength, StrengthRangeAlert(mainResult->load),
                        StrengthRangeValues(fit.range, unitTexts.strengthUnit));
  }

  outcome.kind = OutcomeKind::Result;
  outcome.values =
      ComputeNotchFactor(*mainResult, outcome.diameter, outcome.ultimateStrength, units);
  outcome.lines = FormatNotchFactorLines(outcome.values, unitTexts);
  return outcome;
}
