#include "model/GrooveForceModel.h"

#include "model/GroovePolynomial.h"
#include "model/TextKey.h"

namespace {

// The shared ranges 0 < r/d <= 0.30 and 1.01 <= D/d <= 3, then the fit's
// range of h/r, whose alert names the groove as well as the load.
constexpr NotchModel kGrooveForceModel = {
    .identity = "groove-force",
    .geometry = Geometry::kUGroove,
    .load = LoadCase::kAxialForce,
    .menuCommand = 'mmgf',
    .menuLabel = TextKey("Grooved Sect. - Force"),
    .loadName = TextKey("U-groove under axial force"),
    .source = TextKey("Pilkey's polynomial for a U-shaped groove"),
    .nominalStress = "4P/(\u03c0d\u00b2)",
    .ktAxis = kUGrooveKtAxis,
    .sketchOutline = SketchOutline::kUGroove,
    .fileNameWords = "groove-axial",
    .diameterRange = {1.01, 3.0},
    .hasStepRatioRange = true,
    .stepRatioRange = kPilkeyGrooveForce.stepRatioRange,
    .rangePlace = "with a groove under axial force",
    .prepare = PreparePilkey,
    .evaluate = PilkeyEvaluate<kPilkeyGrooveForce>,
    .holds = PilkeyHoldsFor<kPilkeyGrooveForce>,
    .radiusInterval = PilkeyRadiusIntervalFor<kPilkeyGrooveForce>,
    .stepRatioName = "h/r",
    .geometryNote = kGrooveNote,
    .notchName = TextKey("U-groove under axial force"),
};

}  // namespace

const NotchModel& GrooveForceModel()
{
  return kGrooveForceModel;
}
