#include "model/ForceModel.h"

#include "model/ForceFit.h"
#include "model/TextKey.h"

namespace {

PreparedFit Prepare(double diameterRatio)
{
  const KtCoefficients coefficients = ComputeKtCoefficients(diameterRatio);
  return PreparedFit{diameterRatio, {coefficients.a, coefficients.b, coefficients.c}};
}

double Evaluate(const PreparedFit& fit, double radiusRatio)
{
  return EvaluateKt(KtCoefficients{fit.terms[0], fit.terms[1], fit.terms[2]}, radiusRatio);
}

// The fit covers the whole shared range.
bool Holds(const PreparedFit&, double)
{
  return true;
}

RatioInterval RadiusInterval(double)
{
  return RatioInterval{0.0, kMaxRadiusRatio};
}

constexpr NotchModel kForceModel = {
    .identity = "shoulder-force",
    .geometry = Geometry::kShoulderFillet,
    .load = LoadCase::kAxialForce,
    .menuCommand = 'mmcf',
    .menuLabel = TextKey("Circular Sect. - Force"),
    .loadName = TextKey("axial force"),
    .source = TextKey("Tarvex's own curve fit"),
    // Where the fit departs from the published trend, as docs/accuracy.md
    // sets out with the figures of the force model itself.
    .factorNote = TextKey("Departs from the published trend: on small\n"
                          "steps Kt rises with a larger fillet (D/d\n"
                          "1.01: 1.18 at r/d 0.1, 1.30 at 0.3; D/d 1.05:\n"
                          "1.34 at 0.2, 1.47 at 0.3); it jumps by 1.6 %\n"
                          "at its change of form at D/d 1.05; below the\n"
                          "published charts' smallest fillets it\n"
                          "extrapolates."),
    .nominalStress = "4P/(\u03c0d\u00b2)",
    .ktAxis = kShoulderFilletKtAxis,
    .sketchOutline = SketchOutline::kShoulderFillet,
    .fileNameWords = "shoulder-axial",
    .diameterRange = {1.01, 3.0},
    .prepare = Prepare,
    .evaluate = Evaluate,
    .holds = Holds,
    .radiusInterval = RadiusInterval,
    .stepRatioName = "t/r",
    .geometryNote = TextKey("t = (D - d)/2 is the height of the shoulder."),
    .notchName = TextKey("shoulder fillet under axial force"),
};

}  // namespace

const NotchModel& ForceModel()
{
  return kForceModel;
}
