// The smallest fillet or groove radius for a target Kf: Kf as a function of
// r/d for one model, D/d, d and Sut, the r/d interval it is searched in, and
// the search and rounding of TargetSearch applied to them; then the texts of
// the answer (the r/d for the main window's field) and of the alert when no
// r/d of the interval reaches the target. Checking the typed target and
// showing the answer are left to the shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/AlertTexts.h"
#include "model/NotchModel.h"
#include "model/NotchSensitivity.h"
#include "model/TargetSearch.h"

struct KfDesignInput {
  const NotchModel* model;
  double diameterRatio;     // D/d, inside the model's D/d range
  double diameter;          // d, in the unit system's length
  double ultimateStrength;  // Sut, inside the range of the load's fit
  UnitSystem units;
};

// The model's r/d interval for this D/d. Where it starts at the shared
// range's open end (the axial-force fit, which has no t/r range), it starts
// instead at the larger of (D/d - 1)/40, where t/r = 20 and the fit starts to
// extrapolate past the charts it was made from, and 1e-4.
SearchInterval KfSearchInterval(const NotchModel& model, double diameterRatio);

// Kf(r/d) = 1 + q(r = (r/d) d, Sut) (Kt(r/d, D/d) - 1), exactly as the
// notch-factor window computes it; NaN where the model's fit does not hold.
std::function<double(double)> KfOfRadiusRatio(const KfDesignInput& input);

struct KfDesign {
  SearchInterval interval;
  TargetSearchResult search;
  RoundedArgument rounded;  // for kFound and kMetEverywhere
};

KfDesign DesignForKf(const KfDesignInput& input, double targetKf);

// The r/d for the main window's field: four decimals without trailing zeros
// ("0.0869", "0.1"), or the interval's end as its shortest exact text.
std::string DesignedRatioText(const RoundedArgument& rounded);

// The information alert for an unreachable target: title "Kf not
// reachable", a message with %1 the target, %2 Kf at the interval's end
// (both with two decimals, as Kf is shown) and %3 that end's r/d.
AlertTexts KfNotReachableAlert();
std::vector<std::string> KfNotReachableValues(double targetKf, const KfDesign& design);
