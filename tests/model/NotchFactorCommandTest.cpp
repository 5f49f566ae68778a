// The notch-factor form's Calculate!: the checks in their order with their
// alerts' exact texts, the range ends of both unit systems taken as typed,
// the flag for a radius past the charts, and the result lines as the window
// shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/NotchModels.h"
#include "model/NotchFactorCommand.h"
#include "model/TextTemplate.h"

namespace {

constexpr NotchLoad kBending = NotchLoad::kBendingOrAxial;
constexpr NotchLoad kTorsion = NotchLoad::kTorsion;
constexpr UnitSystem kSI = UnitSystem::kMillimetreMegapascal;
constexpr UnitSystem kUS = UnitSystem::kInchKpsi;

// Shigley's shoulder: d 32 mm, D 38 mm, r 3 mm.
constexpr double kRadiusRatio = 0.09375;
constexpr double kDiameterRatio = 1.1875;

KtResult MainResult(NotchLoad load, double kt = 1.68, double radiusRatio = kRadiusRatio)
{
  return KtResult{radiusRatio, kDiameterRatio, kt, load};
}

std::string FilledMessage(const NotchFactorOutcome& outcome)
{
  return FillPlaceholders(outcome.alert.message, outcome.alertValues);
}

// --- The checks and their alerts

struct AlertRow {
  const char* name;
  bool hasResult;
  NotchLoad load;
  UnitSystem units;
  const char* diameter;
  const char* strength;
  NotchAlertType type;
  const char* title;
  const char* message;  // filled
};

std::ostream& operator<<(std::ostream& out, const AlertRow& row)
{
  return out << row.name;
}

constexpr const char* kRangeMm = "d must be greater than 0\nand at most 10000 mm.";
constexpr const char* kRangeIn = "d must be greater than 0\nand at most 393.7 in.";
constexpr const char* kDiameterNotANumber =
    "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0";
constexpr const char* kStrengthNotANumber =
    "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0";

const AlertRow kAlertRows[] = {
    // "No Kt yet" comes before every check of the fields.
    {"no Kt, both fields bad", false, kBending, kSI, "abc", "abc", NotchAlertType::kInformation,
     "No Kt yet", "Calculate Kt in the main window first."},
    {"no Kt, both fields good", false, kBending, kSI, "32", "690", NotchAlertType::kInformation,
     "No Kt yet", "Calculate Kt in the main window first."},
    // d before Sut, a non-number before a range
    {"d not a number before Sut", true, kBending, kSI, "32,0", "0", NotchAlertType::kWarning,
     "d is not a number",
     "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0"},
    {"d empty", true, kBending, kSI, "", "690", NotchAlertType::kWarning, "d is not a number",
     "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0"},
    {"d with a unit, in inches", true, kBending, kUS, "1.25 in", "100", NotchAlertType::kWarning,
     "d is not a number",
     "The text entered for d is not a number.\nWrite it with a decimal point, as in 1.25"},
    {"d zero before Sut", true, kBending, kSI, "0", "abc", NotchAlertType::kWarning,
     "d out of range", kRangeMm},
    {"d negative", true, kBending, kSI, "-32", "690", NotchAlertType::kWarning, "d out of range",
     kRangeMm},
    {"d minus zero", true, kBending, kSI, "-0.0", "690", NotchAlertType::kWarning, "d out of range",
     kRangeMm},
    {"d too large for a double", true, kBending, kSI, "1e999", "690", NotchAlertType::kWarning,
     "d out of range", kRangeMm},
    // The upper bound: 10000 mm and 393.7 in pass (see the end rows), the
    // next doubles above them do not.
    {"d just above 10000 mm", true, kBending, kSI, "10000.000000000002", "690",
     NotchAlertType::kWarning, "d out of range", kRangeMm},
    {"d just above 393.7 in", true, kBending, kUS, "393.70000000000005", "100",
     NotchAlertType::kWarning, "d out of range", kRangeIn},
    {"d 1e308 in", true, kBending, kUS, "1e308", "100", NotchAlertType::kWarning,
     "d out of range", kRangeIn},
    // strtod's other syntaxes are no decimals here
    {"d inf", true, kBending, kSI, "inf", "690", NotchAlertType::kWarning, "d is not a number",
     kDiameterNotANumber},
    {"d nan", true, kBending, kSI, "nan", "690", NotchAlertType::kWarning, "d is not a number",
     kDiameterNotANumber},
    {"d hexadecimal float", true, kBending, kSI, "0x1p3", "690", NotchAlertType::kWarning,
     "d is not a number", kDiameterNotANumber},
    {"d hexadecimal integer", true, kBending, kSI, "0X20", "690", NotchAlertType::kWarning,
     "d is not a number", kDiameterNotANumber},
    {"Sut hexadecimal", true, kBending, kSI, "32", "0x1.54p8", NotchAlertType::kWarning,
     "Sut is not a number", kStrengthNotANumber},
    {"Sut not a number", true, kBending, kSI, "32", "690 MPa", NotchAlertType::kWarning,
     "Sut is not a number",
     "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0"},
    {"Sut not a number, in kpsi", true, kTorsion, kUS, "1.25", "1,5e2", NotchAlertType::kWarning,
     "Sut is not a number",
     "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 100.0"},
    {"Sut out of range, bending, MPa", true, kBending, kSI, "32", "1800", NotchAlertType::kWarning,
     "Sut out of range",
     "For steels under bending or axial force the fit holds\nfor 340 <= Sut <= 1700 MPa"},
    {"Sut out of range, torsion, MPa", true, kTorsion, kSI, "32", "1600", NotchAlertType::kWarning,
     "Sut out of range", "For steels under torsion the fit holds\nfor 340 <= Sut <= 1500 MPa"},
    {"Sut out of range, bending, kpsi", true, kBending, kUS, "1.25", "49.3",
     NotchAlertType::kWarning, "Sut out of range",
     "For steels under bending or axial force the fit holds\nfor 50 <= Sut <= 250 kpsi"},
    {"Sut out of range, torsion, kpsi", true, kTorsion, kUS, "1.25", "230",
     NotchAlertType::kWarning, "Sut out of range",
     "For steels under torsion the fit holds\nfor 50 <= Sut <= 220 kpsi"},
    {"Sut nan", true, kBending, kSI, "32", "nan", NotchAlertType::kWarning, "Sut is not a number",
     kStrengthNotANumber},
    {"Sut inf", true, kTorsion, kSI, "32", "inf", NotchAlertType::kWarning, "Sut is not a number",
     kStrengthNotANumber},
    {"Sut too large for a double", true, kTorsion, kSI, "32", "1e400", NotchAlertType::kWarning,
     "Sut out of range", "For steels under torsion the fit holds\nfor 340 <= Sut <= 1500 MPa"},
};

TEST(NotchFactorCommand, ChecksInOrderWithTheirAlerts)
{
  for (const AlertRow& row : kAlertRows) {
    const std::optional<KtResult> result =
        row.hasResult ? std::optional<KtResult>(MainResult(row.load)) : std::nullopt;
    const NotchFactorOutcome outcome =
        EvaluateNotchFactorTexts(row.diameter, row.strength, row.units, result);
    ASSERT_EQ(outcome.kind, OutcomeKind::Alert) << row;
    EXPECT_EQ(outcome.alertType, row.type) << row;
    EXPECT_STREQ(outcome.alert.title, row.title) << row;
    EXPECT_EQ(FilledMessage(outcome), row.message) << row;
    EXPECT_STREQ(outcome.alert.button, "Ok") << row;
  }
}

// --- The range ends, as typed

struct EndRow {
  NotchLoad load;
  UnitSystem units;
  const char* strength;
  bool accepted;
};

std::ostream& operator<<(std::ostream& out, const EndRow& row)
{
  return out << (row.load == kTorsion ? "torsion" : "bending") << ", "
             << (row.units == kUS ? "kpsi" : "MPa") << ", Sut \"" << row.strength << "\"";
}

const EndRow kEndRows[] = {
    // each end as typed, and the doubles just beyond it
    {kBending, kSI, "340", true},
    {kBending, kSI, "340.0", true},
    {kBending, kSI, "339.99999999999994", false},
    {kBending, kSI, "1700", true},
    {kBending, kSI, " 1700.000 ", true},
    {kBending, kSI, "1.7e3", true},
    {kBending, kSI, "1700.0000000000002", false},
    {kTorsion, kSI, "340", true},
    {kTorsion, kSI, "1500", true},
    {kTorsion, kSI, "1500.0000000000002", false},
    {kTorsion, kSI, "1600", false},
    {kBending, kSI, "1600", true},
    {kBending, kUS, "50", true},
    {kBending, kUS, "49.99999999999999", false},
    {kBending, kUS, "250", true},
    {kBending, kUS, "250.00000000000003", false},
    {kTorsion, kUS, "50", true},
    {kTorsion, kUS, "220", true},
    {kTorsion, kUS, "220.00000000000003", false},
    {kTorsion, kUS, "230", false},
    {kBending, kUS, "230", true},
    // 340 MPa is 49.3 kpsi: each unit system keeps its own published range.
    {kBending, kUS, "49.3", false},
    {kBending, kSI, "49.3", false},
    {kBending, kUS, "340", false},
};

TEST(NotchFactorCommand, AcceptsTheRangeEndsAsTypedInBothUnitSystems)
{
  for (const EndRow& row : kEndRows) {
    const NotchFactorOutcome outcome = EvaluateNotchFactorTexts(
        row.units == kUS ? "1.25" : "32", row.strength, row.units, MainResult(row.load));
    EXPECT_EQ(outcome.kind == OutcomeKind::Result, row.accepted) << row;
    if (!row.accepted) {
      EXPECT_STREQ(outcome.alert.title, "Sut out of range") << row;
    }
  }
}

// d's upper bound as typed, and the decimal forms the fields accept.
TEST(NotchFactorCommand, AcceptsDiameterEndsAndPlainDecimalForms)
{
  struct Row {
    UnitSystem units;
    const char* diameter;
    double expected;  // d as read
  };
  const Row rows[] = {
      {kSI, "10000", 10000.0},     {kSI, "1e4", 10000.0},    {kUS, "393.7", 393.7},
      {kSI, "4.9e-324", 4.9e-324}, {kSI, " +32 ", 32.0},     {kSI, "32.", 32.0},
      {kSI, ".5", 0.5},            {kUS, "1.25E0", 1.25},
  };
  for (const Row& row : rows) {
    const NotchFactorOutcome outcome =
        EvaluateNotchFactorTexts(row.diameter, row.units == kUS ? "100" : "690", row.units,
                                 MainResult(kBending));
    EXPECT_EQ(outcome.kind, OutcomeKind::Result) << row.diameter;
    EXPECT_EQ(outcome.diameter, row.expected) << row.diameter;
  }
}

// --- Results

TEST(NotchFactorCommand, ShigleysShoulderShowsTheReferenceValues)
{
  // Kt as the main window's bending model computes it for this shoulder.
  const CalculateOutcome kt = EvaluateRatioTexts(BendingModel(), "0.09375", "1.1875");
  ASSERT_EQ(kt.kind, OutcomeKind::Result);
  ASSERT_EQ(kt.label, "Kt : 1.68");

  const NotchFactorOutcome outcome =
      EvaluateNotchFactorTexts("32", "690", kSI, MainResult(kBending, kt.kt));
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  EXPECT_EQ(outcome.values.radius, 3.0);
  EXPECT_NEAR(outcome.values.neuberConstantRoot, 0.314243, 5e-7);
  EXPECT_NEAR(outcome.values.notchSensitivity, 0.846433, 5e-7);
  EXPECT_NEAR(outcome.values.kf, 1.0 + 0.846433 * (kt.kt - 1.0), 1e-6);
  EXPECT_FALSE(outcome.values.beyondChartData);
  EXPECT_EQ(outcome.lines.kt, "Kt : 1.68");
  EXPECT_EQ(outcome.lines.radius, "r : 3.00 mm");
  EXPECT_EQ(outcome.lines.neuberConstantRoot, "\u221aa : 0.314 \u221amm");
  EXPECT_EQ(outcome.lines.notchSensitivity, "q : 0.85");
  EXPECT_EQ(outcome.lines.kf, "Kf : 1.58");
  EXPECT_EQ(outcome.lines.beyondCharts, nullptr);

  const NotchFactorOutcome torsion =
      EvaluateNotchFactorTexts("32", "690", kSI, MainResult(kTorsion, 1.42));
  ASSERT_EQ(torsion.kind, OutcomeKind::Result);
  EXPECT_EQ(torsion.lines.neuberConstantRoot, "\u221aa : 0.241 \u221amm");
  EXPECT_EQ(torsion.lines.notchSensitivity, "q : 0.88");
}

TEST(NotchFactorCommand, InchesShowRWithThreeDecimalsAndRootAWithFour)
{
  // d 1.25 in at r/d 0.09375: r = 0.1171875 in; Sut 100.08 kpsi gives
  // sqrt(a) 0.062231 sqrt(in), q = 1/(1 + 0.062231/sqrt(0.1171875)).
  const NotchFactorOutcome outcome =
      EvaluateNotchFactorTexts("1.25", "100.08", kUS, MainResult(kBending));
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  const double q = 1.0 / (1.0 + 0.06223116536 / std::sqrt(0.1171875));
  EXPECT_NEAR(outcome.values.notchSensitivity, q, 1e-9);
  EXPECT_EQ(outcome.lines.radius, "r : 0.117 in");
  EXPECT_EQ(outcome.lines.neuberConstantRoot, "\u221aa : 0.0622 \u221ain");
  EXPECT_EQ(outcome.lines.notchSensitivity, "q : 0.85");
  EXPECT_EQ(outcome.lines.kf, "Kf : 1.58");  // 1 + 0.846178 * 0.68 = 1.5754
}

TEST(NotchFactorCommand, BlankLinesBeforeAResult)
{
  const NotchFactorLines si = BlankNotchFactorLines(NotchUnitsOf(kSI));
  EXPECT_EQ(si.kt, "Kt : 0.00");
  EXPECT_EQ(si.radius, "r : 0.00 mm");
  EXPECT_EQ(si.neuberConstantRoot, "\u221aa : 0.000 \u221amm");
  EXPECT_EQ(si.notchSensitivity, "q : 0.00");
  EXPECT_EQ(si.kf, "Kf : 0.00");
  EXPECT_EQ(si.beyondCharts, nullptr);
  const NotchFactorLines us = BlankNotchFactorLines(NotchUnitsOf(kUS));
  EXPECT_EQ(us.radius, "r : 0.000 in");
  EXPECT_EQ(us.neuberConstantRoot, "\u221aa : 0.0000 \u221ain");
}

TEST(NotchFactorCommand, LabelsFollowTheUnitSystem)
{
  const NotchUnits& si = NotchUnitsOf(kSI);
  EXPECT_STREQ(si.menuLabel, "mm, MPa");
  EXPECT_STREQ(si.diameterLabel, "d (mm) : ");
  EXPECT_STREQ(si.strengthLabel, "Sut (MPa) : ");
  const NotchUnits& us = NotchUnitsOf(kUS);
  EXPECT_STREQ(us.menuLabel, "in, kpsi");
  EXPECT_STREQ(us.diameterLabel, "d (in) : ");
  EXPECT_STREQ(us.strengthLabel, "Sut (kpsi) : ");
}

// The Kt line shows what the main window's label shows for the same Kt,
// also where narrowing to float decides the last digit.
TEST(NotchFactorCommand, KtLineMatchesTheMainWindowsLabel)
{
  for (const NotchModel* model : NotchModels()) {
    for (int i = 1; i <= 300; i++) {
      for (const char* diameterRatio : {"1.1", "1.2", "1.5", "2.0"}) {
        const std::string radiusRatio = std::to_string(i / 1000.0);
        const CalculateOutcome kt = EvaluateRatioTexts(*model, radiusRatio, diameterRatio);
        if (kt.kind != OutcomeKind::Result)
          continue;
        const NotchFactorOutcome outcome = EvaluateNotchFactorTexts(
            "32", "690", kSI,
            KtResult{kt.ratios.radiusRatio, kt.ratios.diameterRatio, kt.kt, kBending});
        ASSERT_EQ(outcome.lines.kt, kt.label) << model->loadName << " " << radiusRatio;
      }
    }
  }
}

// --- Past the charts' data

struct RadiusRow {
  UnitSystem units;
  double radiusRatio;
  const char* diameter;
  bool beyond;
  const char* radiusLine;
};

std::ostream& operator<<(std::ostream& out, const RadiusRow& row)
{
  return out << "r/d " << row.radiusRatio << ", d " << row.diameter;
}

const RadiusRow kRadiusRows[] = {
    {kSI, 0.125, "32", false, "r : 4.00 mm"},      // exactly 4 mm
    {kSI, 0.1, "40", false, "r : 4.00 mm"},        // 0.1 * 40 rounds to 4
    {kSI, 0.125, "32.0001", true, "r : 4.00 mm"},  // a hair past, shown as 4.00
    {kSI, 0.3, "100", true, "r : 30.00 mm"},       // far past
    {kUS, 0.1, "1.6", false, "r : 0.160 in"},      // 0.16000000000000003 is 0.16
    {kUS, 0.05, "3.2", false, "r : 0.160 in"},     // likewise
    {kUS, 0.1, "1.61", true, "r : 0.161 in"},      // past 0.16 in
    {kUS, 0.1, "2.5", true, "r : 0.250 in"},       // 6.35 mm
};

TEST(NotchFactorCommand, SaysWhenRLiesPastTheChartsData)
{
  for (const RadiusRow& row : kRadiusRows) {
    const NotchFactorOutcome outcome =
        EvaluateNotchFactorTexts(row.diameter, row.units == kUS ? "100" : "690", row.units,
                                 MainResult(kBending, 1.68, row.radiusRatio));
    ASSERT_EQ(outcome.kind, OutcomeKind::Result) << row;
    EXPECT_EQ(outcome.values.beyondChartData, row.beyond) << row;
    EXPECT_EQ(outcome.lines.radius, row.radiusLine) << row;
    if (row.beyond) {
      EXPECT_STREQ(outcome.lines.beyondCharts, row.units == kUS
                                                   ? "r beyond 0.16 in: past the charts' data"
                                                   : "r beyond 4 mm: past the charts' data")
          << row;
      // Kf is still computed, and q is above its value at the charts' last
      // radius: Kf errs toward Kt, the safe side.
      const double limit = row.units == kUS ? 0.16 : 4.0;
      EXPECT_GT(outcome.values.notchSensitivity,
                NotchSensitivity(outcome.values.neuberConstantRoot, limit))
          << row;
    } else {
      EXPECT_EQ(outcome.lines.beyondCharts, nullptr) << row;
    }
  }
}

// A diameter so small that r underflows to 0 gives q = 0 and Kf = 1, not NaN.
TEST(NotchFactorCommand, TheSmallestDiameterGivesKfOne)
{
  const NotchFactorOutcome outcome =
      EvaluateNotchFactorTexts("4.9e-324", "690", kSI, MainResult(kBending));
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  EXPECT_EQ(outcome.values.notchSensitivity, 0.0);
  EXPECT_EQ(outcome.values.kf, 1.0);
  EXPECT_EQ(outcome.lines.kf, "Kf : 1.00");
}

}  // namespace
