#include "model/GrooveForceModel.h"

#include "model/GroovePolynomial.h"
#include "model/TextKey.h"

namespace {

// The shared ranges 0 < r/d <= 0.30 and 1.01 <= D/d <= 3, then the fit's
// range of h/r, whose alert names the groove as well as the load.
constexpr NotchModel kGrooveForceModel = {
    Geometry::kUGroove,
    LoadCase::kAxialForce,
    'mmgf',
    TextKey("Grooved Sect. - Force"),
    TextKey("U-groove under axial force"),
    TextKey("Pilkey's polynomial for a U-shaped groove"),
    nullptr,
    "4P/(\u03c0d\u00b2)",
    kUGrooveKtAxis,
    {1.01, 3.0},
    {TextKey("D/d out of range"),
     TextKey("The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)"),
     TextKey("Ok")},
    true,
    kPilkeyGrooveForce.stepRatioRange,
    {TextKey("r/d out of range"),
     TextKey("For D/d %1 with a groove under axial force the fit holds\n"
             "for %2 <= r/d <= %3"),
     TextKey("Ok")},
    PreparePilkey,
    PilkeyEvaluate<kPilkeyGrooveForce>,
    PilkeyHoldsFor<kPilkeyGrooveForce>,
    PilkeyRadiusIntervalFor<kPilkeyGrooveForce>,
    "h/r",
    kGrooveNote,
    TextKey("U-groove under axial force"),
};

}  // namespace

const NotchModel& GrooveForceModel()
{
  return kGrooveForceModel;
}
