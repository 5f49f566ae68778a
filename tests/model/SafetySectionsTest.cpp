// A table of sections whose safety factors are computed here from the
// formulas written out (Shigley 9th ed.), taking only Kt from the notch's
// bending and torsion models, and compared with the command's values: both
// geometries, both unit systems, every surface and every reliability, with
// and without mean or alternating stress.
#include "model/BendingModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/SafetyFactorCommand.h"
#include "model/TorsionModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Rows are filled by position, so a new or moved member means editing each row of kSections. The
// numbers stay as texts because the command parses them itself, while Compute reads the same texts
// with std::stod.
struct Section {
  const char* name;
  Geometry geometry;
  double radiusRatio;
  double diameterRatio;
  UnitSystem units;
  Surface surface;
  Reliability reliability;
  // The form's texts: d, Sut, Sy, T, Ma, Mm, Ta, Tm.
  const char* texts[8];
};

// The expected side of the comparison, in the units of the row: stresses and Se in MPa or kpsi,
// factors without unit.
struct Written {
  double kf, kfs, se, sa, sm, goodman, gerber, elliptic, soderberg, yield;
};

double Cubic(const double c[4], double s)
{
  return c[0] + c[1] * s + c[2] * s * s + c[3] * s * s * s;
}

// Recomputes a row without calling the command, so that the two sides share only Kt and Kts.
// Changing a formula in the command therefore has to be matched here by hand, from the book and
// not from the command's code.
Written Compute(const Section& row)
{
  const bool us = row.units == UnitSystem::kInchKpsi;
  const double d = std::stod(row.texts[0]), sut = std::stod(row.texts[1]);
  const double sy = std::stod(row.texts[2]), t = std::stod(row.texts[3]);
  const double ma = std::stod(row.texts[4]), mm = std::stod(row.texts[5]);
  const double ta = std::stod(row.texts[6]), tm = std::stod(row.texts[7]);

  const NotchModel& bending =
      row.geometry == Geometry::kUGroove ? GrooveBendingModel() : BendingModel();
  const NotchModel& torsion =
      row.geometry == Geometry::kUGroove ? GrooveTorsionModel() : TorsionModel();
  // A model is prepared for one D/d and then evaluated at r/d. As the command uses the same
  // models, this table checks what follows from Kt, not Kt itself.
  const double kt = bending.evaluate(bending.prepare(row.diameterRatio), row.radiusRatio);
  const double kts = torsion.evaluate(torsion.prepare(row.diameterRatio), row.radiusRatio);

  // Eqs. (6-33) to (6-35).
  const double bendSI[4] = {1.24, -2.25e-3, 1.60e-6, -4.11e-10};
  const double torsSI[4] = {0.958, -1.83e-3, 1.43e-6, -4.11e-10};
  const double bendUS[4] = {0.246, -3.08e-3, 1.51e-5, -2.67e-8};
  const double torsUS[4] = {0.190, -2.51e-3, 1.35e-5, -2.67e-8};
  // The cubic gives the square root of Neuber's constant, so it is divided by the root of r in the
  // same length unit. For the first row r is 0.1 · 40 = 4 mm, the cubic at 800 MPa is 0.2536, and
  // q is 1 / (1 + 0.2536/2) = 0.887.
  const double r = row.radiusRatio * d;
  const double q = 1 / (1 + Cubic(us ? bendUS : bendSI, sut) / std::sqrt(r));
  const double qs = 1 / (1 + Cubic(us ? torsUS : torsSI, sut) / std::sqrt(r));
  Written w{};
  w.kf = 1 + q * (kt - 1);
  w.kfs = 1 + qs * (kts - 1);

  // Table 6-2, Eq. (6-20), Eq. (6-27), Table 6-5, Eq. (6-8).
  const double aSI[4] = {1.58, 4.51, 57.7, 272.0}, aUS[4] = {1.34, 2.70, 14.4, 39.9};
  const double b[4] = {-0.085, -0.265, -0.718, -0.995};
  // The enumerator's number is the index, so Surface has to keep the order ground, machined,
  // hot-rolled, as-forged.
  const int s = static_cast<int>(row.surface);
  const double ka = (us ? aUS[s] : aSI[s]) * std::pow(sut, b[s]);
  // The rounded constants, not (d/7.62)^-0.107 and (d/0.3)^-0.107, which
  // the book prints beside them and which differ by 0.2 to 0.4 %.
  const double kb = us ? (d <= 2 ? 0.879 * std::pow(d, -0.107) : 0.91 * std::pow(d, -0.157))
                       : (d <= 51 ? 1.24 * std::pow(d, -0.107) : 1.51 * std::pow(d, -0.157));
  // The temperature polynomial takes °F, so metric rows are converted first: 300 °C becomes 572
  // °F, which gives kd 0.977. Up to 70 °F kd is held at 1.
  const double tf = us ? t : 1.8 * t + 32;
  const double kd = tf <= 70 ? 1.0
                             : 0.975 + 0.432e-3 * tf - 0.115e-5 * std::pow(tf, 2) +
                                   0.104e-8 * std::pow(tf, 3) - 0.595e-12 * std::pow(tf, 4);
  // Indexed by the enumerator's number, from 50 % up to 99.9999 %.
  const double ke[8] = {1.000, 0.897, 0.868, 0.814, 0.753, 0.702, 0.659, 0.620};
  // Half of Sut, up to a ceiling: the 1600 MPa row gets 700, not 800, and the 240 kpsi row gets
  // 100, not 120.
  const double sePrime = us ? (sut <= 200 ? sut / 2 : 100) : (sut <= 1400 ? sut / 2 : 700);
  w.se = ka * kb * kd * ke[static_cast<int>(row.reliability)] * sePrime;

  // Eqs. (7-5), (7-6), (7-15): N·m to N·mm, or psi to kpsi.
  const double scale = us ? 1e-3 : 1e3;
  const double c = 3.141592653589793 * d * d * d;
  // Combines bending and torsion as a von Mises stress. Kf and Kfs multiply mean loads as well as
  // alternating ones, which is why one lambda serves both, and the peak too.
  auto mises = [&](double m, double tt) {
    return std::hypot(32 * w.kf * m * scale / c, std::sqrt(3.0) * 16 * w.kfs * tt * scale / c);
  };
  w.sa = mises(ma, ta);
  w.sm = mises(mm, tm);
  // Loads are added before they are combined. Adding w.sa and w.sm instead would overstate the
  // peak when, say, only bending alternates and only torque is steady.
  const double smax = mises(ma + mm, ta + tm);
  w.yield = sy / smax;
  // An exact comparison is enough, as zero loads give exactly zero stress. Gerber's formula
  // divides by the mean stress, so this case needs its limit, and without mean stress all four
  // criteria come down to Se over the alternating stress.
  if (w.sm == 0) {
    w.goodman = w.gerber = w.elliptic = w.soderberg = w.se / w.sa;
  } else if (w.sa == 0) {
    // Gerber's formula also divides by the alternating stress. The limits differ by criterion:
    // Goodman and Gerber end at Sut on the mean axis, the ASME ellipse and Soderberg at Sy.
    w.goodman = w.gerber = sut / w.sm;
    w.elliptic = w.soderberg = sy / w.sm;
  } else {
    w.goodman = 1 / (w.sa / w.se + w.sm / sut);
    w.soderberg = 1 / (w.sa / w.se + w.sm / sy);
    // The positive root n of n·sa/Se + (n·sm/Sut)² = 1.
    w.gerber = 0.5 * std::pow(sut / w.sm, 2) * (w.sa / w.se) *
               (-1 + std::sqrt(1 + std::pow(2 * w.sm * w.se / (sut * w.sa), 2)));
    w.elliptic = 1 / std::sqrt(std::pow(w.sa / w.se, 2) + std::pow(w.sm / sy, 2));
  }
  return w;
}

// Besides the options, the rows take both sides of each split in Compute: d around 51 mm and 2 in
// (exactly 2 in still uses the first formula), Sut around 1400 MPa and 200 kpsi, and temperatures
// around 70 °F. The rows with Sut 1600 and 240 carry no torque, because their strength lies beyond
// the torsion fit.
const Section kSections[] = {
    {"shoulder mm ground 50 %", Geometry::kShoulderFillet, 0.1, 1.5,
     UnitSystem::kMillimetreMegapascal, Surface::kGround, Reliability::k50,
     {"40", "800", "600", "20", "300", "100", "200", "150"}},
    {"shoulder mm hot-rolled 90 %, hot, d over 51", Geometry::kShoulderFillet, 0.08, 1.3,
     UnitSystem::kMillimetreMegapascal, Surface::kHotRolled, Reliability::k90,
     {"60", "500", "350", "300", "900", "0", "0", "700"}},
    {"shoulder mm as-forged 95 %, no mean stress", Geometry::kShoulderFillet, 0.15, 1.1,
     UnitSystem::kMillimetreMegapascal, Surface::kAsForged, Reliability::k95,
     {"20", "1000", "900", "100", "80", "0", "40", "0"}},
    {"groove mm machined 99.9 %, no alternating stress", Geometry::kUGroove, 0.1, 1.2,
     UnitSystem::kMillimetreMegapascal, Surface::kMachinedOrColdDrawn, Reliability::k99_9,
     {"25", "600", "450", "20", "0", "200", "0", "100"}},
    {"groove mm ground 99.99 %, Sut above 1400", Geometry::kUGroove, 0.2, 1.5,
     UnitSystem::kMillimetreMegapascal, Surface::kGround, Reliability::k99_99,
     {"100", "1600", "1400", "50", "5000", "0", "0", "0"}},
    {"shoulder in machined 99.999 %", Geometry::kShoulderFillet, 0.1, 1.2, UnitSystem::kInchKpsi,
     Surface::kMachinedOrColdDrawn, Reliability::k99_999,
     {"1.25", "100", "84", "68", "1300", "0", "0", "1000"}},
    {"shoulder in as-forged 99.9999 %, d over 2, hot", Geometry::kShoulderFillet, 0.12, 1.4,
     UnitSystem::kInchKpsi, Surface::kAsForged, Reliability::k99_9999,
     {"3", "150", "120", "800", "20000", "5000", "8000", "12000"}},
    {"groove in hot-rolled 50 %, torque only", Geometry::kUGroove, 0.15, 1.3, UnitSystem::kInchKpsi,
     Surface::kHotRolled, Reliability::k50, {"0.5", "80", "60", "100", "0", "0", "300", "200"}},
    {"groove in ground 90 %, Sut above 200", Geometry::kUGroove, 0.1, 1.5, UnitSystem::kInchKpsi,
     Surface::kGround, Reliability::k90, {"2", "240", "200", "68", "4000", "2000", "0", "0"}},
};

// The tolerance is relative above 1 and absolute below it: about 1.9e-7 for a stress of 193, but
// 1e-9 for a factor of 0.5. Rounding differences between two ways of writing a formula fit within
// it, a differently rounded constant does not.
void ExpectClose(double actual, double expected, const std::string& what)
{
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(SafetySectionsTest, WrittenOutFormulasAgree)
{
  for (const Section& row : kSections) {
    SafetyFactorForm form{};
    // Copies by position, so the order of a row's texts has to be that of the form's fields.
    std::copy(std::begin(row.texts), std::end(row.texts), std::begin(form.texts));
    form.surface = row.surface;
    form.reliability = row.reliability;
    form.units = row.units;
    const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(
        form, NotchSection{row.geometry, row.radiusRatio, row.diameterRatio});
    // Stops at the first row that the command refuses and prints the alert's title, as there are
    // no values to compare then.
    ASSERT_EQ(outcome.kind, OutcomeKind::Result) << row.name << ": " << outcome.alert.title;
    const Written w = Compute(row);
    const SafetyFactorValues& v = outcome.values;
    const std::string name = row.name;
    ExpectClose(v.bending.kf, w.kf, name + " Kf");
    // Without torque Sut may lie past the torsion fit's range: no Kfs then.
    const double sut = std::stod(row.texts[1]);
    const bool us = row.units == UnitSystem::kInchKpsi;
    if (sut > (us ? 220.0 : 1500.0))
      EXPECT_FALSE(v.torsion.holds) << name;
    else
      ExpectClose(v.torsion.kf, w.kfs, name + " Kfs");
    ExpectClose(v.enduranceLimit, w.se, name + " Se");
    ExpectClose(v.stresses.alternating, w.sa, name + " sigma'a");
    ExpectClose(v.stresses.mean, w.sm, name + " sigma'm");
    ExpectClose(v.factors.goodman, w.goodman, name + " Goodman");
    ExpectClose(v.factors.gerber, w.gerber, name + " Gerber");
    ExpectClose(v.factors.asmeElliptic, w.elliptic, name + " ASME elliptic");
    ExpectClose(v.factors.soderberg, w.soderberg, name + " Soderberg");
    ExpectClose(v.factors.yield, w.yield, name + " yield");
  }
}

}  // namespace
