// The smallest radius or diameter for a target safety factor: n (the smaller
// of the chosen criterion's factor and n yield) as a function of r/d at a
// fixed d, or of d at fixed r/d and D/d, the intervals each is searched in,
// and the search and rounding of TargetSearch applied to them; then the
// texts of the answers and of the alerts when nothing in the interval reaches
// the target. Checking the typed texts and showing the answer are the
// shell's and the design command's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/AlertTexts.h"
#include "model/NotchModel.h"
#include "model/SafetyFactorValues.h"
#include "model/SectionFactors.h"
#include "model/TargetSearch.h"

struct SafetyDesignInput {
  const NotchModel* mainModel;  // the main window's model, whose r/d it must accept
  NotchSection notch;           // the main window's result: geometry, r/d, D/d
  SafetyInputs inputs;          // the form's numbers, past Calculate!'s checks
  Criterion criterion;          // the Criterion menu's choice
};

// The n a design aims at: the chosen criterion's factor, or n yield where
// the section yields first.
double GoverningSafetyFactor(const SafetyFactors& factors, Criterion criterion);

// The r/d interval where the main window accepts the answer and every fit
// the loads need holds: the main model's interval (KfSearchInterval, which
// starts the axial-force fit at t/r = 20), cut to the bending model's with
// Ma or Mm not 0 and to the torsion model's with Ta or Tm not 0, all at the
// section's D/d. May be empty (lowest > highest).
SearchInterval SafetyRadiusInterval(const SafetyDesignInput& input);

// n(r/d) at the form's d; NaN outside every fit the loads need.
std::function<double(double)> SafetyFactorOfRadiusRatio(const SafetyDesignInput& input);

// The size factor's range of d in the unit system (2.79 to 254 mm, 0.11 to
// 10 in), and n(d) at the section's r/d and D/d: the whole step scaled, so
// that r, q, kb and the stresses all follow d.
SearchInterval SafetyDiameterInterval(UnitSystem units);
std::function<double(double)> SafetyFactorOfDiameter(const SafetyDesignInput& input);

// d is rounded up to 0.01 mm or 0.001 in, the places the form's d is read to.
int DiameterDecimals(UnitSystem units);

struct SafetyDesign {
  SearchInterval interval;
  TargetSearchResult search;
  RoundedArgument rounded;  // for kFound and kMetEverywhere
};

SafetyDesign DesignRadiusForSafety(const SafetyDesignInput& input, double targetN);
SafetyDesign DesignDiameterForSafety(const SafetyDesignInput& input, double targetN);

// The information alerts for an unreachable target, titled "n not
// reachable". For r/d: %1 the target, %2 n at the interval's end (both with
// two decimals, as n is shown), %3 that end's r/d. For d: %1 and %2 the same,
// %3 the size factor's end as printed ("254"), %4 the unit ("mm").
AlertTexts SafetyRadiusNotReachableAlert();
std::vector<std::string> SafetyRadiusNotReachableValues(double targetN, const SafetyDesign& design);
AlertTexts SafetyDiameterNotReachableAlert();
std::vector<std::string> SafetyDiameterNotReachableValues(double targetN,
                                                          const SafetyDesign& design,
                                                          UnitSystem units);
