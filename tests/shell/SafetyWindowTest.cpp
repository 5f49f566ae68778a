// The safety-factor window as a user meets it, in-process under the
// offscreen platform, opened from the real main window: the sections typed
// and the lines shown (computed here from the published formulas, apart
// from the code under test), the checks' alerts with the focus back on the
// field at fault, the main window's results arriving and clearing, the
// Units and Criterion menus, the diagram, the copies, and how the window
// opens, comes to the front and hides.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <string>

#include "ExportTesting.h"
#include "NotchWindowFixture.h"
#include "SafetyWindowFixture.h"
#include "model/BendingModel.h"
#include "model/TorsionModel.h"

using namespace kit_testing;
using namespace export_testing;
using namespace safety_testing;
using notch_testing::Accessible;

namespace {

using SafetyWindowTest = SafetyWindowFixture;

// The shoulder of the reference section, r/d 0.1 and D/d 1.2: Kt and Kts of
// the bending and torsion fits, computed apart from Tarvex.
constexpr double kReferenceKt = 1.6657;
constexpr double kReferenceKts = 1.3574;
// Turned into a notch radius by multiplying with d, so every row of a section test stands for the
// same notch shape at its own size: 3 mm at d 30 mm, 0.125 in at d 1.25 in.
constexpr double kReferenceRadiusRatio = 0.1;

// The order is that of kSafetyLineNames, which Line() and Shows() index, and of the array
// ExpectedLines returns. A line added or moved in one place has to move in all three, or the tests
// compare the wrong pair.
enum LineIndex {
  kKt, kKts, kKf, kKfs, kKa, kKb, kKc, kKd, kKe, kSe, kSa, kSm,
  kGoodman, kGerber, kAsme, kSoderberg, kYield
};

// The label is part of the format, so one call makes a whole line as the window shows it. snprintf
// cuts at 63 characters; the lines made here are far shorter.
std::string Printed(const char* format, double value)
{
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// One row feeds both sides of the comparison: its texts are typed into the form and parsed by
// ExpectedLines, so the window and the helper start from the same characters.
struct SectionRow {
  const char* what;
  int units;                  // 0: mm, MPa, N·m, °C; 1: in, kpsi, lbf·in, °F
  std::array<const char*, 8> texts;
  int surface;                // index in the Surface pop-up
  int reliability;            // index in the Reliability pop-up
};

// Shigley, 9th ed.: Eq. 6-8 (Se'), Table 6-2 (ka), Eq. 6-20 (kb), Eq. 6-27
// (kd), Table 6-5 (ke), Eq. 6-35 (Neuber's constant), Eqs. 7-7 to 7-16.
std::array<std::string, 17> ExpectedLines(const SectionRow& row)
{
  // Each formula below has its own constants for inches rather than converting to metric first, so
  // the inch rows check the inch constants themselves.
  const bool inch = row.units == 1;
  double v[8];
  // In form order: d, Sut, Sy, T, Ma, Mm, Ta, Tm. std::stod throws on a text that is not a number,
  // so only rows meant to calculate may come here.
  for (int i = 0; i < 8; i++)
    v[i] = std::stod(row.texts[static_cast<size_t>(i)]);
  const double d = v[0], sut = v[1], sy = v[2], t = v[3];
  const double ma = v[4], mm = v[5], ta = v[6], tm = v[7];

  // Half of Sut until the cap, then constant: Sut 690 MPa gives 345 MPa.
  const double seSpecimen = inch ? (sut <= 200 ? 0.5 * sut : 100) : (sut <= 1400 ? 0.5 * sut : 700);
  const double aMpa[] = {1.58, 4.51, 57.7, 272};
  const double aKpsi[] = {1.34, 2.70, 14.4, 39.9};
  const double b[] = {-0.085, -0.265, -0.718, -0.995};
  // Surface index 1 with Sut 690 MPa gives 4.51 * 690^-0.265 = 0.798. The exponents serve both
  // unit systems; only the factors in front change.
  const double ka = (inch ? aKpsi : aMpa)[row.surface] * std::pow(sut, b[row.surface]);
  // The formula changes at d 51 mm or 2 in: d 30 mm takes the first range and gives 0.862, while
  // the rows with d 60 mm and 2.5 in take the second.
  const double kb = inch ? (d <= 2 ? 0.879 * std::pow(d, -0.107) : 0.91 * std::pow(d, -0.157))
                         : (d <= 51 ? 1.24 * std::pow(d, -0.107) : 1.51 * std::pow(d, -0.157));
  // The polynomial below is in °F, so a metric temperature is converted first: 20 °C becomes 68
  // and 300 °C becomes 572.
  const double tf = inch ? t : 1.8 * t + 32;
  // Up to 70 °F the factor is exactly 1, so the reference section's 68 °F leaves Se alone. At 572
  // °F the polynomial gives 0.977.
  const double kd = tf <= 70 ? 1.0
                             : 0.975 + 0.432e-3 * tf - 0.115e-5 * tf * tf +
                                   0.104e-8 * tf * tf * tf - 0.595e-12 * tf * tf * tf * tf;
  const double keTable[] = {1.000, 0.897, 0.868, 0.814, 0.753, 0.702, 0.659, 0.620};
  const double ke = keTable[row.reliability];
  // For the reference section 0.798 * 0.862 * 1 * 0.814 * 345 gives 193.1 MPa. kc is left out
  // because it is 1 here: bending and torsion are combined in the von Mises stresses instead.
  const double se = ka * kb * kd * ke * seSpecimen;

  // In mm or in, like d. The Neuber polynomials give the square root of a length in the same unit,
  // so r must not be converted on its own.
  const double r = kReferenceRadiusRatio * d;
  const double rootBending = inch ? 0.246 - 3.08e-3 * sut + 1.51e-5 * sut * sut -
                                        2.67e-8 * sut * sut * sut
                                  : 1.24 - 2.25e-3 * sut + 1.60e-6 * sut * sut -
                                        4.11e-10 * sut * sut * sut;
  const double rootTorsion = inch ? 0.190 - 2.51e-3 * sut + 1.35e-5 * sut * sut -
                                        2.67e-8 * sut * sut * sut
                                  : 0.958 - 1.83e-3 * sut + 1.43e-6 * sut * sut -
                                        4.11e-10 * sut * sut * sut;
  // With Sut 690 MPa and r 3 mm the root is 0.314, and Kf = 1 + 0.6657 / (1 + 0.314 / 1.732) =
  // 1.56. A larger radius brings Kf closer to the full Kt.
  const double kf = 1 + (kReferenceKt - 1) / (1 + rootBending / std::sqrt(r));
  const double kfs = 1 + (kReferenceKts - 1) / (1 + rootTorsion / std::sqrt(r));

  // N·m to N·mm over mm³ gives MPa; lbf·in over in³ gives psi.
  const double scale = inch ? 1e-3 : 1e3;
  const double cube = M_PI * d * d * d;
  // Kf and Kfs multiply the mean stresses as well as the alternating ones, since each pair of
  // loads goes through this same function. The reference section gives 88.5 MPa for Ma 150 N·m and
  // 51.5 MPa for Tm 120 N·m.
  const auto vonMises = [&](double moment, double torque) {
    const double bending = 32 * kf * moment / cube * scale;
    const double torsion = 16 * kfs * torque / cube * scale;
    return std::sqrt(bending * bending + 3 * torsion * torsion);
  };
  const double sa = vonMises(ma, ta);
  const double sm = vonMises(mm, tm);
  // The loads are added before the stresses are combined. Adding sa and sm instead would give
  // 140.0 MPa for the reference section and n yield 4.14, where the combined 102.4 MPa gives 5.67.
  const double smax = vonMises(ma + mm, ta + tm);

  double goodman, gerber, asme, soderberg;
  // Both zero cases need their own branch because the Gerber formula would divide by zero and end
  // in NaN. Comparing with exactly 0 works since a load typed as "0" gives a stress of exactly 0.
  // At least one load must be above 0, or the factors become infinite.
  if (sm == 0) {
    goodman = gerber = asme = soderberg = se / sa;
  } else if (sa == 0) {
    // With only a mean stress the criteria part in two: Goodman and Gerber end at Sut on the mean
    // axis, ASME elliptic and Soderberg at Sy.
    goodman = gerber = sut / sm;
    asme = soderberg = sy / sm;
  } else {
    // For the reference section sa / se is 0.458 and sm / sut is 0.075, so n is 1 / 0.533 = 1.88.
    goodman = 1 / (sa / se + sm / sut);
    const double ratio = 2 * sm * se / (sut * sa);
    gerber = 0.5 * (sut / sm) * (sut / sm) * (sa / se) * (-1 + std::sqrt(1 + ratio * ratio));
    asme = 1 / std::sqrt((sa / se) * (sa / se) + (sm / sy) * (sm / sy));
    soderberg = 1 / (sa / se + sm / sy);
  }
  const char* stress = inch ? "%.2f kpsi" : "%.1f MPa";
  // Entries stand in LineIndex order, two to a source line. The rounding belongs to the
  // comparison: stresses have one decimal in MPa but two in kpsi, and the texts must match
  // exactly.
  return {Printed("Kt : %.2f", kReferenceKt),       Printed("Kts : %.2f", kReferenceKts),
          Printed("Kf : %.2f", kf),                 Printed("Kfs : %.2f", kfs),
          Printed("ka : %.3f", ka),                 Printed("kb : %.3f", kb),
          "kc : 1.000",                             Printed("kd : %.3f", kd),
          Printed("ke : %.3f", ke),                 "Se : " + Printed(stress, se),
          "\u03c3'a : " + Printed(stress, sa),      "\u03c3'm : " + Printed(stress, sm),
          Printed("n Goodman : %.2f", goodman),     Printed("n Gerber : %.2f", gerber),
          Printed("n ASME elliptic : %.2f", asme),  Printed("n Soderberg : %.2f", soderberg),
          Printed("n yield : %.2f", sy / smax)};
}

TEST_F(SafetyWindowTest, OpensOnceComesToTheFrontAndHidesWhenClosedKeepingWhatWasTyped)
{
  EXPECT_TRUE(SafetyWindows().empty()) << "made before it was asked for";
  OpenSafety();
  QWidget* widget = WindowWidgetOf(safety);
  EXPECT_EQ(widget->windowTitle(), QString::fromUtf8(kSafetyTitle));
  EXPECT_GT(widget->frameGeometry().left(), windowWidget->frameGeometry().right());
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  // In form order, as SafetyField counts. Index 3, T, is the one field that starts filled; the
  // others start empty.
  const char* names[] = {"d", "Sut", "Sy", "T", "Ma", "Mm", "Ta", "Tm"};
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(Accessible(SafetyField(i), QAccessible::Name), names[i]);
    EXPECT_EQ(SafetyField(i)->text(), i == 3 ? QStringLiteral("20") : QString()) << names[i];
  }
  EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == SafetyField(0); }));
  EXPECT_EQ(Accessible(PopUp(kSafetySurfaceFieldName), QAccessible::Name), "Surface");
  EXPECT_EQ(Accessible(PopUp(kSafetyReliabilityFieldName), QAccessible::Name), "Reliability");
  EXPECT_EQ(PopUp(kSafetySurfaceFieldName)->currentText(), "Machined or cold-drawn");
  EXPECT_EQ(PopUp(kSafetyReliabilityFieldName)->currentText(), "50 %");
  EXPECT_FALSE(SafetyField(4)->parentWidget()->toolTip().isEmpty()) << "Ma says what it is";
  EXPECT_EQ(Accessible(WidgetOf(diagram), QAccessible::Name), "Fatigue diagram");
  EXPECT_EQ(Accessible(WidgetOf(diagram), QAccessible::Description),
            "Fatigue diagram, no operating point yet");
  EXPECT_TRUE(Shows(kKt, "Kt : 0.00"));
  EXPECT_TRUE(Shows(kSe, "Se : 0.0 MPa"));
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));
  EXPECT_TRUE(LineLabel(kGoodman)->font().bold());
  EXPECT_FALSE(LineLabel(kGerber)->font().bold());

  Type({"30", "690", "580", "20", "150", "0", "0", "120"});
  // The units are switched before closing so that the reopened window has to show both the
  // converted texts and the chosen unit, not merely its starting state.
  ChooseUnits(1);
  // Closing only hides the window, which is why widget can still be used below and the registry
  // still holds one safety window.
  widget->close();
  ASSERT_TRUE(PumpUntil([&] { return !widget->isVisible(); }));
  EXPECT_EQ(SafetyWindows().size(), 1u);

  // Asked for again: the same window, with what was typed and chosen.
  Menu(kFatigueMenu)->actions()[1]->trigger();
  ASSERT_TRUE(PumpUntil([&] { return widget->isVisible(); }));
  ASSERT_EQ(SafetyWindows().size(), 1u);
  EXPECT_EQ(WindowWidgetOf(safety), widget);
  // 30 mm / 25.4 is 1.1811 in, 20 °C is 68 °F and 150 N·m is 1327.61 lbf·in.
  EXPECT_EQ(SafetyField(0)->text(), QStringLiteral("1.1811"));
  EXPECT_EQ(SafetyField(3)->text(), QStringLiteral("68"));
  EXPECT_EQ(SafetyField(4)->text(), QStringLiteral("1327.61"));
  EXPECT_TRUE(SafetyMenu(0)->actions().at(1)->isChecked());
  // Switching back before an edit gives the texts back as typed.
  ChooseUnits(0);
  EXPECT_EQ(SafetyField(0)->text(), QStringLiteral("30"));
  EXPECT_EQ(SafetyField(4)->text(), QStringLiteral("150"));
  EXPECT_EQ(SafetyField(7)->text(), QStringLiteral("120"));
}

TEST_F(SafetyWindowTest, TheSectionsLinesAreShigleysInBothUnitSystems)
{
  // Between them the rows reach each surface, both ranges of kb, cold and hot kd, and the three
  // branches for the fatigue factors. The last two numbers are the Surface and Reliability
  // indexes.
  const SectionRow rows[] = {
      {"the reference section", 0, {"30", "690", "580", "20", "150", "0", "0", "120"}, 1, 3},
      {"in inches", 1, {"1.25", "100", "84", "68", "1300", "0", "0", "1000"}, 1, 3},
      {"ground, hot, bending and torque", 0, {"40", "1200", "900", "300", "0", "200", "100", "0"},
       0, 1},
      {"no mean stress", 0, {"25", "500", "400", "20", "100", "0", "50", "0"}, 2, 0},
      {"no alternating stress, kb's second range", 0,
       {"60", "800", "600", "20", "0", "300", "0", "200"}, 3, 7},
      {"in inches, hot", 1, {"2.5", "150", "120", "600", "5000", "2000", "3000", "4000"}, 0, 5},
  };
  // The helper itself against the published reference values.
  const std::array<std::string, 17> reference = ExpectedLines(rows[0]);
  // Checked before the window is used, so a failure here points at the helper's formulas and one
  // in the loop below at the window or the design code.
  EXPECT_EQ(reference[kGoodman], "n Goodman : 1.88");
  EXPECT_EQ(reference[kSe], "Se : 193.1 MPa");
  EXPECT_EQ(reference[kYield], "n yield : 5.67");

  // One main result serves all the rows, because Kt and Kts depend on the ratios and not on the
  // section's size. It is calculated before the safety window exists, so the window must pick it
  // up on opening.
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  OpenSafety();
  for (const SectionRow& row : rows) {
    SCOPED_TRACE(row.what);
    // The units come before the texts: switching them converts what the fields hold, so a row
    // typed first would be changed before Calculate!.
    ChooseUnits(row.units);
    Type(row.texts);
    ChooseItem(kSafetySurfaceFieldName, row.surface);
    ChooseItem(kSafetyReliabilityFieldName, row.reliability);
    PressSafetyCalculate();
    EXPECT_EQ(CurrentAlert(), nullptr);
    const std::array<std::string, 17> lines = ExpectedLines(row);
    for (int i = 0; i < 17; i++)
      EXPECT_TRUE(Shows(i, lines[static_cast<size_t>(i)]))
          << Line(i).toStdString() << " for " << lines[static_cast<size_t>(i)];
  }
}

TEST_F(SafetyWindowTest, TheChecksAlertInOrderAndGiveTheFocusToTheFieldAtFault)
{
  OpenSafety();
  // The fields are still empty apart from T, yet the missing Kt is reported first. The click does
  // not settle the window, because the alert has to be found and answered before that.
  ClickSafetyCalculate();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("No Kt yet"));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  box->buttons()[0]->click();
  SettleSafety();

  struct AlertRow {
    int units;
    std::array<const char*, 8> texts;
    const char* title;
    const char* message;
    int field;  // in form order; -1 for none
  };
  // Several rows hold more than one bad field to pin down the order. The first is wrong everywhere
  // and only d is named; "2.78" with "x0" names Sut, so all the texts are parsed before any range
  // is checked. The example number in a message follows the units: 30.0 for d in mm, 100.0 for Sut
  // in kpsi.
  const AlertRow rows[] = {
      {0, {"30,0", "x", "x", "x", "x", "x", "x", "x"}, "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 30.0", 0},
      {1, {"1.25", "1.0.0", "x", "x", "x", "x", "x", "x"}, "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 100.0", 1},
      {0, {"30", "690", "580", "", "x", "x", "x", "x"}, "T is not a number",
       "The text entered for T is not a number.\nWrite it with a decimal point, as in 20.0", 3},
      {0, {"30", "690", "580", "20", "150", "0", "0", "120 N"}, "Tm is not a number",
       "The text entered for Tm is not a number.\nWrite it with a decimal point, as in 150.0", 7},
      {1, {"1", "100", "84", "68", "1", "0", "0", "x"}, "Tm is not a number",
       "The text entered for Tm is not a number.\nWrite it with a decimal point, as in 1300.0",
       7},
      {0, {"2.78", "x0", "", "", "", "", "", ""}, "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0", 1},
      {0, {"2.78", "690", "580", "20", "150", "0", "0", "120"}, "d out of range",
       "The size factor holds\nfor 2.79 <= d <= 254 mm", 0},
      {1, {"10.01", "100", "84", "68", "1300", "0", "0", "0"}, "d out of range",
       "The size factor holds\nfor 0.11 <= d <= 10 in", 0},
      {0, {"30", "1600", "580", "20", "150", "0", "0", "120"}, "Sut out of range",
       "For steels under torsion the fit holds\nfor 340 <= Sut <= 1500 MPa", 1},
      {0, {"30", "1600", "580", "20", "150", "0", "0", "0"}, "",
       "", -2},  // bending only: 1600 MPa is inside the bending fit
      {0, {"30", "690", "700", "20", "150", "0", "0", "120"}, "Sy out of range",
       "Sy must be greater than 0\nand at most Sut.", 2},
      {0, {"30", "690", "580", "19.9", "150", "0", "0", "120"}, "T out of range",
       "The temperature factor holds\nfor 20 <= T <= 537.8 \u00b0C", 3},
      {1, {"1.25", "100", "84", "1000.1", "1300", "0", "0", "0"}, "T out of range",
       "The temperature factor holds\nfor 68 <= T <= 1000 \u00b0F", 3},
      {0, {"30", "690", "580", "20", "150", "-1", "0", "120"}, "Mm out of range",
       "Mm is a magnitude:\nit must be 0 or more.", 5},
      {0, {"30", "690", "580", "20", "0", "0", "0", "0"}, "No load",
       "Enter a moment or a torque\ngreater than 0.", 4},
  };
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  for (const AlertRow& row : rows) {
    SCOPED_TRACE(std::string(row.title) + " " + row.texts[0] + " " + row.texts[1]);
    ChooseUnits(row.units);
    Type(row.texts);
    ClickSafetyCalculate();
    // The value -2 marks the row that must calculate without an alert. The row before it left the
    // line at 0.00, so any other text comes from this calculation.
    if (row.field == -2) {
      SettleSafety();
      EXPECT_EQ(CurrentAlert(), nullptr);
      EXPECT_NE(Line(kGoodman), QStringLiteral("n Goodman : 0.00"));
      continue;
    }
    ExpectWarningAndDismiss(row.title, row.message);
    SettleSafety();
    // A refused entry also clears earlier results. The Sy row shows it, since it directly follows
    // the row that calculated.
    EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));
    if (row.field >= 0) {
      QLineEdit* field = SafetyField(row.field);
      // The focus comes back some time after the alert closes, hence the wait. For the empty T
      // both texts are empty, so that row checks the focus alone.
      EXPECT_TRUE(PumpUntil([&] {
        return QApplication::focusWidget() == field && field->selectedText() == field->text();
      })) << "focus not in field " << row.field;
    }
  }
}

TEST_F(SafetyWindowTest, AMainResultRecomputesAtOnceAndAChangeOfModelOrARefusedEntryClearsIt)
{
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  OpenSafety();
  Type({"30", "690", "580", "20", "150", "0", "0", "120"});
  ChooseItem(kSafetyReliabilityFieldName, 3);
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));  // nothing before Calculate!
  PressSafetyCalculate();
  ASSERT_TRUE(Shows(kGoodman, "n Goodman : 1.88"));

  // Another model: everything back to its first text, and the diagram empty.
  Menu(kModelMenu)->actions()[ModelItem(TorsionModel())]->trigger();
  // The order matters: the main window must first handle the choice and send its message, and only
  // then can the safety window be waited for.
  Settle();
  SettleSafety();
  EXPECT_TRUE(Shows(kKt, "Kt : 0.00"));
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));
  EXPECT_TRUE(PumpUntil([&] {
    return Accessible(WidgetOf(diagram), QAccessible::Description) ==
           "Fatigue diagram, no operating point yet";
  }));

  // A result of the torsion model of the same shoulder gives the same
  // section: its bending and torsion factors come from their own fits.
  MainResult(ModelItem(TorsionModel()), "0.1", "1.2");
  // Calculate! is not pressed in the safety window here; the arriving result alone recomputes the
  // section from the texts still in the fields.
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kKt, "Kt : 1.67"));
  EXPECT_TRUE(Shows(kKts, "Kts : 1.36"));
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 1.88"));

  // A refused entry in the main window clears it too.
  Enter("x", "1.2");
  CalculateButton()->click();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  box->buttons()[0]->click();
  Settle();
  SettleSafety();
  EXPECT_TRUE(Shows(kKt, "Kt : 0.00"));
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));

  // A result while a field fails: the lines stay blank, and no alert.
  SafetyField(1)->setText(QStringLiteral("abc"));
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kGoodman, "n Goodman : 0.00"));
}

TEST_F(SafetyWindowTest, TheCriterionMenuMakesItsLineBoldAndLeadsTheDiagramAndTheCopiedLine)
{
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  OpenSafety();
  ASSERT_EQ(SafetyMenu(1)->actions().size(), 4);
  EXPECT_TRUE(SafetyMenu(1)->actions().at(0)->isChecked());
  // Kept from before the calculation, so the wait below ends only once the diagram has really been
  // redrawn.
  QImage blank = PublishedImage(diagram);
  Type({"30", "690", "580", "20", "150", "0", "0", "120"});
  ChooseItem(kSafetyReliabilityFieldName, 3);
  PressSafetyCalculate();
  ASSERT_TRUE(Shows(kGoodman, "n Goodman : 1.88"));
  EXPECT_TRUE(PumpUntil([&] { return PublishedImage(diagram) != blank; }));
  EXPECT_TRUE(PumpUntil([&] {
    return Accessible(WidgetOf(diagram), QAccessible::Description) ==
           QString::fromUtf8("Fatigue diagram, DE-Goodman: operating point \u03c3'm 51.5 MPa, "
                             "\u03c3'a 88.5 MPa; n Goodman 1.88, Gerber 2.13, ASME elliptic "
                             "2.14, Soderberg 1.83, yield 5.67");
  })) << Accessible(WidgetOf(diagram), QAccessible::Description).toStdString();

  // The marker text makes sure that what is read back comes from this copy and not from an earlier
  // one.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(WindowWidgetOf(safety), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(PumpUntil([&] {
    // The chosen criterion leads the line and the other factors follow in brackets, so the same
    // section starts with 2.13 once Gerber is chosen below.
    return ClipboardText() ==
           "n = 1.88 (DE-Goodman; Gerber 2.13, ASME elliptic 2.14, Soderberg 1.83, yield 5.67; "
           "Kf 1.56, Kfs 1.31, Se 193.1 MPa; shoulder fillet, r/d 0.1, D/d 1.2, d 30 mm, "
           "Sut 690 MPa, Sy 580 MPa, machined, 99 %; Shigley 9th ed.)";
  })) << ClipboardText().toStdString();

  const QImage goodman = PublishedImage(diagram);
  ChooseCriterion(1);
  EXPECT_TRUE(PumpUntil([&] { return LineLabel(kGerber)->font().bold(); }));
  EXPECT_FALSE(LineLabel(kGoodman)->font().bold());
  EXPECT_TRUE(PumpUntil([&] { return PublishedImage(diagram) != goodman; }))
      << "the wider curve and the load line follow the criterion";
  EXPECT_TRUE(Accessible(WidgetOf(diagram), QAccessible::Description)
                  .startsWith("Fatigue diagram, DE-Gerber:"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QMenu* menu = OpenContextMenu(WidgetOf(diagram));
  ASSERT_NE(menu, nullptr);
  // The order of the items matters to the test, which chooses them by index: 0 copies the result
  // and 2 opens the save panel.
  EXPECT_EQ(ItemTexts(menu), QStringList({"Copy result", "Copy chart", "Save chart as\u2026"}));
  // The menu can be open before its first item is enabled, so the test waits rather than choosing
  // a disabled item.
  ASSERT_TRUE(PumpUntil([&] { return menu->actions().at(0)->isEnabled(); }));
  Choose(menu, 0);
  EXPECT_TRUE(PumpUntil([&] {
    return ClipboardText().startsWith(
        "n = 2.13 (DE-Gerber; Goodman 1.88, ASME elliptic 2.14, Soderberg 1.83, yield 5.67;");
  })) << ClipboardText().toStdString();

  // Copy chart: the diagram's pixels.
  QApplication::clipboard()->clear();
  QTest::keyClick(WindowWidgetOf(safety), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(PumpUntil([&] {
    const QImage image = QApplication::clipboard()->image();
    return image.width() == 507 && image.height() == 301;
  }));

  menu = OpenContextMenu(WidgetOf(diagram));
  ASSERT_NE(menu, nullptr);
  Choose(menu, 2);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr);
  // fileNameEdit is the object name inside Qt's own file dialog. A native panel has no such child,
  // and the check below would then stop the test.
  auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  // The D/d of 1.2 appears as 1_2, which leaves the dot before the extension as the only one in
  // the name.
  EXPECT_EQ(name->text(), QStringLiteral("n-shoulder-Dd-1_2.png"));
  // The panel is dismissed, so the test checks the suggested name without writing a file.
  panel->reject();
  SettleSafety();
}

}  // namespace
