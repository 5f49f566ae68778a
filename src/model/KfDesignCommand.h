// The platform-free half of the notch-factor form's "Smallest r": takes the
// texts typed for the target Kf, d and Sut, the unit system and the main
// window's last result, and gives the alert of the first check that fails,
// the alert of a target no r/d reaches, or the designed r/d and D/d as the
// texts for the main window's fields. Sending them and showing the alert
// are left to the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/KfTarget.h"
#include "model/NotchFactorCommand.h"
#include "model/TextKey.h"

enum class KfDesignKind {
  kAlert,         // a check failed: alert, alertValues, faultyField
  kNotReachable,  // every check passed but no r/d of the interval meets the target
  kDesigned,      // radiusRatioText and diameterRatioText hold the answer
};

struct KfDesignOutcome {
  KfDesignKind kind;
  NotchField faultyField;                // for kAlert; kNone otherwise
  NotchAlertType alertType;              // for kAlert and kNotReachable
  AlertTexts alert;                      // for kAlert and kNotReachable
  std::vector<std::string> alertValues;  // %1, %2, ... of the alert's message
  double target;                         // the target as read, for kNotReachable and kDesigned
  KfDesign design;                       // for kNotReachable and kDesigned
  std::string radiusRatioText;           // for kDesigned: "0.0869"
  std::string diameterRatioText;         // for kDesigned: the result's D/d, "1.2"
};

// Checks in this order, the first failure giving its alert: a main result
// exists ("No Kt yet"), the target is a plain decimal (ParseDecimal, the
// rule of d and Sut) and at least 1 (Kf never falls below 1), then d and
// Sut exactly as the form's Calculate! checks them. Then the search
// (DesignForKf) under model at the result's D/d. No side effects.
KfDesignOutcome EvaluateKfDesignTexts(const NotchModel& model, std::string_view targetText,
                                      std::string_view diameterText,
                                      std::string_view strengthText, UnitSystem units,
                                      const std::optional<KtResult>& mainResult);

// The end of the copied line after a design, "; smallest r for Kf <= %1"
// with the target as Kf is shown (two decimals); its key in the lookup.
inline constexpr const char* kKfDesignSuffixTemplate = TextKey("; smallest r for Kf <= %1");
