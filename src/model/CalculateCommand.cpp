#include "model/CalculateCommand.h"

#include "model/KtLimit.h"
#include "model/RangeAlerts.h"

#include "model/ForceModel.h"
#include "model/RatioParser.h"
#include "model/RatioText.h"
#include "model/TextKey.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

constexpr double kMinRadiusRatio = 0.0;  // exclusive

constexpr AlertTexts kRadiusRatioNotANumberAlert = {
    TextKey("r/d is not a number"),
    TextKey("The text entered for r/d is not a number.\n"
            "Write it with a decimal point, as in 0.10"),
    TextKey("Ok"),
};

constexpr AlertTexts kDiameterRatioNotANumberAlert = {
    TextKey("D/d is not a number"),
    TextKey("The text entered for D/d is not a number.\n"
            "Write it with a decimal point, as in 1.2"),
    TextKey("Ok"),
};

constexpr AlertTexts kRadiusRatioAlert = {
    TextKey("r/d out of range"),
    TextKey("The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)"),
    TextKey("Ok"),
};

// Written so that NaN, which fails every comparison, fails the check.
bool RadiusRatioInRange(double radiusRatio)
{
  return radiusRatio > kMinRadiusRatio && radiusRatio <= kMaxRadiusRatio;
}

bool DiameterRatioInRange(const NotchModel& model, double diameterRatio)
{
  return diameterRatio >= model.diameterRange.lowest &&
         diameterRatio <= model.diameterRange.highest;
}

// Narrowing to float first decides the last digit in rare cases: Kt
// 1.6049999634 (double) is 1.6050000191 as a float and shows 1.61. to_chars
// rounds the float's exact value correctly, like "%.2f", in any locale.
// A Kt beyond the float range narrows to infinity under IEEE 754 and shows
// "Kt : inf".
static_assert(std::numeric_limits<float>::is_iec559);

std::string FormatKtLabel(double kt)
{
  // Room for FLT_MAX written in full (39 digits) with sign and decimals.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(kt),
                                          std::chars_format::fixed, 2);
  std::string label = "Kt : ";
  if (error == std::errc{})
    label.append(buffer, end);
  return label;
}

CalculateOutcome AlertOutcome(const NotchModel& model, const AlertTexts& alert,
                              const RatioPair& ratios, RatioField field)
{
  CalculateOutcome outcome{};
  outcome.kind = OutcomeKind::Alert;
  outcome.faultyField = field;
  outcome.alert = alert;
  outcome.ratios = ratios;
  outcome.model = &model;
  return outcome;
}

// "For D/d 1.20 at a shoulder under bending the fit holds", a line feed, "for 0.005 <=
// r/d <= 0.30": the interval stays on one line.
CalculateOutcome RangeAlertOutcome(const NotchModel& model, const RatioPair& ratios)
{
  CalculateOutcome outcome =
      AlertOutcome(model, FitRangeAlert(model), ratios, RatioField::kRadiusRatio);
  const RatioInterval interval = model.radiusInterval(ratios.diameterRatio);
  outcome.alertValues = {DiameterRatioText(ratios.diameterRatio), LowerBoundText(interval.lowest),
                         UpperBoundText(interval.highest)};
  return outcome;
}

}  // namespace

CalculateOutcome EvaluateRatioTexts(const NotchModel& model, std::string_view radiusRatioText,
                                    std::string_view diameterRatioText)
{
  // Both texts are converted before either is checked; a text that is not a
  // number is carried on as NaN.
  const std::optional<double> radiusRatio = ParseRatio(radiusRatioText);
  const std::optional<double> diameterRatio = ParseRatio(diameterRatioText);
  const double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  const RatioPair ratios{radiusRatio.value_or(kNotANumber), diameterRatio.value_or(kNotANumber)};

  if (!radiusRatio)
    return AlertOutcome(model, kRadiusRatioNotANumberAlert, ratios, RatioField::kRadiusRatio);
  if (!RadiusRatioInRange(ratios.radiusRatio))
    return AlertOutcome(model, kRadiusRatioAlert, ratios, RatioField::kRadiusRatio);
  if (!diameterRatio)
    return AlertOutcome(model, kDiameterRatioNotANumberAlert, ratios, RatioField::kDiameterRatio);
  if (!DiameterRatioInRange(model, ratios.diameterRatio))
    return AlertOutcome(model, DiameterRangeAlert(model), ratios, RatioField::kDiameterRatio);

  const PreparedFit fit = model.prepare(ratios.diameterRatio);
  if (!model.holds(fit, ratios.radiusRatio))
    return RangeAlertOutcome(model, ratios);

  // A Kt of 1000 or more (only the force fit reaches it, at fillets far
  // sharper than any chart covers) is not a result: its alert comes before
  // anything is shown.
  const double kt = model.evaluate(fit, ratios.radiusRatio);
  if (KtAtOrAboveLimit(kt))
    return AlertOutcome(model, KtLimitAlert(), ratios, RatioField::kRadiusRatio);

  CalculateOutcome outcome{};
  outcome.kind = OutcomeKind::Result;
  outcome.alert = AlertTexts{"", "", ""};
  outcome.ratios = ratios;
  outcome.kt = kt;
  outcome.label = FormatKtLabel(outcome.kt);
  outcome.model = &model;
  outcome.fit = fit;
  outcome.belowChartsSmallestFillet = BelowChartsSmallestFillet(model, ratios);
  // The force fit's terms are its a, b and c.
  if (&model == &ForceModel())
    outcome.coefficients = KtCoefficients{fit.terms[0], fit.terms[1], fit.terms[2]};
  return outcome;
}

CalculateOutcome EvaluateRatioTexts(std::string_view radiusRatioText,
                                    std::string_view diameterRatioText)
{
  return EvaluateRatioTexts(ForceModel(), radiusRatioText, diameterRatioText);
}
