// The accuracy report: the published fits reproduce the team's check values,
// give nothing outside their ranges, and docs/accuracy.md holds exactly what
// the report prints from the formulas as they are now, for all three loads at
// the shoulder and at the groove, and for the notch sensitivity behind Kf.
#include "AccuracyReport.h"
#include "GrooveComparisons.h"
#include "LoadComparisons.h"
#include "NotchComparisons.h"
#include "PublishedFits.h"
#include "model/ForceFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

enum class Fit {
  kProgram,
  kPilkey,
  kRoark,
  kRoarkBending,
  kPowerLawTorsion,
  kRoarkGrooveForce,
  kRoarkGrooveBending,
  kRoarkGrooveTorsion
};

std::optional<double> KtOf(Fit fit, double diameterRatio, double radiusRatio)
{
  switch (fit) {
    case Fit::kProgram:
      return EvaluateKt(ComputeKtCoefficients(diameterRatio), radiusRatio);
    case Fit::kPilkey:
      return PilkeyPetersonKt(diameterRatio, radiusRatio);
    case Fit::kRoark:
      return RoarkKt(diameterRatio, radiusRatio);
    case Fit::kRoarkBending:
      return RoarkBendingKt(diameterRatio, radiusRatio);
    case Fit::kPowerLawTorsion:
      return PowerLawTorsionKt(diameterRatio, radiusRatio);
    case Fit::kRoarkGrooveForce:
      return RoarkGrooveKt(GrooveLoad::kForce, diameterRatio, radiusRatio);
    case Fit::kRoarkGrooveBending:
      return RoarkGrooveKt(GrooveLoad::kBending, diameterRatio, radiusRatio);
    case Fit::kRoarkGrooveTorsion:
      return RoarkGrooveKt(GrooveLoad::kTorsion, diameterRatio, radiusRatio);
  }
  return std::nullopt;
}

const char* NameOf(Fit fit)
{
  switch (fit) {
    case Fit::kProgram:
      return "Tarvex";
    case Fit::kPilkey:
      return "Pilkey";
    case Fit::kRoark:
      return "Roark";
    case Fit::kRoarkBending:
      return "Roark, bending";
    case Fit::kPowerLawTorsion:
      return "power law, torsion";
    case Fit::kRoarkGrooveForce:
      return "Roark, groove, force";
    case Fit::kRoarkGrooveBending:
      return "Roark, groove, bending";
    case Fit::kRoarkGrooveTorsion:
      return "Roark, groove, torsion";
  }
  return "?";
}

// --- Check values

struct CheckValueRow {
  Fit fit;
  double diameterRatio;
  double radiusRatio;
  double kt;  // to three decimals
  std::string_view source;
};

std::ostream& operator<<(std::ostream& out, const CheckValueRow& row)
{
  return out << NameOf(row.fit) << " at D/d " << row.diameterRatio << ", r/d " << row.radiusRatio
             << " (" << row.source << ")";
}

const CheckValueRow kCheckValueRows[] = {
    {Fit::kProgram, 1.2, 0.1, 1.695, "team's check value"},
    {Fit::kPilkey, 1.2, 0.1, 1.690, "team's check value"},
    {Fit::kProgram, 1.05, 0.05, 1.543, "team's check value"},
    {Fit::kPilkey, 1.05, 0.05, 1.619, "team's check value"},
    {Fit::kRoark, 1.2, 0.1, 1.695, "by hand, h/r = 1: 1.990 - 2.070/6 + 1.938/36 - 0.857/216"},
    {Fit::kPilkey, 3.0, 0.1, 2.025,
     "by hand, upper band, t/r = 10: C = 3.6996, -3.2791, 2.3111, -1.7415 at x = 2/3"},
    {Fit::kRoark, 3.0, 0.1, 2.053,
     "by hand, upper band, h/r = 10: C = 3.7529, -3.3266, 2.3453, -1.7715 at x = 2/3"},
    {Fit::kRoarkBending, 2.0, 0.1, 1.789, "python3 from Roark's bending table, upper set, h/r 5"},
    {Fit::kRoarkBending, 1.2, 0.1, 1.639, "python3 from Roark's bending table, lower set, h/r 1"},
    {Fit::kPowerLawTorsion, 1.2, 0.1, 1.373, "0.83425 * 0.1^-0.21649, by hand"},
    {Fit::kPowerLawTorsion, 1.09, 0.02, 1.484, "0.90337 * 0.02^-0.12692, by hand"},
    {Fit::kRoarkGrooveForce, 1.2, 0.1, 2.297,
     "by hand, lower set, h/r = 1: C = 3.040, -5.422, 6.273, -2.891 at x = 1/6"},
    {Fit::kRoarkGrooveForce, 2.0, 0.3, 1.774, "python3 from Roark's U-notch table, h/r 1.667"},
    {Fit::kRoarkGrooveBending, 2.0, 0.2, 1.624, "python3 from Roark's U-notch table, h/r 2.5"},
    {Fit::kRoarkGrooveTorsion, 3.0, 0.02, 2.431, "python3 from Roark's U-notch table, h/r 50"},
};

class CheckValueTest : public testing::TestWithParam<CheckValueRow> {};

TEST_P(CheckValueTest, IsReproducedToThreeDecimals)
{
  const CheckValueRow& row = GetParam();
  const std::optional<double> kt = KtOf(row.fit, row.diameterRatio, row.radiusRatio);
  ASSERT_TRUE(kt.has_value());
  EXPECT_NEAR(*kt, row.kt, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Published, CheckValueTest, testing::ValuesIn(kCheckValueRows));

// --- Validity ranges

struct RangeRow {
  Fit fit;
  double diameterRatio;
  double radiusRatio;
  bool inRange;
  std::string_view source;
};

std::ostream& operator<<(std::ostream& out, const RangeRow& row)
{
  return out << NameOf(row.fit) << " at D/d " << row.diameterRatio << ", r/d " << row.radiusRatio
             << " (" << row.source << ")";
}

const RangeRow kRangeRows[] = {
    {Fit::kPilkey, 1.01, 0.1, false, "t/r = 0.05, below 0.1"},
    {Fit::kPilkey, 1.01, 0.05, true, "t/r = 0.1, the lower end"},
    {Fit::kPilkey, 3.0, 0.02, false, "t/r = 50, above 20"},
    {Fit::kPilkey, 3.0, 0.05, true, "t/r = 20, the upper end"},
    {Fit::kRoark, 1.02, 0.05, false, "h/r = 0.2, below 0.25"},
    {Fit::kRoark, 1.01, 0.02, true, "h/r = 0.25, the lower end"},
    {Fit::kRoark, 1.2, 0.4, true, "h/r = 0.25 in decimals, 0.24999999999999994 in binary"},
    {Fit::kRoark, 2.0, 0.02, false, "h/r = 25, above 20"},
    {Fit::kRoarkBending, 1.02, 0.05, false, "h/r = 0.2, below 0.25"},
    {Fit::kRoarkBending, 1.01, 0.02, true, "h/r = 0.25, the lower end"},
    {Fit::kPowerLawTorsion, 1.5, 0.1, false, "D/d 1.5 is not tabulated"},
    {Fit::kPowerLawTorsion, 1.33, 0.3, true, "a tabulated D/d"},
    {Fit::kRoarkGrooveForce, 1.02, 0.05, false, "h/r = 0.2, below 0.25 (Pilkey's goes to 0.1)"},
    {Fit::kRoarkGrooveForce, 1.01, 0.02, true, "h/r = 0.25, the lower end"},
    {Fit::kRoarkGrooveTorsion, 3.0, 0.02, true, "h/r = 50, the upper end"},
    {Fit::kRoarkGrooveBending, 3.0, 0.0199, false, "h/r = 50.25, above 50"},
};

class RangeTest : public testing::TestWithParam<RangeRow> {};

TEST_P(RangeTest, LeavesCellsOutsideBlank)
{
  const RangeRow& row = GetParam();
  EXPECT_EQ(KtOf(row.fit, row.diameterRatio, row.radiusRatio).has_value(), row.inRange);
}

INSTANTIATE_TEST_SUITE_P(Published, RangeTest, testing::ValuesIn(kRangeRows));

// --- The report and its document

TEST(AccuracyReportTest, LeavesOutOfRangeCellsBlank)
{
  // D/d 1.01, r/d 0.3: t/r = 0.0167, inside neither published range; the
  // program gives 1.301597 there (the model's own table of edge cases).
  const std::string report = FormatAccuracyReport(BuildAccuracyRows());
  EXPECT_NE(report.find("| 1.01 | 0.3 | 1.302 |  |  |  |  |\n"), std::string::npos) << report;
}

TEST(AccuracyReportTest, LoadReportsNameTheLargestDifference)
{
  const std::string bending = FormatBendingReport(BuildBendingRows());
  EXPECT_NE(bending.find("| 2 | 0.05 | 10.000 | 2.270 | 2.249 | +1.0 % |"), std::string::npos)
      << bending;
  const std::string torsion = FormatTorsionReport(BuildTorsionRows());
  EXPECT_NE(torsion.find("Largest difference: +17.6 % at D/d = 1.09, r/d = 0.02"),
            std::string::npos)
      << torsion;
  // Outside Pilkey's torsion range: no Tarvex value, the power law's alone.
  EXPECT_NE(torsion.find("| 2 | 0.1 | 5.000 |  | 1.496 |  |"), std::string::npos) << torsion;
}

// No second copy of Roark's U-notch table was found; its two sets meeting at
// h/r = 2 stands in for one, as a slipped digit would part them.
TEST(AccuracyReportTest, RoarksGrooveSetsMeetAtTheirChange)
{
  for (GrooveLoad load : {GrooveLoad::kForce, GrooveLoad::kBending, GrooveLoad::kTorsion}) {
    EXPECT_LT(std::fabs(RoarkSetGap(load).percent), 0.1);
  }
}

TEST(AccuracyReportTest, DocumentHoldsTheCurrentReport)
{
  std::ifstream file(TARVEX_ACCURACY_DOCUMENT, std::ios::binary);
  ASSERT_TRUE(file) << TARVEX_ACCURACY_DOCUMENT << " cannot be read";
  std::ostringstream document;
  document << file.rdbuf();

  const std::string report =
      FormatAccuracyReport(BuildAccuracyRows()) + "\n" + FormatBendingReport(BuildBendingRows()) +
      "\n" + FormatTorsionReport(BuildTorsionRows()) + "\n" + FormatGrooveReports() + "\n" +
      FormatNotchReport(MeasureUnitAgreement(NotchLoad::kBendingOrAxial),
                        MeasureUnitAgreement(NotchLoad::kTorsion), BuildPetersonRows());
  EXPECT_NE(document.str().find(report), std::string::npos)
      << TARVEX_ACCURACY_DOCUMENT
      << " no longer holds what tarvex-accuracy prints;"
         " replace its generated section with this output:\n"
      << report;
}

}  // namespace
