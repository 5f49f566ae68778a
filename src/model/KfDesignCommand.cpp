#include "model/KfDesignCommand.h"

#include <utility>

#include "model/DecimalParser.h"
#include "model/RatioText.h"
#include "model/TextKey.h"

namespace {

// %1: an example in the program's own number syntax.
constexpr AlertTexts kTargetNotANumberAlert = {
    TextKey("target Kf is not a number"),
    TextKey("The text entered for target Kf is not a number.\n"
            "Write it with a decimal point, as in %1"),
    TextKey("Ok"),
};
constexpr const char* kTargetExample = "1.6";

constexpr AlertTexts kTargetRangeAlert = {
    TextKey("target Kf out of range"),
    TextKey("The target must be at least 1."),
    TextKey("Ok"),
};

// Kf = 1 + q (Kt - 1) with 0 <= q <= 1 and Kt >= 1 never falls below 1.
constexpr double kLowestTarget = 1.0;

KfDesignOutcome AlertOutcome(NotchField field, NotchAlertType type, const AlertTexts& alert,
                             std::vector<std::string> values = {})
{
  KfDesignOutcome outcome{};
  outcome.kind = KfDesignKind::kAlert;
  outcome.faultyField = field;
  outcome.alertType = type;
  outcome.alert = alert;
  outcome.alertValues = std::move(values);
  return outcome;
}

}  // namespace

KfDesignOutcome EvaluateKfDesignTexts(const NotchModel& model, std::string_view targetText,
                                      std::string_view diameterText,
                                      std::string_view strengthText, UnitSystem units,
                                      const std::optional<KtResult>& mainResult)
{
  // "No Kt yet" first, as the form's own Calculate! says it.
  const NotchFactorOutcome checked =
      EvaluateNotchFactorTexts(diameterText, strengthText, units, mainResult);
  if (!mainResult)
    return AlertOutcome(checked.faultyField, checked.alertType, checked.alert, checked.alertValues);

  const std::optional<double> target = ParseDecimal(targetText);
  if (!target)
    return AlertOutcome(NotchField::kTarget, NotchAlertType::kWarning, kTargetNotANumberAlert,
                        {kTargetExample});
  // Written so that NaN fails.
  if (!(*target >= kLowestTarget))
    return AlertOutcome(NotchField::kTarget, NotchAlertType::kWarning, kTargetRangeAlert);

  if (checked.kind == OutcomeKind::Alert)
    return AlertOutcome(checked.faultyField, checked.alertType, checked.alert, checked.alertValues);

  KfDesignOutcome outcome{};
  outcome.faultyField = NotchField::kNone;
  outcome.target = *target;
  const KfDesignInput input{&model, mainResult->diameterRatio, checked.diameter,
                            checked.ultimateStrength, units};
  outcome.design = DesignForKf(input, *target);
  const TargetReach reach = outcome.design.search.reach;
  if (reach == TargetReach::kFound || reach == TargetReach::kMetEverywhere) {
    outcome.kind = KfDesignKind::kDesigned;
    outcome.radiusRatioText = DesignedRatioText(outcome.design.rounded);
    // The text the main window reads back as the same double.
    outcome.diameterRatioText = RoundTripText(mainResult->diameterRatio);
    return outcome;
  }
  // The main window accepted this D/d under this model, so its interval is
  // never empty; an empty one would be said as a target out of reach too.
  outcome.kind = KfDesignKind::kNotReachable;
  outcome.alertType = NotchAlertType::kInformation;
  outcome.alert = KfNotReachableAlert();
  outcome.alertValues = KfNotReachableValues(*target, outcome.design);
  return outcome;
}
