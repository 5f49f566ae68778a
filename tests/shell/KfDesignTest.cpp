// Smallest r in the notch-factor window as a user meets it, in-process under
// the offscreen platform with the real main window: the design that goes to
// the main window's fields and Calculate! and comes back as its result, the
// target out of reach, the checks' order, the keys, the dashed target line
// and the end of the copied line.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "ExportTesting.h"
#include "NotchWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "drawing/NotchChart.h"
#include "model/BendingModel.h"
#include "platform/DrawingRecord.h"
#include "shell/FormLayout.h"
#include "shell/NotchLayout.h"

using namespace kit_testing;
using namespace export_testing;
using namespace notch_testing;

namespace {

constexpr const char* kShownKf = "Kf : 1.60";

class KfDesignTest : public NotchWindowFixture {
protected:
  // The main window's reference result (shoulder in bending, D/d 1.2, r/d
  // 0.1), the notch window open with d 30 mm and Sut 690 MPa and its Kf.
  void OpenOnTheReference()
  {
    MainResult(ModelItem(BendingModel()), "0.1", "1.2");
    OpenNotch();
    Type("30", "690");
    PressNotchCalculate();
    ASSERT_TRUE(Shows(kNotchRadiusLineName, "r : 3.00 mm"));
  }

  void TypeTarget(const std::string& target)
  {
    NotchField(kNotchTargetFieldName)->setText(QString::fromStdString(target));
  }
  QPushButton* SmallestRadiusButton()
  {
    return qobject_cast<QPushButton*>(WidgetOf(notch->FindView(kNotchSmallestRadiusName)));
  }
  // Presses Smallest r; an alert it shows is left open.
  void ClickSmallestRadius() { SmallestRadiusButton()->click(); }

  // Waits until the main window's fields hold the texts and both windows
  // have handled what the design sent them.
  bool MainFieldsShow(const char* radiusRatio, const char* diameterRatio)
  {
    const bool shown = PumpUntil([&] {
      return Field(kRadiusRatioFieldName)->text() == QString::fromUtf8(radiusRatio) &&
             Field(kDiameterRatioFieldName)->text() == QString::fromUtf8(diameterRatio);
    });
    Settle();
    SettleNotch();
    return shown;
  }

  QString CopiedLine()
  {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(WindowWidgetOf(notch), Qt::Key_C, Qt::ControlModifier);
    PumpUntil([&] { return ClipboardText() != QStringLiteral("before"); });
    return ClipboardText();
  }

  // What the notch chart draws while work runs in the window.
  BDrawingRecord RecordNotchChart(const std::function<void()>& work)
  {
    BDrawingRecord record;
    RunInWindow(notch, [&] { notchChart->SetDrawingRecord(&record); });
    work();
    SettleNotch();
    BDrawingRecord seen;
    RunInWindow(notch, [&] {
      seen = record;
      notchChart->SetDrawingRecord(nullptr);
    });
    return seen;
  }
};

// The two-point lines of the notch chart in the Kf curve's blue: only the
// target's dashes are drawn so (the curve is drawn from the pen).
std::vector<BDrawingCall> BlueLines(const BDrawingRecord& record)
{
  std::vector<BDrawingCall> lines;
  for (const BDrawingCall& call : record) {
    if (call.op == BDrawingOp::StrokeLine && call.color == kNotchFactorBlue)
      lines.push_back(call);
  }
  return lines;
}

// The reference: target 1.6 gives r/d 0.086867, written 0.0869 into the
// main window with the result's D/d, calculated there, and the result comes
// back: r 2.61 mm and Kf 1.60, the Kt of the main window's own label.
TEST_F(KfDesignTest, TheReferenceDesignFillsTheMainWindowCalculatesAndComesBack)
{
  OpenOnTheReference();
  const std::string mainChartBefore = Accessible(WidgetOf(chart), QAccessible::Description)
                                          .toStdString();
  TypeTarget("1.6");
  ClickSmallestRadius();
  ASSERT_TRUE(MainFieldsShow("0.0869", "1.2"));
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 2.61 mm"));
  EXPECT_TRUE(Shows(kNotchKfLineName, kShownKf));
  EXPECT_EQ(Line(kNotchKtLineName).toStdString(), ResultText());
  EXPECT_NE(ResultText(), "Kt : 0.00");
  // The press was the main window's own: its chart piled the new curve.
  const std::string mainChartAfter = Accessible(WidgetOf(chart), QAccessible::Description)
                                         .toStdString();
  EXPECT_NE(mainChartAfter, mainChartBefore);
  EXPECT_NE(mainChartAfter.find("entered point r/d 0.0869"), std::string::npos) << mainChartAfter;
}

// Kf 1.34 at r/d 0.3 is as low as the fit goes: an information, and neither
// window changes.
TEST_F(KfDesignTest, AnUnreachableTargetSaysSoAndChangesNothing)
{
  OpenOnTheReference();
  const QString kfBefore = Line(kNotchKfLineName);
  const std::string labelBefore = ResultText();
  TypeTarget("1.3");
  ClickSmallestRadius();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Kf not reachable"));
  EXPECT_EQ(box->text(), QStringLiteral("Kf stays above 1.30 up to the end of the fit's range\n"
                                        "(1.34 at r/d 0.30)."));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  box->buttons().first()->click();
  Settle();
  SettleNotch();
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.1"));
  EXPECT_EQ(Field(kDiameterRatioFieldName)->text(), QStringLiteral("1.2"));
  EXPECT_EQ(ResultText(), labelBefore);
  EXPECT_EQ(Line(kNotchKfLineName), kfBefore);
  EXPECT_EQ(Line(kNotchRadiusLineName), QStringLiteral("r : 3.00 mm"));
}

struct DesignAlertRow {
  const char* target;
  const char* diameter;
  const char* strength;
  const char* title;
  const char* message;
  const char* faultyField;
};

// "No Kt yet" before anything; then the target before d and Sut, each alert
// giving the focus back to its field; d and Sut as Calculate! checks them.
TEST_F(KfDesignTest, TheChecksRunNoKtFirstThenTheTargetThenDAndSut)
{
  OpenNotch();
  TypeTarget("x");
  Type("x", "x");
  ClickSmallestRadius();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("No Kt yet"));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  box->buttons().first()->click();
  SettleNotch();

  const char* const kTargetNaN =
      "The text entered for target Kf is not a number.\nWrite it with a decimal point, as in 1.6";
  const DesignAlertRow rows[] = {
      {"1,6", "x", "x", "target Kf is not a number", kTargetNaN, kNotchTargetFieldName},
      {"", "x", "x", "target Kf is not a number", kTargetNaN, kNotchTargetFieldName},
      {"nan", "x", "x", "target Kf is not a number", kTargetNaN, kNotchTargetFieldName},
      {"0x1.8p0", "x", "x", "target Kf is not a number", kTargetNaN, kNotchTargetFieldName},
      {"0.99", "x", "x", "target Kf out of range", "The target must be at least 1.",
       kNotchTargetFieldName},
      {"-2", "x", "x", "target Kf out of range", "The target must be at least 1.",
       kNotchTargetFieldName},
      {"1", "x", "x", "d is not a number",
       "The text entered for d is not a number.\nWrite it with a decimal point, as in 32.0",
       kNotchDiameterFieldName},
      {"1.6", "0", "x", "d out of range", "d must be greater than 0\nand at most 10000 mm.",
       kNotchDiameterFieldName},
      {"1.6", "30", "abc", "Sut is not a number",
       "The text entered for Sut is not a number.\nWrite it with a decimal point, as in 690.0",
       kNotchStrengthFieldName},
      {"1.6", "30", "2000", "Sut out of range",
       "For steels under bending or axial force the fit holds\nfor 340 <= Sut <= 1700 MPa",
       kNotchStrengthFieldName},
  };
  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  for (const DesignAlertRow& row : rows) {
    SCOPED_TRACE(std::string(row.target) + " | " + row.diameter + " | " + row.strength);
    TypeTarget(row.target);
    Type(row.diameter, row.strength);
    ClickSmallestRadius();
    ExpectWarningAndDismiss(row.title, row.message);
    QLineEdit* field = NotchField(row.faultyField);
    EXPECT_TRUE(PumpUntil([&] {
      return QApplication::focusWidget() == field && field->selectedText() == field->text();
    }));
    EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.1"));
  }
}

// Return in the target field presses Smallest r, not Calculate!; Return in
// d still calculates, and Calculate! never looks at the target.
TEST_F(KfDesignTest, ReturnInTheTargetDesignsAndCalculateIgnoresTheTarget)
{
  OpenOnTheReference();
  TypeTarget("no number");
  Type("32", "690");
  PressNotchCalculate();
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 3.20 mm"));

  QLineEdit* diameter = NotchField(kNotchDiameterFieldName);
  diameter->setText(QStringLiteral("30"));
  diameter->setFocus();
  QTest::keyClick(diameter, Qt::Key_Return);
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 3.00 mm"));
  EXPECT_EQ(CurrentAlert(), nullptr);

  TypeTarget("1.6");
  QLineEdit* target = NotchField(kNotchTargetFieldName);
  target->setFocus();
  QTest::keyClick(target, Qt::Key_Return);
  ASSERT_TRUE(MainFieldsShow("0.0869", "1.2"));
  EXPECT_TRUE(Shows(kNotchKfLineName, kShownKf));
  EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 2.61 mm"));
}

// While the design is shown the target is a row of short blue lines at its
// Kf, across the Kf curve's columns, dash and gap in turn; a plain result
// draws none.
TEST_F(KfDesignTest, TheChartDrawsTheTargetAsDashesWhileTheDesignIsShown)
{
  OpenOnTheReference();
  const BDrawingRecord plain = RecordNotchChart([&] { PressNotchCalculate(); });
  EXPECT_TRUE(BlueLines(plain).empty());

  TypeTarget("1.6");
  const BDrawingRecord designed = RecordNotchChart([&] {
    ClickSmallestRadius();
    ASSERT_TRUE(MainFieldsShow("0.0869", "1.2"));
    ASSERT_TRUE(Shows(kNotchKfLineName, kShownKf));
  });
  const std::vector<BDrawingCall> dashes = BlueLines(designed);
  ASSERT_GT(dashes.size(), 20u);
  const float row = CurveY(BendingModel().ktAxis, 1.6);
  const float curveStart = CrossPointX(BendingModel().radiusInterval(1.2).lowest);
  for (size_t i = 0; i < dashes.size(); i++) {
    SCOPED_TRACE(i);
    const BPoint from = dashes[i].points[0];
    const BPoint to = dashes[i].points[1];
    EXPECT_FLOAT_EQ(from.y, row);
    EXPECT_FLOAT_EQ(to.y, row);
    EXPECT_GT(to.x, from.x);
    EXPECT_LE(to.x - from.x, kTargetDash - 1);
    if (i > 0) {
      EXPECT_FLOAT_EQ(from.x - dashes[i - 1].points[0].x, kTargetDash + kTargetGap);
    }
  }
  EXPECT_LE(dashes.front().points[0].x, curveStart + 1);
  EXPECT_FLOAT_EQ(dashes.back().points[1].x, kChartRightEdge);

  // On screen: a gap between two dashes shows no blue on the target's row
  // where the curve is far from it.
  const int y = static_cast<int>(std::lround(row));
  const int dashX = static_cast<int>(dashes[20].points[0].x) + 2;
  const int gapX = static_cast<int>(dashes[20].points[1].x) + 2;
  EXPECT_TRUE(PumpUntil([&] { return IsBlue(NotchChart(dashX, y)); }));
  EXPECT_FALSE(IsBlue(NotchChart(gapX, y)));

  const BDrawingRecord after = RecordNotchChart([&] { PressNotchCalculate(); });
  EXPECT_TRUE(BlueLines(after).empty());
}

// The copied line after a design names the target; a result that no design
// produced, in either window, drops it.
TEST_F(KfDesignTest, TheCopiedLineEndsWithTheTargetUntilAPlainResult)
{
  OpenOnTheReference();
  const QString kSuffix = QStringLiteral("; smallest r for Kf <= 1.60");
  EXPECT_FALSE(CopiedLine().endsWith(kSuffix));

  TypeTarget("1.6");
  ClickSmallestRadius();
  ASSERT_TRUE(MainFieldsShow("0.0869", "1.2"));
  ASSERT_TRUE(Shows(kNotchKfLineName, kShownKf));
  const QString designed = CopiedLine();
  EXPECT_TRUE(designed.startsWith(QStringLiteral("Kf = 1.60 ("))) << designed.toStdString();
  EXPECT_TRUE(designed.endsWith(QStringLiteral("after Shigley)") + kSuffix))
      << designed.toStdString();

  PressNotchCalculate();
  const QString recalculated = CopiedLine();
  EXPECT_TRUE(recalculated.startsWith(QStringLiteral("Kf = 1.60 (")));
  EXPECT_FALSE(recalculated.endsWith(kSuffix)) << recalculated.toStdString();

  ClickSmallestRadius();
  ASSERT_TRUE(MainFieldsShow("0.0869", "1.2"));
  EXPECT_TRUE(PumpUntil([&] { return CopiedLine().endsWith(kSuffix); }));
  PressCalculate();  // the same texts, but the user's press
  SettleNotch();
  EXPECT_TRUE(PumpUntil([&] { return !CopiedLine().endsWith(kSuffix); }));
}

}  // namespace
