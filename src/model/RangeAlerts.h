// The alerts of a model's own ranges, built from the model's data by one
// template per kind of range: its D/d range, and its fit's range, whose
// message names the r/d interval in which the fit holds. The English text
// built is the key of the text lookup, as a literal's would be; the catalog
// checker builds the same keys from the model list. Showing them is the
// shell's.
#pragma once

#include <string>

#include "model/AlertTexts.h"
#include "model/NotchModel.h"

// "1.01 <= D/d <= 3".
std::string RangeText(const RatioInterval& interval, const char* ratioName);

// "D/d out of range": "The value of D/d entered is out of validity range", a
// line feed, "( 1.01 <= D/d <= 3)".
AlertTexts DiameterRangeAlert(const NotchModel& model);

// "r/d out of range": "For D/d %1 at a shoulder under bending the fit holds",
// a line feed, "for %2 <= r/d <= %3", with the model's rangePlace; %1 is
// D/d, %2 and %3 the ends of the r/d interval. Only for a model with a fit
// range (hasStepRatioRange).
AlertTexts FitRangeAlert(const NotchModel& model);
