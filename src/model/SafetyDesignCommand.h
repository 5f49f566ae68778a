// The platform-free half of the safety-factor form's "Smallest r" and
// "Smallest d": takes the typed target n, the form as Calculate! reads it,
// the chosen criterion and the main window's model and last result, and
// gives the alert of the first check that fails, the alert of a target
// nothing in the interval reaches, or the design's texts: r/d and D/d for
// the main window's fields, or d for this form's own. Sending them and
// showing the alert are left to the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SafetyFactorCommand.h"
#include "model/SafetyTarget.h"

// Which button was pressed.
enum class SafetyDesignGoal { kSmallestRadius, kSmallestDiameter };

enum class SafetyDesignKind {
  kAlert,         // a check failed: alert, alertValues, faultyField
  kNotReachable,  // every check passed, but the target lies out of reach
  kDesigned,      // the texts of the goal hold the answer
};

struct SafetyDesignOutcome {
  SafetyDesignKind kind;
  SafetyField faultyField;               // for kAlert; kNone otherwise
  NotchAlertType alertType;              // for kAlert and kNotReachable
  AlertTexts alert;                      // for kAlert and kNotReachable
  std::vector<std::string> alertValues;  // %1, %2, ... of the alert's message
  double target;                         // as read, for kNotReachable and kDesigned
  SafetyDesign design;                   // for kNotReachable and kDesigned
  std::string radiusRatioText;           // kSmallestRadius: "0.1082"
  std::string diameterRatioText;         // kSmallestRadius: the result's D/d, "1.2"
  std::string diameterText;              // kSmallestDiameter: "30.68"
};

// Checks in this order, the first failure giving its alert: a main result
// exists ("No Kt yet"), the target is a plain decimal (ParseDecimal, the
// fields' rule) and greater than 0, then the form exactly as Calculate!
// checks it (EvaluateSafetyFactorForm). Then the search: for r/d at the
// form's d (DesignRadiusForSafety), for d at the result's r/d and D/d
// (DesignDiameterForSafety). mainModel is the model the main window
// calculated the notch under. No side effects.
SafetyDesignOutcome EvaluateSafetyDesign(SafetyDesignGoal goal, std::string_view targetText,
                                         const SafetyFactorForm& form, Criterion criterion,
                                         const NotchModel* mainModel,
                                         const std::optional<NotchSection>& notch);
