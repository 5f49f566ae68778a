#include "model/GrooveTorsionModel.h"

#include "model/GroovePolynomial.h"
#include "model/TextKey.h"

namespace {

// The shared ranges 0 < r/d <= 0.30 and 1.01 <= D/d <= 3, then the fit's
// range of h/r, whose alert names the groove as well as the load.
constexpr NotchModel kGrooveTorsionModel = {
    .identity = "groove-torsion",
    .geometry = Geometry::kUGroove,
    .load = LoadCase::kTorsion,
    .menuCommand = 'mmgt',
    .menuLabel = TextKey("Grooved Sect. - Torsion"),
    .loadName = TextKey("U-groove in torsion"),
    .source = TextKey("Pilkey's polynomial for a U-shaped groove"),
    .factorNote = TextKey("Kt is the shear-stress factor (Kts)."),
    .nominalStress = "16T/(\u03c0d\u00b3)",
    .ktAxis = kUGrooveKtAxis,
    .sketchOutline = SketchOutline::kUGroove,
    .fileNameWords = "groove-torsion",
    .diameterRange = {1.01, 3.0},
    .hasStepRatioRange = true,
    .stepRatioRange = kPilkeyGrooveTorsion.stepRatioRange,
    .rangePlace = "with a groove under torsion",
    .prepare = PreparePilkey,
    .evaluate = PilkeyEvaluate<kPilkeyGrooveTorsion>,
    .holds = PilkeyHoldsFor<kPilkeyGrooveTorsion>,
    .radiusInterval = PilkeyRadiusIntervalFor<kPilkeyGrooveTorsion>,
    .stepRatioName = "h/r",
    .geometryNote = kGrooveNote,
    .notchName = TextKey("U-groove in torsion"),
};

}  // namespace

const NotchModel& GrooveTorsionModel()
{
  return kGrooveTorsionModel;
}
