#include "model/BendingModel.h"

#include "model/TextKey.h"

namespace {

// W. D. Pilkey, D. F. Pilkey: Peterson's Stress Concentration Factors,
// 3rd ed., Wiley 2008, Chart 3.10 (stepped bar of circular cross section
// with a shoulder fillet, bending), the polynomial printed with the chart.
// Checked value by value against two copies: amesweb.info, "Stepped Shaft
// with Shoulder Fillet" (SteppedShaftWithShoulderFillet.aspx), and the R
// function stress.concentration.factor by R. Smith (2022), which agrees
// except for the sign of the root term of C2 in the upper set (-0.968
// there). +0.968 is right: with it the two sets meet at t/r = 2 (Kt 1.956
// and 1.959 at D/d 1.2), with -0.968 the upper set drops to 1.502 there.
constexpr PilkeyPolynomial kPilkeyBending = {
    {0.1, 20.0},
    2,
    {{
        {2.0,
         {{{0.947, 1.206, -0.131},
           {0.022, -3.405, 0.915},
           {0.869, 1.777, -0.555},
           {-0.810, 0.422, -0.260}}}},
        {20.0,
         {{{1.232, 0.832, -0.008},
           {-3.813, 0.968, -0.260},
           {7.423, -4.868, 0.869},
           {-3.839, 3.070, -0.600}}}},
    }},
};

constexpr NotchModel kBendingModel = {
    .identity = "shoulder-bending",
    .geometry = Geometry::kShoulderFillet,
    .load = LoadCase::kBending,
    .menuCommand = 'mmcb',
    .menuLabel = TextKey("Circular Sect. - Bending"),
    .loadName = TextKey("bending"),
    .source = TextKey("Pilkey's polynomial for Peterson's Chart 3.10"),
    .nominalStress = "32M/(\u03c0d\u00b3)",
    .ktAxis = kShoulderFilletKtAxis,
    .sketchOutline = SketchOutline::kShoulderFillet,
    .fileNameWords = "shoulder-bending",
    .diameterRange = {1.01, 3.0},
    .hasStepRatioRange = true,
    .stepRatioRange = kPilkeyBending.stepRatioRange,
    .rangePlace = "at a shoulder under bending",
    .prepare = PreparePilkey,
    .evaluate = PilkeyEvaluate<kPilkeyBending>,
    .holds = PilkeyHoldsFor<kPilkeyBending>,
    .radiusInterval = PilkeyRadiusIntervalFor<kPilkeyBending>,
    .stepRatioName = "t/r",
    .geometryNote = TextKey("t = (D - d)/2 is the height of the shoulder."),
    .notchName = TextKey("shoulder fillet in bending"),
};

}  // namespace

const NotchModel& BendingModel()
{
  return kBendingModel;
}

const PilkeyPolynomial& PilkeyBendingPolynomial()
{
  return kPilkeyBending;
}
