#include "model/KfTarget.h"

#include <algorithm>
#include <cmath>

#include "model/NotchFactorCommand.h"
#include "model/NotchFactorLines.h"
#include "model/RatioText.h"
#include "model/TextKey.h"

namespace {

// t/r = 20 is where the charts behind the axial-force fit end: r/d = t/(20 d)
// = (D/d - 1)/40. Below it the fit only extrapolates, and toward r/d = 0 its
// Kt grows without bound, so a design never goes there.
constexpr double kForceFitHighestStepRatio = 20.0;
constexpr double kSmallestSearchedRatio = 1e-4;

NotchLoad NotchLoadOf(LoadCase load)
{
  return load == LoadCase::kTorsion ? NotchLoad::kTorsion : NotchLoad::kBendingOrAxial;
}

}  // namespace

SearchInterval KfSearchInterval(const NotchModel& model, double diameterRatio)
{
  const RatioInterval valid = model.radiusInterval(diameterRatio);
  SearchInterval interval{valid.lowest, valid.highest};
  if (!(interval.lowest > 0)) {
    interval.lowest = std::max((diameterRatio - 1.0) / (2.0 * kForceFitHighestStepRatio),
                               kSmallestSearchedRatio);
  }
  return interval;
}

std::function<double(double)> KfOfRadiusRatio(const KfDesignInput& input)
{
  const NotchModel* model = input.model;
  const PreparedFit fit = model->prepare(input.diameterRatio);
  const NotchLoad load = NotchLoadOf(model->load);
  return [model, fit, load, input](double radiusRatio) {
    if (!(radiusRatio > 0) || !model->holds(fit, radiusRatio))
      return std::nan("");
    const KtResult kt{radiusRatio, input.diameterRatio, model->evaluate(fit, radiusRatio), load};
    return ComputeNotchFactor(kt, input.diameter, input.ultimateStrength, input.units).kf;
  };
}

KfDesign DesignForKf(const KfDesignInput& input, double targetKf)
{
  KfDesign design{};
  design.interval = KfSearchInterval(*input.model, input.diameterRatio);
  const std::function<double(double)> kf = KfOfRadiusRatio(input);
  design.search =
      SearchSmallestMeeting(kf, design.interval, targetKf, TargetSide::kAtMost);
  if (design.search.reach == TargetReach::kFound ||
      design.search.reach == TargetReach::kMetEverywhere) {
    design.rounded = RoundUpMeeting(kf, design.interval, targetKf, TargetSide::kAtMost,
                                    design.search.argument);
  }
  return design;
}

std::string DesignedRatioText(const RoundedArgument& rounded)
{
  return RoundedArgumentText(rounded);
}

AlertTexts KfNotReachableAlert()
{
  return {
      TextKey("Kf not reachable"),
      TextKey("Kf stays above %1 up to the end of the fit's range\n"
              "(%2 at r/d %3)."),
      TextKey("Ok"),
  };
}

std::vector<std::string> KfNotReachableValues(double targetKf, const KfDesign& design)
{
  return {FactorText(targetKf), FactorText(design.search.valueAtEnd),
          UpperBoundText(design.interval.highest)};
}
