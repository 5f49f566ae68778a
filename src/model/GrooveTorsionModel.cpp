#include "model/GrooveTorsionModel.h"

#include "model/GroovePolynomial.h"
#include "model/TextKey.h"

namespace {

// The shared ranges 0 < r/d <= 0.30 and 1.01 <= D/d <= 3, then the fit's
// range of h/r, whose alert names the groove as well as the load.
constexpr NotchModel kGrooveTorsionModel = {
    Geometry::kUGroove,
    LoadCase::kTorsion,
    'mmgt',
    TextKey("Grooved Sect. - Torsion"),
    TextKey("U-groove in torsion"),
    TextKey("Pilkey's polynomial for a U-shaped groove"),
    TextKey("Kt is the shear-stress factor (Kts)."),
    "16T/(\u03c0d\u00b3)",
    kUGrooveKtAxis,
    {1.01, 3.0},
    {TextKey("D/d out of range"),
     TextKey("The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)"),
     TextKey("Ok")},
    true,
    kPilkeyGrooveTorsion.stepRatioRange,
    {TextKey("r/d out of range"),
     TextKey("For D/d %1 with a groove under torsion the fit holds\n"
             "for %2 <= r/d <= %3"),
     TextKey("Ok")},
    PreparePilkey,
    PilkeyEvaluate<kPilkeyGrooveTorsion>,
    PilkeyHoldsFor<kPilkeyGrooveTorsion>,
    PilkeyRadiusIntervalFor<kPilkeyGrooveTorsion>,
    "h/r",
    kGrooveNote,
    TextKey("U-groove in torsion"),
};

}  // namespace

const NotchModel& GrooveTorsionModel()
{
  return kGrooveTorsionModel;
}
