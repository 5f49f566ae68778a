#include "model/TorsionModel.h"

#include "model/TextKey.h"

namespace {

// W. D. Pilkey, D. F. Pilkey: Peterson's Stress Concentration Factors,
// 3rd ed., Wiley 2008, Chart 3.12 (stepped bar of circular cross section
// with a shoulder fillet, torsion), the polynomial printed with the chart:
// one set for 0.25 <= t/r <= 4, fitted to data for D/d from 1.09 to 2.
// Checked value by value against amesweb.info, "Stepped Shaft with Shoulder
// Fillet" (SteppedShaftWithShoulderFillet.aspx), and the R function
// stress.concentration.factor by R. Smith (2022); both agree with this table.
constexpr PilkeyPolynomial kPilkeyTorsion = {
    {0.25, 4.0},
    1,
    {{
        {4.0,
         {{{0.905, 0.783, -0.075},
           {-0.437, -1.969, 0.553},
           {1.557, 1.073, -0.578},
           {-1.061, 0.171, 0.086}}}},
        {4.0, {}},
    }},
};

constexpr NotchModel kTorsionModel = {
    .identity = "shoulder-torsion",
    .geometry = Geometry::kShoulderFillet,
    .load = LoadCase::kTorsion,
    .menuCommand = 'mmct',
    .menuLabel = TextKey("Circular Sect. - Torsion"),
    .loadName = TextKey("torsion"),
    .source = TextKey("Pilkey's polynomial for Peterson's Chart 3.12"),
    .factorNote = TextKey("Kt is the shear-stress factor (Kts)."),
    .nominalStress = "16T/(\u03c0d\u00b3)",
    .ktAxis = kShoulderFilletKtAxis,
    .sketchOutline = SketchOutline::kShoulderFillet,
    .fileNameWords = "shoulder-torsion",
    .diameterRange = {1.09, 2.0},
    .hasStepRatioRange = true,
    .stepRatioRange = kPilkeyTorsion.stepRatioRange,
    .rangePlace = "at a shoulder under torsion",
    .prepare = PreparePilkey,
    .evaluate = PilkeyEvaluate<kPilkeyTorsion>,
    .holds = PilkeyHoldsFor<kPilkeyTorsion>,
    .radiusInterval = PilkeyRadiusIntervalFor<kPilkeyTorsion>,
    .stepRatioName = "t/r",
    .geometryNote = TextKey("t = (D - d)/2 is the height of the shoulder."),
    .notchName = TextKey("shoulder fillet in torsion"),
};

}  // namespace

const NotchModel& TorsionModel()
{
  return kTorsionModel;
}

const PilkeyPolynomial& PilkeyTorsionPolynomial()
{
  return kPilkeyTorsion;
}
