#include "model/GrooveBendingModel.h"

#include "model/GroovePolynomial.h"
#include "model/TextKey.h"

namespace {

// The shared ranges 0 < r/d <= 0.30 and 1.01 <= D/d <= 3, then the fit's
// range of h/r, whose alert names the groove as well as the load.
constexpr NotchModel kGrooveBendingModel = {
    .identity = "groove-bending",
    .geometry = Geometry::kUGroove,
    .load = LoadCase::kBending,
    .menuCommand = 'mmgb',
    .menuLabel = TextKey("Grooved Sect. - Bending"),
    .loadName = TextKey("U-groove in bending"),
    .source = TextKey("Pilkey's polynomial for a U-shaped groove"),
    .nominalStress = "32M/(\u03c0d\u00b3)",
    .ktAxis = kUGrooveKtAxis,
    .sketchOutline = SketchOutline::kUGroove,
    .fileNameWords = "groove-bending",
    .diameterRange = {1.01, 3.0},
    .hasStepRatioRange = true,
    .stepRatioRange = kPilkeyGrooveBending.stepRatioRange,
    .rangePlace = "with a groove under bending",
    .prepare = PreparePilkey,
    .evaluate = PilkeyEvaluate<kPilkeyGrooveBending>,
    .holds = PilkeyHoldsFor<kPilkeyGrooveBending>,
    .radiusInterval = PilkeyRadiusIntervalFor<kPilkeyGrooveBending>,
    .stepRatioName = "h/r",
    .geometryNote = kGrooveNote,
    .notchName = TextKey("U-groove in bending"),
};

}  // namespace

const NotchModel& GrooveBendingModel()
{
  return kGrooveBendingModel;
}
