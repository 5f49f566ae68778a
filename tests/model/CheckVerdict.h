// What the Calculate command made of a pair of texts, as the range tables of
// the shoulder's and the groove's models write it: a result, or which of the
// model's alerts (the shared r/d range, its D/d range, its fit's range).
#pragma once

#include "model/CalculateCommand.h"
#include "model/RangeAlerts.h"

enum class Verdict { kResult, kRadiusAlert, kDiameterAlert, kRangeAlert };

inline Verdict VerdictOf(const NotchModel& model, const CalculateOutcome& outcome)
{
  if (outcome.kind == OutcomeKind::Result)
    return Verdict::kResult;
  if (outcome.alert.message == DiameterRangeAlert(model).message)
    return Verdict::kDiameterAlert;
  if (model.hasStepRatioRange && outcome.alert.message == FitRangeAlert(model).message)
    return Verdict::kRangeAlert;
  return Verdict::kRadiusAlert;
}
