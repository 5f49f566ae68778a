// The safety-factor form's checks: their order, their texts and values, the
// field each gives the focus to, the ranges' ends in both unit systems, the
// strict number rule and the notch's own alerts.
#include "SafetyReference.h"

#include "model/DecimalParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Expected {
  SafetyField field;
  const char* title;
  const char* message;
  std::vector<std::string> values;
};

void ExpectAlert(const SafetyFactorOutcome& outcome, const Expected& expected, const char* row)
{
  ASSERT_EQ(outcome.kind, OutcomeKind::Alert) << row;
  EXPECT_EQ(outcome.faultyField, expected.field) << row;
  EXPECT_STREQ(outcome.alert.title, expected.title) << row;
  EXPECT_STREQ(outcome.alert.message, expected.message) << row;
  EXPECT_STREQ(outcome.alert.button, "Ok") << row;
  EXPECT_EQ(outcome.alertValues, expected.values) << row;
}

SafetyFactorForm With(SafetyFactorForm form, SafetyField field, const char* text)
{
  form.texts[FieldIndex(field)] = text;
  return form;
}

SafetyFactorForm InchReferenceForm()
{
  SafetyFactorForm form{{"1.25", "100", "84", "68", "1300", "0", "0", "1000"},
                        Surface::kMachinedOrColdDrawn, Reliability::k99, UnitSystem::kInchKpsi};
  return form;
}

TEST(SafetyFactorCommandTest, NoKtYetComesFirst)
{
  SafetyFactorForm form = With(ReferenceForm(), SafetyField::kDiameter, "abc");
  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(form, std::nullopt);
  ExpectAlert(outcome, {SafetyField::kNone, "No Kt yet", "Calculate Kt in the main window first.", {}},
              "no result");
  EXPECT_EQ(outcome.alertType, NotchAlertType::kInformation);
}

TEST(SafetyFactorCommandTest, NotANumberInFormOrderWithTheUnitSystemsExamples)
{
  const char* names[] = {"d", "Sut", "Sy", "T", "Ma", "Mm", "Ta", "Tm"};
  const char* millimetre[] = {"30.0", "690.0", "580.0", "20.0", "150.0", "150.0", "150.0", "150.0"};
  const char* inch[] = {"1.25", "100.0", "84.0", "68.0", "1300.0", "1300.0", "1300.0", "1300.0"};
  for (int i = 0; i < 8; ++i) {
    // Every later field is bad too: the first bad field in form order wins.
    for (const bool inches : {false, true}) {
      SafetyFactorForm form = inches ? InchReferenceForm() : ReferenceForm();
      for (int j = i; j < 8; ++j)
        form.texts[j] = "x";
      const std::string title = std::string(names[i]) + " is not a number";
      const std::string message = std::string("The text entered for ") + names[i] +
                                  " is not a number.\nWrite it with a decimal point, as in %1";
      const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(form, kReferenceNotch);
      ExpectAlert(outcome,
                  {kSafetyFields[i], title.c_str(), message.c_str(),
                   {inches ? inch[i] : millimetre[i]}},
                  names[i]);
      EXPECT_EQ(outcome.alertType, NotchAlertType::kWarning);
    }
  }
}

TEST(SafetyFactorCommandTest, StrictNumberRule)
{
  struct Row {
    const char* text;
    bool number;
  };
  const Row rows[] = {
      {"30", true},      {" 30.0\t", true}, {"-1.5e3", true}, {"+.5", true},   {"5.", true},
      {"1E+2", true},    {"", false},       {" ", false},     {"1,5", false},  {"0x10", false},
      {"inf", false},    {"nan", false},    {"1e", false},    {"1.2.3", false}, {"- 1", false},
      {"30 mm", false},  {".", false},      {"+", false},     {"1e+", false},  {"infinity", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ParseDecimal(row.text).has_value(), row.number) << '"' << row.text << '"';
  EXPECT_EQ(ParseDecimal(" -1.5e3 ").value(), -1500.0);
}

TEST(SafetyFactorCommandTest, RangeEndsInBothSystems)
{
  struct Row {
    const char* name;
    SafetyFactorForm base;
    SafetyField field;
    const char* inside;   // accepted: the printed end
    const char* outside;  // refused
    Expected alert;
  };
  const char* sizeMessage = "The size factor holds\nfor %1 <= d <= %2 %3";
  const char* temperatureMessage = "The temperature factor holds\nfor %1 <= T <= %2 %3";
  const char* torsionMessage = "For steels under torsion the fit holds\nfor %1 <= Sut <= %2 %3";
  const SafetyFactorForm mm = ReferenceForm();
  const SafetyFactorForm in = InchReferenceForm();
  const Row rows[] = {
      {"d low mm", mm, SafetyField::kDiameter, "2.79", "2.7899",
       {SafetyField::kDiameter, "d out of range", sizeMessage, {"2.79", "254", "mm"}}},
      {"d high mm", mm, SafetyField::kDiameter, "254", "254.0001",
       {SafetyField::kDiameter, "d out of range", sizeMessage, {"2.79", "254", "mm"}}},
      {"d low in", in, SafetyField::kDiameter, "0.11", "0.1099",
       {SafetyField::kDiameter, "d out of range", sizeMessage, {"0.11", "10", "in"}}},
      {"d high in", in, SafetyField::kDiameter, "10", "10.001",
       {SafetyField::kDiameter, "d out of range", sizeMessage, {"0.11", "10", "in"}}},
      {"Sut low MPa", mm, SafetyField::kUltimateStrength, "580", "339",
       {SafetyField::kUltimateStrength, "Sut out of range", torsionMessage, {"340", "1500", "MPa"}}},
      {"Sut high MPa", mm, SafetyField::kUltimateStrength, "1500", "1500.1",
       {SafetyField::kUltimateStrength, "Sut out of range", torsionMessage, {"340", "1500", "MPa"}}},
      {"Sut high kpsi", in, SafetyField::kUltimateStrength, "220", "220.01",
       {SafetyField::kUltimateStrength, "Sut out of range", torsionMessage, {"50", "220", "kpsi"}}},
      {"Sy above Sut", mm, SafetyField::kYieldStrength, "690", "690.1",
       {SafetyField::kYieldStrength, "Sy out of range", "Sy must be greater than 0\nand at most Sut.", {}}},
      {"Sy zero", mm, SafetyField::kYieldStrength, "0.001", "0",
       {SafetyField::kYieldStrength, "Sy out of range", "Sy must be greater than 0\nand at most Sut.", {}}},
      {"T low °C", mm, SafetyField::kTemperature, "20", "19.9",
       {SafetyField::kTemperature, "T out of range", temperatureMessage, {"20", "537.8", "\u00b0C"}}},
      {"T high °C", mm, SafetyField::kTemperature, "537.8", "537.81",
       {SafetyField::kTemperature, "T out of range", temperatureMessage, {"20", "537.8", "\u00b0C"}}},
      {"T low °F", in, SafetyField::kTemperature, "68", "67.9",
       {SafetyField::kTemperature, "T out of range", temperatureMessage, {"68", "1000", "\u00b0F"}}},
      {"T high °F", in, SafetyField::kTemperature, "1000", "1000.1",
       {SafetyField::kTemperature, "T out of range", temperatureMessage, {"68", "1000", "\u00b0F"}}},
      {"Ma negative", mm, SafetyField::kAlternatingMoment, "0", "-1",
       {SafetyField::kAlternatingMoment, "Ma out of range", "Ma is a magnitude:\nit must be 0 or more.", {}}},
      {"Mm negative", mm, SafetyField::kMeanMoment, "0", "-0.5",
       {SafetyField::kMeanMoment, "Mm out of range", "Mm is a magnitude:\nit must be 0 or more.", {}}},
      {"Ta negative", mm, SafetyField::kAlternatingTorque, "0", "-2",
       {SafetyField::kAlternatingTorque, "Ta out of range", "Ta is a magnitude:\nit must be 0 or more.", {}}},
      {"Tm too large", mm, SafetyField::kMeanTorque, "120", "1e999",
       {SafetyField::kMeanTorque, "Tm out of range", "Tm is a magnitude:\nit must be 0 or more.", {}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(EvaluateSafetyFactorForm(With(row.base, row.field, row.inside), kReferenceNotch).kind,
              OutcomeKind::Result)
        << row.name;
    ExpectAlert(EvaluateSafetyFactorForm(With(row.base, row.field, row.outside), kReferenceNotch),
                row.alert, row.name);
  }
}

TEST(SafetyFactorCommandTest, SutTakesTheBendingRangeWithoutTorque)
{
  SafetyFactorForm form = With(ReferenceForm(), SafetyField::kMeanTorque, "0");
  form = With(form, SafetyField::kUltimateStrength, "1700");
  EXPECT_EQ(EvaluateSafetyFactorForm(form, kReferenceNotch).kind, OutcomeKind::Result);
  form = With(form, SafetyField::kUltimateStrength, "1700.5");
  ExpectAlert(EvaluateSafetyFactorForm(form, kReferenceNotch),
              {SafetyField::kUltimateStrength, "Sut out of range",
               "For steels under bending or axial force the fit holds\nfor %1 <= Sut <= %2 %3",
               {"340", "1700", "MPa"}},
              "bending");
}

TEST(SafetyFactorCommandTest, RangesInFormOrderThenNoLoad)
{
  // Every range fails: d's comes first; each fixed in turn, the next one.
  SafetyFactorForm form{{"1", "100", "0", "10", "-1", "-1", "-1", "-1"},
                        Surface::kGround, Reliability::k50, UnitSystem::kMillimetreMegapascal};
  const struct {
    SafetyField field;
    const char* fixed;
  } order[] = {
      {SafetyField::kDiameter, "30"},        {SafetyField::kUltimateStrength, "690"},
      {SafetyField::kYieldStrength, "580"},  {SafetyField::kTemperature, "20"},
      {SafetyField::kAlternatingMoment, "0"}, {SafetyField::kMeanMoment, "0"},
      {SafetyField::kAlternatingTorque, "0"}, {SafetyField::kMeanTorque, "0"},
  };
  for (const auto& step : order) {
    const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(form, kReferenceNotch);
    ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
    EXPECT_EQ(outcome.faultyField, step.field) << outcome.alert.title;
    form = With(form, step.field, step.fixed);
  }
  ExpectAlert(EvaluateSafetyFactorForm(form, kReferenceNotch),
              {SafetyField::kAlternatingMoment, "No load", "Enter a moment or a torque\ngreater than 0.", {}},
              "no load");
}

TEST(SafetyFactorCommandTest, TheNotchsOwnAlertsComeLast)
{
  // D/d 2.5: the shoulder's torsion fit holds only up to D/d 2; its bending
  // fit holds. r/d 0.01 at D/d 1.2: t/r = 10 is past the torsion fit's 4.
  const NotchSection wide{Geometry::kShoulderFillet, 0.1, 2.5};
  const NotchSection sharp{Geometry::kShoulderFillet, 0.01, 1.2};
  const SafetyFactorForm bendingOnly =
      With(With(ReferenceForm(), SafetyField::kMeanTorque, "0"), SafetyField::kMeanMoment, "10");
  const SafetyFactorForm torque = ReferenceForm();
  const SafetyFactorForm badTemperatureAndTorque = With(torque, SafetyField::kTemperature, "600");

  EXPECT_EQ(EvaluateSafetyFactorForm(bendingOnly, wide).kind, OutcomeKind::Result);
  ExpectAlert(EvaluateSafetyFactorForm(torque, wide),
              {SafetyField::kNone, "D/d out of range",
               "The value of D/d entered is out of validity range\n( 1.09 <= D/d <= 2)", {}},
              "torsion D/d");
  // The form's own ranges come before the notch.
  EXPECT_EQ(EvaluateSafetyFactorForm(badTemperatureAndTorque, wide).faultyField,
            SafetyField::kTemperature);

  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(torque, sharp);
  ASSERT_EQ(outcome.kind, OutcomeKind::Alert);
  EXPECT_STREQ(outcome.alert.title, "r/d out of range");
  EXPECT_STREQ(outcome.alert.message,
               "For D/d %1 at a shoulder under torsion the fit holds\nfor %2 <= r/d <= %3");
  ASSERT_EQ(outcome.alertValues.size(), 3u);
  EXPECT_EQ(outcome.alertValues[0], "1.20");
  // t/r <= 4 at t/d 0.1: r/d >= 0.025.
  EXPECT_EQ(outcome.alertValues[1], "0.025");
}

TEST(SafetyFactorCommandTest, AFactorNoLoadNeedsMayBeMissing)
{
  const NotchSection wide{Geometry::kShoulderFillet, 0.1, 2.5};
  const SafetyFactorForm bendingOnly = With(ReferenceForm(), SafetyField::kMeanTorque, "0");
  const SafetyFactorOutcome outcome = EvaluateSafetyFactorForm(bendingOnly, wide);
  ASSERT_EQ(outcome.kind, OutcomeKind::Result);
  EXPECT_TRUE(outcome.values.bending.holds);
  EXPECT_FALSE(outcome.values.torsion.holds);
  EXPECT_GT(outcome.values.factors.goodman, 0.0);
  EXPECT_TRUE(std::isfinite(outcome.values.factors.yield));
}

}  // namespace
