/*
 * Picks the notch model for a geometry and load, tests whether its fit covers the section, and
 * derives Kt, q and Kf from it. A missing model, a ratio outside the fit and a Sut outside the
 * range of Neuber's constant are reported alike, by holds being false with NaN factors. Callers
 * have to test holds before using the numbers.
 */
#include "model/SectionFactors.h"

#include "model/NotchModels.h"

#include <limits>

const NotchModel* GeometryModel(Geometry geometry, LoadCase load)
{
  for (const NotchModel* model : NotchModels()) {
    if (model->geometry == geometry && model->load == load)
      return model;
  }
  return nullptr;
}

bool FitHolds(const NotchModel& model, const NotchSection& section)
{
  // Negating the range test makes a NaN D/d fail, and prepare runs only for a D/d within the
  // range.
  if (!(section.diameterRatio >= model.diameterRange.lowest &&
        section.diameterRatio <= model.diameterRange.highest))
    return false;
  return model.holds(model.prepare(section.diameterRatio), section.radiusRatio);
}

NotchFactors SectionNotchFactors(const NotchSection& section, LoadCase load, double diameter,
                                 double ultimateStrength, UnitSystem units)
{
  const double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  const NotchFactors none{false, kNotANumber, kNotANumber, kNotANumber};
  const NotchModel* model = GeometryModel(section.geometry, load);
  // The null test has to come first, as FitHolds takes a reference.
  if (model == nullptr || !FitHolds(*model, section))
    return none;
  const NotchLoad notchLoad = load == LoadCase::kTorsion ? NotchLoad::kTorsion
                                                         : NotchLoad::kBendingOrAxial;
  const NeuberConstantFit& fit = NeuberConstantFitFor(notchLoad, units);
  // The fit was chosen by unit system, so Sut has to be in that same system's unit.
  if (!(ultimateStrength >= fit.range.lowest && ultimateStrength <= fit.range.highest))
    return none;

  NotchFactors factors{};
  factors.holds = true;
  // Kt follows from the ratios alone; size enters through q, whose radius is r/d times d, 0.1 * 30
  // = 3 mm. Scaling d at fixed ratios can therefore change Kf but not Kt.
  factors.kt = model->evaluate(model->prepare(section.diameterRatio), section.radiusRatio);
  // Shigley 9th ed., Eqs. (6-32) to (6-35), as the notch-factor window has them.
  factors.notchSensitivity =
      NotchSensitivity(NeuberConstantRoot(fit, ultimateStrength), section.radiusRatio * diameter);
  factors.kf = FatigueNotchFactor(factors.notchSensitivity, factors.kt);
  return factors;
}
