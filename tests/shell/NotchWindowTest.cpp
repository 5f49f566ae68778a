// The notch-factor window as a user meets it, in-process under the offscreen
// platform, opened from the real main window: the result that arrives from
// the main window, the checks' alerts, the Units menu, the chart, the copies,
// and how the window opens, comes to the front and hides.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <cmath>

#include "ExportTesting.h"
#include "NotchWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/NotchModels.h"
#include "model/TorsionModel.h"
#include "platform/DrawingRecord.h"
#include "shell/ChartFileName.h"
#include "shell/NotchLayout.h"

using namespace kit_testing;
using namespace export_testing;
using namespace notch_testing;

namespace {

using NotchWindowTest = NotchWindowFixture;

TEST_F(NotchWindowTest, OpensBesideTheMainWindowOnceComesToTheFrontAndHidesWhenClosed)
{
  EXPECT_TRUE(NotchWindows().empty()) << "made before it was asked for";
  OpenNotch();
  QWidget* widget = WindowWidgetOf(notch);
  EXPECT_EQ(widget->windowTitle(), QString::fromUtf8(kNotchTitle));
  EXPECT_GT(widget->frameGeometry().left(), windowWidget->frameGeometry().right());
  EXPECT_EQ(widget->geometry().top(), windowWidget->geometry().top());
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QString());
  EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QString());
  EXPECT_EQ(Accessible(NotchField(kNotchDiameterFieldName), QAccessible::Name), "d");
  EXPECT_EQ(Accessible(NotchField(kNotchStrengthFieldName), QAccessible::Name), "Sut");
  EXPECT_EQ(Accessible(WidgetOf(notchChart), QAccessible::Name), "Kt and Kf chart");
  EXPECT_EQ(Accessible(WidgetOf(notchChart), QAccessible::Description),
            "Kt and Kf chart for axial force, no curve yet");
  EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 0.00"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));

  Type("32", "690");
  ChooseUnits(1);
  widget->close();
  ASSERT_TRUE(PumpUntil([&] { return !widget->isVisible(); }));
  EXPECT_TRUE(IsLive(notch));

  // Asked for again: the same window, shown with what was typed and chosen.
  Menu(kFatigueMenu)->actions()[0]->trigger();
  ASSERT_TRUE(PumpUntil([&] { return widget->isVisible(); }));
  ASSERT_EQ(NotchWindows().size(), 1u);
  EXPECT_EQ(WindowWidgetOf(notch), widget);
  // (32 mm and 690 MPa in inches and kpsi)
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("1.25984"));
  EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QStringLiteral("100.076"));
  EXPECT_TRUE(UnitsMenu()->actions().at(1)->isChecked());
  Menu(kFatigueMenu)->actions()[0]->trigger();
  SettleNotch();
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(NotchWindows().size(), 1u);
}

TEST_F(NotchWindowTest, AResultArrivesAlsoInAWindowOpenedAfterItAndAChangeOfModelClearsIt)
{
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");  // Shigley's shoulder in bending
  OpenNotch();
  EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 1.68"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));

  Type("32", "690");
  PressNotchCalculate();
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 3.00 mm"));
  EXPECT_TRUE(Shows(kNotchRootLineName, "\u221aa : 0.314 \u221amm"));
  EXPECT_TRUE(Shows(kNotchSensitivityLineName, "q : 0.85"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));
  EXPECT_EQ(Accessible(qobject_cast<QLabel*>(WidgetOf(notch->FindView(kNotchKfLineName))),
                       QAccessible::Name),
            QStringLiteral("Kf : 1.58"));
  EXPECT_TRUE(Shows(kNotchBeyondLineName, ""));

  // A new result with both fields passing: recomputed, no alert; r = 0.15 d
  // lies past the charts' 4 mm.
  MainResult(ModelItem(BendingModel()), "0.15", "1.1875");
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 4.80 mm"));
  EXPECT_TRUE(Shows(kNotchBeyondLineName, "r beyond 4 mm: past the charts' data"));
  EXPECT_NE(Line(kNotchKfLineName), QStringLiteral("Kf : 1.58"));

  // A new result while a field fails: Kt only, and no alert.
  Type("32", "2000");
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 1.68"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));

  Type("32", "690");
  PressNotchCalculate();
  ASSERT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));
  Menu(kModelMenu)->actions()[ModelItem(TorsionModel())]->trigger();
  Settle();
  SettleNotch();
  EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 0.00"));
  EXPECT_TRUE(Shows(kNotchSensitivityLineName, "q : 0.00"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
  EXPECT_FALSE(IsBlue(NotchChart(230, 130)));
  ClickNotchCalculate();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("No Kt yet"));
  box->buttons()[0]->click();
  SettleNotch();
}

TEST_F(NotchWindowTest, CalculateWithoutKtShowsTheInformationFirst)
{
  OpenNotch();
  ClickNotchCalculate();  // empty fields: the missing Kt is said first
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("No Kt yet"));
  EXPECT_EQ(box->text(), QStringLiteral("Calculate Kt in the main window first."));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Ok"));
  box->buttons()[0]->click();
  SettleNotch();
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
}

struct AlertRow {
  int model;   // in the Model menu
  int units;   // in the Units menu
  const char* diameter;
  const char* strength;
  const char* title;
  const char* message;
};

TEST_F(NotchWindowTest, TheChecksAlertInOrderWithTheirUnitSystemsTexts)
{
  const int kForce = ModelItem(ForceModel());
  const int kBending = ModelItem(BendingModel());
  const int kTorsion = ModelItem(TorsionModel());
  const AlertRow rows[] = {
      {kBending, 0, "3,2", "x", "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0"},
      {kBending, 0, "0", "x", "d out of range", "d must be greater than 0\nand at most 10000 mm."},
      {kBending, 0, "10000.01", "x", "d out of range", "d must be greater than 0\nand at most 10000 mm."},
      {kBending, 1, "393.71", "x", "d out of range", "d must be greater than 0\nand at most 393.7 in."},
      {kBending, 0, "inf", "x", "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0"},
      {kBending, 0, "0X20", "x", "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0"},
      {kBending, 0, "32", "0x1.54p8", "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0"},
      {kBending, 0, "32", "690 MPa", "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0"},
      {kBending, 0, "32", "339.99", "Sut out of range",
       "For steels under bending or axial force the fit holds\nfor 340 <= Sut <= 1700 MPa"},
      {kTorsion, 0, "32", "1500.01", "Sut out of range",
       "For steels under torsion the fit holds\nfor 340 <= Sut <= 1500 MPa"},
      {kBending, 1, "x", "x", "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 1.25"},
      {kBending, 1, "1.25", "x", "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 100.0"},
      {kForce, 1, "1.25", "49.3", "Sut out of range",
       "For steels under bending or axial force the fit holds\nfor 50 <= Sut <= 250 kpsi"},
      {kTorsion, 1, "1.25", "220.5", "Sut out of range",
       "For steels under torsion the fit holds\nfor 50 <= Sut <= 220 kpsi"},
  };
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");
  OpenNotch();
  for (const AlertRow& row : rows) {
    SCOPED_TRACE(std::string(row.diameter) + " / " + row.strength);
    MainResult(row.model, "0.1", "1.2");
    ChooseUnits(row.units);
    Type(row.diameter, row.strength);
    ClickNotchCalculate();
    ExpectWarningAndDismiss(row.title, row.message);
    SettleNotch();
    EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
  }
  // The range ends pass as typed, in each unit system.
  const AlertRow ends[] = {
      {kBending, 0, "32", "340", "", ""},    {kBending, 0, "32", "1700", "", ""},
      {kTorsion, 0, "32", "1500", "", ""},   {kBending, 1, "1.25", "50", "", ""},
      {kBending, 1, "1.25", "250", "", ""},  {kTorsion, 1, "1.25", "220", "", ""}};
  for (const AlertRow& row : ends) {
    SCOPED_TRACE(row.strength);
    MainResult(row.model, "0.1", "1.2");
    ChooseUnits(row.units);
    Type(row.diameter, row.strength);
    PressNotchCalculate();
    EXPECT_EQ(CurrentAlert(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return Line(kNotchKfLineName) != QStringLiteral("Kf : 0.00"); }));
  }
}

TEST_F(NotchWindowTest, SwitchingUnitsResetsTheResultsAndConvertsWhatWasTyped)
{
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");
  OpenNotch();
  EXPECT_TRUE(UnitsMenu()->actions().at(0)->isChecked());
  EXPECT_EQ(MenuLabel(UnitsMenu()->actions().at(0)), QStringLiteral("mm, MPa"));
  EXPECT_EQ(MenuLabel(UnitsMenu()->actions().at(1)), QStringLiteral("in, kpsi"));
  Type("32", " 690.0");
  PressNotchCalculate();
  ASSERT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));

  // 32 mm is 1.25984 in, 690 MPa 100.076 kpsi: the same shaft, not an 813 mm one.
  ChooseUnits(1);
  EXPECT_TRUE(UnitsMenu()->actions().at(1)->isChecked());
  EXPECT_FALSE(UnitsMenu()->actions().at(0)->isChecked());
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 0.000 in"));
  EXPECT_TRUE(Shows(kNotchRootLineName, "\u221aa : 0.0000 \u221ain"));
  EXPECT_TRUE(Shows(kNotchSensitivityLineName, "q : 0.00"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
  EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 1.68"));
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("1.25984"));
  EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QStringLiteral("100.076"));
  auto* diameter = qobject_cast<QLabel*>(
      WidgetOf(notch->FindView(kNotchDiameterFieldName))->findChild<QLabel*>());
  ASSERT_NE(diameter, nullptr);
  EXPECT_EQ(diameter->text(), QStringLiteral("d (in) : "));

  // Back before any edit: the texts exactly as typed, the results still
  // blank until the next Calculate!.
  ChooseUnits(0);
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("32"));
  EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QStringLiteral(" 690.0"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
  ChooseUnits(1);

  // The converted texts give the same Kf in inches.
  PressNotchCalculate();
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 0.118 in"));
  EXPECT_TRUE(Shows(kNotchSensitivityLineName, "q : 0.85"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));

  // An edit in inches is what the next switch converts; a text that is no
  // number stays as typed.
  Type("1.25", "abc");
  ChooseUnits(0);
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("31.75"));
  EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QStringLiteral("abc"));
  EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
}

// The count of calls of op in colour in record.
int CountCalls(const BDrawingRecord& record, BDrawingOp op, rgb_color color)
{
  int count = 0;
  for (const BDrawingCall& call : record) {
    if (call.op == op && call.color == color)
      count++;
  }
  return count;
}

TEST_F(NotchWindowTest, TheChartDrawsBothCurvesWithTheirMarksAndLabelsOnTheModelsAxis)
{
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  OpenNotch();
  BDrawingRecord record;
  RunInWindow(notch, [&] { notchChart->SetDrawingRecord(&record); });
  Type("32", "690");
  PressNotchCalculate();
  SettleNotch();
  BDrawingRecord seen;
  RunInWindow(notch, [&] {
    seen = record;
    notchChart->SetDrawingRecord(nullptr);
  });

  const rgb_color black = {0, 0, 0, 255};
  const rgb_color blue = {0, 0, 255, 255};
  const rgb_color green = {0, 200, 50, 255};
  const int ktSegments = CountCalls(seen, BDrawingOp::StrokeLineTo, black);
  const int kfSegments = CountCalls(seen, BDrawingOp::StrokeLineTo, blue);
  EXPECT_GT(ktSegments, 200);
  EXPECT_EQ(kfSegments, ktSegments);
  EXPECT_EQ(CountCalls(seen, BDrawingOp::StrokeLine, green), 3);

  const NotchModel& bending = *NotchModels()[1];
  const KtAxis& axis = bending.ktAxis;
  const PreparedFit fit = bending.prepare(1.2);
  const double ktAtPoint = bending.evaluate(fit, 0.1);
  const double kfAtPoint = ExpectedKf(ktAtPoint, 3.2, 690);
  std::vector<BDrawingCall> marks;
  std::vector<BDrawingCall> labels;
  BPoint lastBlue;
  bool curvesDrawn = false;  // the frame's own "Kt" comes before the curves
  for (const BDrawingCall& call : seen) {
    if (call.op == BDrawingOp::StrokeLine && call.color == green)
      marks.push_back(call);
    if (call.op == BDrawingOp::StrokeLineTo && call.color == blue)
      curvesDrawn = true;
    if (curvesDrawn && call.op == BDrawingOp::DrawString)
      labels.push_back(call);
    if (call.op == BDrawingOp::StrokeLineTo && call.color == blue)
      lastBlue = call.points[0];
  }
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_FLOAT_EQ(marks[0].points[0].x, 130);
  EXPECT_NEAR(marks[0].points[0].y, kChartOriginY - PixelsPerKt(axis) * ktAtPoint, 0.01);
  EXPECT_FLOAT_EQ(marks[0].points[1].y, kChartOriginY);
  EXPECT_NEAR(marks[2].points[0].y, kChartOriginY - PixelsPerKt(axis) * kfAtPoint, 0.01);
  EXPECT_FLOAT_EQ(marks[2].points[1].x, kChartOriginX);

  // The Kf curve's last point, at r/d 0.28, from q computed here.
  const double kfAtEnd = ExpectedKf(bending.evaluate(fit, 0.28), 0.28 * 32, 690);
  EXPECT_NEAR(lastBlue.x, 310, 0.01);
  EXPECT_NEAR(lastBlue.y, kChartOriginY - PixelsPerKt(axis) * kfAtEnd, 0.01);

  // Each label in its curve's colour, Kt's above Kf's at the right end.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "Kt");
  EXPECT_EQ(labels[0].color, black);
  EXPECT_EQ(labels[1].text, "Kf");
  EXPECT_EQ(labels[1].color, blue);
  EXPECT_LT(labels[0].points[0].y, labels[1].points[0].y);
  EXPECT_GT(labels[1].points[0].x, 250);

  // The pixels: the Kf curve in blue at r/d 0.20 on this model's axis.
  const double kfAt20 = ExpectedKf(bending.evaluate(fit, 0.2), 0.2 * 32, 690);
  EXPECT_TRUE(PumpUntil([&] { return BlueNear(230, kfAt20, axis); }));
  EXPECT_TRUE(IsGreen(NotchChart(130, 190)));

  // A new result repaints the chart: the old Kf curve is gone, the new one
  // shown, nothing piled up.
  const PreparedFit wide = bending.prepare(2.0);
  const double kfWide = ExpectedKf(bending.evaluate(wide, 0.05), 0.05 * 32, 690);
  const double kfNarrow = ExpectedKf(bending.evaluate(fit, 0.05), 0.05 * 32, 690);
  ASSERT_GT(std::fabs(kfWide - kfNarrow) * PixelsPerKt(axis), 6);
  ASSERT_TRUE(BlueNear(80, kfNarrow, axis));
  MainResult(ModelItem(BendingModel()), "0.1", "2.0");
  EXPECT_TRUE(PumpUntil([&] { return BlueNear(80, kfWide, axis); }));
  EXPECT_FALSE(BlueNear(80, kfNarrow, axis));
  EXPECT_TRUE(PumpUntil([&] {
    return WidgetOf(notchChart)->accessibleDescription().startsWith(
        QStringLiteral("Kt and Kf curves for bending, D/d 2.00; entered point r/d 0.10, Kt "));
  })) << WidgetOf(notchChart)->accessibleDescription().toStdString();
}

TEST_F(NotchWindowTest, CtrlCAndTheContextMenuCopyTheLineAndTheSavePanelProposesItsName)
{
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");
  OpenNotch();
  QMenu* menu = OpenContextMenu(WidgetOf(notchChart));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), QStringList({"Copy result", "Copy chart", "Save chart as\u2026"}));
  EXPECT_FALSE(menu->actions().at(0)->isEnabled());
  menu->close();

  Type("32", "690");
  PressNotchCalculate();
  ASSERT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));
  const QString line = QStringLiteral(
      "Kf = 1.58 (q 0.85, Kt 1.68, r 3.00 mm, d 32 mm, Sut 690 MPa, shoulder fillet in bending; "
      "Neuber's notch sensitivity after Shigley)");

  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(WindowWidgetOf(notch), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(PumpUntil([&] { return ClipboardText() == line; })) << ClipboardText().toStdString();

  QApplication::clipboard()->setText(QStringLiteral("before"));
  menu = OpenContextMenu(WidgetOf(notchChart));
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return menu->actions().at(0)->isEnabled(); }));
  Choose(menu, 0);
  EXPECT_TRUE(PumpUntil([&] { return ClipboardText() == line; }));

  menu = OpenContextMenu(WidgetOf(notchChart));
  ASSERT_NE(menu, nullptr);
  Choose(menu, 2);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr);
  auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), QStringLiteral("kf-shoulder-bending-Dd-1_19.png"));
  panel->reject();
  SettleNotch();
}

// The keyboard as in the main window: Return in a field presses Calculate!,
// and after an alert about a field the focus is back in it, its text
// selected; "No Kt yet" concerns no field.
TEST_F(NotchWindowTest, ReturnCalculatesAndAfterAnAlertTheFocusIsOnTheFieldAtFault)
{
  MainResult(ModelItem(BendingModel()), "0.09375", "1.1875");
  OpenNotch();
  struct KeyRow {
    const char* diameter;
    const char* strength;
    const char* faultyField;  // nullptr: a result
  };
  const KeyRow rows[] = {
      {"32,0", "690", kNotchDiameterFieldName},
      {"0", "690", kNotchDiameterFieldName},
      {"32", "abc", kNotchStrengthFieldName},
      {"32", "2000", kNotchStrengthFieldName},
      {"32", "690", nullptr},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(std::string(row.diameter) + " | " + row.strength);
    Type(row.diameter, row.strength);
    QLineEdit* typedIn = NotchField(kNotchStrengthFieldName);
    typedIn->setFocus();
    QTest::keyClick(typedIn, Qt::Key_Return);
    if (row.faultyField == nullptr) {
      EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 1.58"));
      continue;
    }
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    box->buttons().first()->click();
    // The alert gives the focus back to the field typed in before the window
    // moves it: wait for the field at fault to hold it with its text selected.
    QLineEdit* field = NotchField(row.faultyField);
    EXPECT_TRUE(PumpUntil([&] {
      return QApplication::focusWidget() == field && field->selectedText() == field->text();
    })) << "focus in " << (QApplication::focusWidget() == field ? "the field" : "another widget")
        << ", selected \"" << field->selectedText().toStdString() << "\"";
  }
}

// The grooved shaft in bending: its taller axis, and its name in the copied
// line and the file.
TEST_F(NotchWindowTest, AGroovedModelsResultUsesItsOwnAxisAndNamesTheGroove)
{
  const NotchModel& groove = GrooveBendingModel();
  MainResult(ModelItem(groove), "0.05", "2");
  OpenNotch();
  BDrawingRecord record;
  RunInWindow(notch, [&] { notchChart->SetDrawingRecord(&record); });
  // Pilkey's groove fit gives 2.514 here; r = 1.6 mm, q from Shigley's form.
  const PreparedFit fit = groove.prepare(2.0);
  const double kt = groove.evaluate(fit, 0.05);
  ASSERT_NEAR(kt, 2.514, 5e-4);
  const double kf = ExpectedKf(kt, 1.6, 690);
  char shown[32];
  std::snprintf(shown, sizeof shown, "Kf : %.2f", kf);

  Type("32", "690");
  PressNotchCalculate();
  ASSERT_TRUE(Shows(kNotchKfLineName, shown));
  BDrawingRecord seen;
  RunInWindow(notch, [&] {
    seen = record;
    notchChart->SetDrawingRecord(nullptr);
  });
  const rgb_color green = {0, 200, 50, 255};
  std::vector<BDrawingCall> marks;
  for (const BDrawingCall& call : seen)
    if (call.op == BDrawingOp::StrokeLine && call.color == green)
      marks.push_back(call);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(PixelsPerKt(groove.ktAxis), 25.0);
  EXPECT_NEAR(marks[0].points[0].y, kChartOriginY - 25.0 * kt, 0.01);
  EXPECT_NEAR(marks[2].points[0].y, kChartOriginY - 25.0 * kf, 0.01);

  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(WindowWidgetOf(notch), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(PumpUntil([&] { return ClipboardText().contains(QStringLiteral(", U-groove in bending;")); }))
      << ClipboardText().toStdString();
  EXPECT_EQ(ProposedChartName("kf", groove, {2.0}), "kf-groove-bending-Dd-2.png");
}

// --- Models known by their identity

// A second model of a known geometry and load (a flat bar's shoulder in
// bending, drawn like the round one, with the round one's fit for the test),
// in a list of the test's own: the notch-factor window must take each model
// from the main window as itself, and give each its own file name.
const NotchModel& FlatBarBending()
{
  static const NotchModel model = [] {
    NotchModel flat = BendingModel();
    flat.identity = "flat-shoulder-bending";
    flat.menuCommand = 'mmfb';
    flat.menuLabel = "Flat Bar - Bending";
    flat.fileNameWords = "flat-shoulder-bending";
    flat.notchName = "flat bar's shoulder in bending";
    return flat;
  }();
  return model;
}

NotchModelList ModelsWithAFlatBar()
{
  static const NotchModel* const kModels[] = {&ForceModel(), &BendingModel(), &FlatBarBending()};
  return kModels;
}

class SameGeometryAndLoadTest : public NotchWindowTest {
protected:
  SameGeometryAndLoadTest() { models = ModelsWithAFlatBar(); }

  // The Kf line copied and the file name proposed for the notch chart.
  std::pair<QString, QString> CopiedLineAndName()
  {
    Type("32", "600");
    PressNotchCalculate();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(WindowWidgetOf(notch), Qt::Key_C, Qt::ControlModifier);
    PumpUntil([&] { return ClipboardText() != QStringLiteral("before"); });
    const QString line = ClipboardText();
    QMenu* menu = OpenContextMenu(WidgetOf(notchChart));
    if (menu == nullptr)
      return {line, QString()};
    Choose(menu, 2);
    QFileDialog* panel = WaitForSavePanel();
    if (panel == nullptr)
      return {line, QString()};
    const QString name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    panel->reject();
    SettleNotch();
    return {line, name};
  }
};

TEST_F(SameGeometryAndLoadTest, EachModelReachesTheNotchWindowAsItselfWithItsOwnFileName)
{
  ASSERT_EQ(Menu(kModelMenu)->actions()[ModelItem(FlatBarBending(), models)]->text(),
            QStringLiteral("Flat Bar - Bending"));
  struct Row {
    const NotchModel* model;
    const char* named;  // in the copied line
    const char* fileName;
  };
  const Row rows[] = {
      {&FlatBarBending(), "Sut 600 MPa, flat bar's shoulder in bending;",
       "kf-flat-shoulder-bending-Dd-1_2.png"},
      {&BendingModel(), "Sut 600 MPa, shoulder fillet in bending;",
       "kf-shoulder-bending-Dd-1_2.png"},
      {&FlatBarBending(), "Sut 600 MPa, flat bar's shoulder in bending;",
       "kf-flat-shoulder-bending-Dd-1_2.png"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fileName);
    MainResult(ModelItem(*row.model, models), "0.1", "1.2");
    if (notch == nullptr)
      OpenNotch();
    const auto [line, name] = CopiedLineAndName();
    EXPECT_TRUE(line.contains(QString::fromUtf8(row.named))) << line.toStdString();
    EXPECT_EQ(name, QString::fromUtf8(row.fileName));
  }
  // The main window's own file name follows its model too.
  EXPECT_NE(ProposedChartName("kt", FlatBarBending(), {1.2}),
            ProposedChartName("kt", BendingModel(), {1.2}));
}

}  // namespace
