/*
 * Finds the smallest r/d or d at which a shaft section reaches a target n. Each design pairs an
 * interval with a function of one variable that reruns the full calculation per trial, and Design
 * passes both to the search and then to the rounding. A trial where a needed fit does not hold
 * gives NaN, which the search counts as missing the target. The alert functions supply a text and,
 * separately, its values in placeholder order.
 */
#include "model/SafetyTarget.h"

#include <algorithm>
#include <cmath>

#include "model/KfTarget.h"
#include "model/NotchFactorLines.h"
#include "model/RatioText.h"
#include "model/SafetyUnits.h"
#include "model/TextKey.h"

namespace {

bool NeedsBending(const SectionLoads& loads)
{
  return loads.alternatingMoment != 0 || loads.meanMoment != 0;
}

bool NeedsTorsion(const SectionLoads& loads)
{
  return loads.alternatingTorque != 0 || loads.meanTorque != 0;
}

// Whether every fit the loads need holds at this section; the main model's
// own check is the interval's business.
bool LoadFitsHold(const NotchSection& section, const SectionLoads& loads)
{
  // GeometryModel can return null. Testing the load first means a model is dereferenced only when
  // its load is present, and the geometry must then have one.
  if (NeedsBending(loads) &&
      !FitHolds(*GeometryModel(section.geometry, LoadCase::kBending), section))
    return false;
  if (NeedsTorsion(loads) &&
      !FitHolds(*GeometryModel(section.geometry, LoadCase::kTorsion), section))
    return false;
  return true;
}

void CutTo(SearchInterval& interval, const NotchModel& model, double diameterRatio)
{
  // Intersects the two ranges: 0.02 to 0.3 cut to 0.05 to 0.4 leaves 0.05 to 0.3. Ranges that do
  // not overlap leave lowest above highest, which the search reports as an empty interval.
  const SearchInterval own = KfSearchInterval(model, diameterRatio);
  interval.lowest = std::max(interval.lowest, own.lowest);
  interval.highest = std::min(interval.highest, own.highest);
}

SafetyDesign Design(const std::function<double(double)>& n, SearchInterval interval,
                    double targetN, int decimals)
{
  SafetyDesign design{};
  design.interval = interval;
  design.search = SearchSmallestMeeting(n, interval, targetN, TargetSide::kAtLeast);
  // Only these two outcomes carry an argument to round. Otherwise rounded keeps its zeros, so
  // callers have to look at reach before reading it.
  if (design.search.reach == TargetReach::kFound ||
      design.search.reach == TargetReach::kMetEverywhere) {
    design.rounded = RoundUpMeeting(n, interval, targetN, TargetSide::kAtLeast,
                                    design.search.argument, decimals);
  }
  return design;
}

}  // namespace

double GoverningSafetyFactor(const SafetyFactors& factors, Criterion criterion)
{
  // With a criterion factor of 1.88 and a yield factor of 5.67 this gives 1.88. The order of the
  // arguments matters for NaN: std::min returns the first when the comparison fails, so a NaN
  // criterion factor is passed on.
  return std::min(FactorOf(factors, criterion), factors.yield);
}

SearchInterval SafetyRadiusInterval(const SafetyDesignInput& input)
{
  const double diameterRatio = input.notch.diameterRatio;
  // The main model's interval applies whatever the loads are, so mainModel must not be null.
  SearchInterval interval = KfSearchInterval(*input.mainModel, diameterRatio);
  if (NeedsBending(input.inputs.loads))
    CutTo(interval, *GeometryModel(input.notch.geometry, LoadCase::kBending), diameterRatio);
  if (NeedsTorsion(input.inputs.loads))
    CutTo(interval, *GeometryModel(input.notch.geometry, LoadCase::kTorsion), diameterRatio);
  return interval;
}

std::function<double(double)> SafetyFactorOfRadiusRatio(const SafetyDesignInput& input)
{
  // Captures the input by copy, so the returned function can outlive the caller's object.
  return [input](double radiusRatio) {
    NotchSection section = input.notch;
    section.radiusRatio = radiusRatio;
    // The fits are checked before computing because ComputeSafetyFactorValues replaces a missing
    // factor by 1, which would give a plausible n instead of NaN. The negated comparison also
    // turns away a NaN ratio.
    if (!(radiusRatio > 0) || !LoadFitsHold(section, input.inputs.loads))
      return std::nan("");
    const SafetyFactorValues values = ComputeSafetyFactorValues(section, input.inputs);
    return GoverningSafetyFactor(values.factors, input.criterion);
  };
}

SearchInterval SafetyDiameterInterval(UnitSystem units)
{
  const PrintedRange& range = SafetyUnitsOf(units).diameterRange;
  return {range.lowest, range.highest};
}

std::function<double(double)> SafetyFactorOfDiameter(const SafetyDesignInput& input)
{
  // The fits depend on r/d and D/d, which stay fixed while d varies, so one check serves each
  // trial diameter.
  const bool holds = LoadFitsHold(input.notch, input.inputs.loads);
  return [input, holds](double diameter) {
    if (!holds)
      return std::nan("");
    SafetyInputs inputs = input.inputs;
    inputs.diameter = diameter;
    const SafetyFactorValues values = ComputeSafetyFactorValues(input.notch, inputs);
    return GoverningSafetyFactor(values.factors, input.criterion);
  };
}

int DiameterDecimals(UnitSystem units)
{
  return units == UnitSystem::kInchKpsi ? 3 : 2;
}

SafetyDesign DesignRadiusForSafety(const SafetyDesignInput& input, double targetN)
{
  // Four decimals round r/d up in steps of 0.0001: 0.05231 becomes 0.0524, or a later step if n
  // misses the target there.
  return Design(SafetyFactorOfRadiusRatio(input), SafetyRadiusInterval(input), targetN, 4);
}

SafetyDesign DesignDiameterForSafety(const SafetyDesignInput& input, double targetN)
{
  const UnitSystem units = input.inputs.units;
  return Design(SafetyFactorOfDiameter(input), SafetyDiameterInterval(units), targetN,
                DiameterDecimals(units));
}

AlertTexts SafetyRadiusNotReachableAlert()
{
  return {
      TextKey("n not reachable"),
      TextKey("n stays below %1 up to the end of the fit's range\n"
              "(%2 at r/d %3)."),
      TextKey("Ok"),
  };
}

std::vector<std::string> SafetyRadiusNotReachableValues(double targetN, const SafetyDesign& design)
{
  // valueAtEnd is n at interval.highest, so the second and third values describe the same point.
  // After an empty interval it is just the initial 0.
  return {FactorText(targetN), FactorText(design.search.valueAtEnd),
          UpperBoundText(design.interval.highest)};
}

AlertTexts SafetyDiameterNotReachableAlert()
{
  return {
      TextKey("n not reachable"),
      TextKey("n stays below %1 up to the end of the size factor's range\n"
              "(%2 at d %3 %4)."),
      TextKey("Ok"),
  };
}

std::vector<std::string> SafetyDiameterNotReachableValues(double targetN,
                                                          const SafetyDesign& design,
                                                          UnitSystem units)
{
  const SafetyUnits& texts = SafetyUnitsOf(units);
  // Takes the end from its printed text, so the alert shows "254" without formatting the double.
  return {FactorText(targetN), FactorText(design.search.valueAtEnd),
          texts.diameterRange.highestText, texts.lengthUnit};
}
