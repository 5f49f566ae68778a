#include "model/SafetyDesignCommand.h"

#include <utility>

#include "model/DecimalParser.h"
#include "model/RatioText.h"
#include "model/TextKey.h"

namespace {

// %1: an example in the program's own number syntax.
constexpr AlertTexts kTargetNotANumberAlert = {
    TextKey("target n is not a number"),
    TextKey("The text entered for target n is not a number.\n"
            "Write it with a decimal point, as in %1"),
    TextKey("Ok"),
};
constexpr const char* kTargetExample = "1.5";

constexpr AlertTexts kTargetRangeAlert = {
    TextKey("target n out of range"),
    TextKey("The target must be greater than 0."),
    TextKey("Ok"),
};

SafetyDesignOutcome AlertOutcome(SafetyField field, NotchAlertType type, const AlertTexts& alert,
                                 std::vector<std::string> values = {})
{
  SafetyDesignOutcome outcome{};
  outcome.kind = SafetyDesignKind::kAlert;
  outcome.faultyField = field;
  outcome.alertType = type;
  outcome.alert = alert;
  outcome.alertValues = std::move(values);
  return outcome;
}

bool Designed(const SafetyDesign& design)
{
  return design.search.reach == TargetReach::kFound ||
         design.search.reach == TargetReach::kMetEverywhere;
}

}  // namespace

SafetyDesignOutcome EvaluateSafetyDesign(SafetyDesignGoal goal, std::string_view targetText,
                                         const SafetyFactorForm& form, Criterion criterion,
                                         const NotchModel* mainModel,
                                         const std::optional<NotchSection>& notch)
{
  // "No Kt yet" first, as the form's own Calculate! says it.
  const SafetyFactorOutcome checked = EvaluateSafetyFactorForm(form, notch);
  if (!notch || mainModel == nullptr)
    return AlertOutcome(checked.faultyField, checked.alertType, checked.alert, checked.alertValues);

  const std::optional<double> target = ParseDecimal(targetText);
  if (!target)
    return AlertOutcome(SafetyField::kTarget, NotchAlertType::kWarning, kTargetNotANumberAlert,
                        {kTargetExample});
  // Written so that NaN fails.
  if (!(*target > 0))
    return AlertOutcome(SafetyField::kTarget, NotchAlertType::kWarning, kTargetRangeAlert);

  if (checked.kind == OutcomeKind::Alert)
    return AlertOutcome(checked.faultyField, checked.alertType, checked.alert, checked.alertValues);

  SafetyDesignOutcome outcome{};
  outcome.faultyField = SafetyField::kNone;
  outcome.target = *target;
  const SafetyDesignInput input{mainModel, *notch, checked.inputs, criterion};
  if (goal == SafetyDesignGoal::kSmallestRadius) {
    outcome.design = DesignRadiusForSafety(input, *target);
    if (Designed(outcome.design)) {
      outcome.kind = SafetyDesignKind::kDesigned;
      outcome.radiusRatioText = RoundedArgumentText(outcome.design.rounded);
      // The text the main window reads back as the same double.
      outcome.diameterRatioText = RoundTripText(notch->diameterRatio);
      return outcome;
    }
    // The interval holds the result's own r/d (the main window and the
    // form's checks accepted it), so it is never empty.
    outcome.alert = SafetyRadiusNotReachableAlert();
    outcome.alertValues = SafetyRadiusNotReachableValues(*target, outcome.design);
  } else {
    outcome.design = DesignDiameterForSafety(input, *target);
    if (Designed(outcome.design)) {
      outcome.kind = SafetyDesignKind::kDesigned;
      outcome.diameterText = RoundedArgumentText(outcome.design.rounded);
      return outcome;
    }
    outcome.alert = SafetyDiameterNotReachableAlert();
    outcome.alertValues =
        SafetyDiameterNotReachableValues(*target, outcome.design, form.units);
  }
  outcome.kind = SafetyDesignKind::kNotReachable;
  outcome.alertType = NotchAlertType::kInformation;
  return outcome;
}
