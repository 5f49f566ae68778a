#include "model/EnduranceLimit.h"

namespace {

// Shigley 9th ed., Eq. (6-8): Se' = 0.5 Sut for Sut <= 200 kpsi (1400 MPa),
// 100 kpsi (700 MPa) above. Checked against the MAE 343 fatigue formula
// sheet (studylib.net), which gives the same kpsi branches and rounds the SI
// ones to 1380 and 690 MPa; Tarvex keeps the book's 1400 and 700.
struct SpecimenLimit {
  double breakStrength;
  double highLimit;
};

constexpr SpecimenLimit kMegapascal = {1400.0, 700.0};
constexpr SpecimenLimit kKpsi = {200.0, 100.0};

}  // namespace

double SpecimenEnduranceLimit(double ultimateStrength, UnitSystem units)
{
  const SpecimenLimit& limit = units == UnitSystem::kInchKpsi ? kKpsi : kMegapascal;
  return ultimateStrength <= limit.breakStrength ? 0.5 * ultimateStrength : limit.highLimit;
}

double EnduranceLimit(const MarinFactors& factors, double specimenEnduranceLimit)
{
  // Shigley 9th ed., Eq. (6-18), without the miscellaneous factor kf.
  return factors.surface * factors.size * factors.load * factors.temperature *
         factors.reliability * specimenEnduranceLimit;
}
