// The platform-free half of the Calculate command: turns the two entry texts
// into either the alert naming the first ratio that is not a number or lies
// outside the chosen notch model's validity range, or the result label with
// what the curve plot needs. Showing the alert, setting the label and
// plotting are left to the view.
#pragma once

#include "model/AlertTexts.h"
#include "model/ChartExtrapolation.h"
#include "model/ForceFit.h"
#include "model/RatioPair.h"
#include "model/NotchModel.h"

#include <string>
#include <string_view>
#include <vector>

enum class OutcomeKind { Alert, Result };

// The entry an alert is about, to be corrected there: the r/d alerts' and
// the fit-range alert's (it names the r/d interval) is r/d, the D/d alerts'
// D/d.
enum class RatioField { kNone, kRadiusRatio, kDiameterRatio };

struct CalculateOutcome {
  OutcomeKind kind;
  AlertTexts alert;                      // for Alert
  std::vector<std::string> alertValues;  // for Alert: %1, %2, ... of its message, if any
  RatioField faultyField;                // for Alert; kNone for Result
  std::string label;                     // for Result: "Kt : 1.69"
  RatioPair ratios;                      // as converted, for both kinds; NaN for a non-number
  KtCoefficients coefficients;           // for Result under ForceModel: the fit's a, b, c
  double kt;                             // for Result
  const NotchModel* model;               // the model the command ran under
  PreparedFit fit;                       // for Result: the model's fit for D/d
  // For Result: t/r > 20 at a shoulder (ChartExtrapolation), shown but marked.
  bool belowChartsSmallestFillet = false;
};

// Checks in this order, the first failure giving its alert: r/d is wholly a
// number, 0 < r/d <= 0.3, D/d is wholly a number, D/d in the model's range
// (1.01 <= D/d <= 3 under axial force and bending), then the model's own
// range, whose alert names the r/d interval in which the fit holds for this
// D/d, and last the Kt limit: a Kt of 1000 or more (KtLimit) gives the "r/d
// too small" alert. A number that converts to NaN fails its range. No side
// effects.
CalculateOutcome EvaluateRatioTexts(const NotchModel& model, std::string_view radiusRatioText,
                                    std::string_view diameterRatioText);

// The same under the axial-force model.
CalculateOutcome EvaluateRatioTexts(std::string_view radiusRatioText,
                                    std::string_view diameterRatioText);
