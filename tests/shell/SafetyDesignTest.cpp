// Smallest r and Smallest d in the safety-factor window as a user meets them,
// in-process under the offscreen platform with the real main window: the
// reference section's designs (r/d through the main window's fields and
// Calculate! and back, d into this form's own field), the targets out of
// reach, the checks' order with the focus back on the field at fault, and
// the keys.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "SafetyWindowFixture.h"
#include "model/BendingModel.h"
#include "shell/FormLayout.h"

using namespace kit_testing;
using namespace safety_testing;

namespace {

constexpr int kGoodmanLine = 12;
constexpr int kReliability99 = 3;
constexpr std::array<const char*, 8> kReference = {"30", "690", "580", "20",
                                                   "150", "0",   "0",   "120"};

class SafetyDesignTest : public SafetyWindowFixture {
protected:
  // The main window's reference notch (shoulder in bending, r/d 0.1, D/d
  // 1.2), the safety window open on the reference section and its n.
  void OpenOnTheReference()
  {
    MainResult(ModelItem(BendingModel()), "0.1", "1.2");
    OpenSafety();
    Type(kReference);
    ChooseItem(kSafetyReliabilityFieldName, kReliability99);
    PressSafetyCalculate();
    ASSERT_TRUE(Shows(kGoodmanLine, "n Goodman : 1.88"));
  }

  QLineEdit* Target()
  {
    return WidgetOf(safety->FindView(kSafetyTargetFieldName))->findChild<QLineEdit*>();
  }
  void TypeTarget(const char* text) { Target()->setText(QString::fromUtf8(text)); }
  void Click(const char* button)
  {
    qobject_cast<QPushButton*>(WidgetOf(safety->FindView(button)))->click();
  }

  // Waits until the main window's fields hold the texts and both windows
  // have handled what the design sent them.
  bool MainFieldsShow(const char* radiusRatio, const char* diameterRatio)
  {
    const bool shown = PumpUntil([&] {
      return Field(kRadiusRatioFieldName)->text() == QString::fromUtf8(radiusRatio) &&
             Field(kDiameterRatioFieldName)->text() == QString::fromUtf8(diameterRatio);
    });
    Settle();
    SettleSafety();
    return shown;
  }

  // The one alert shown: its title, icon and text; Ok pressed.
  QString TakeAlert(const char* title, QMessageBox::Icon icon)
  {
    QMessageBox* box = WaitForAlert();
    if (box == nullptr) {
      ADD_FAILURE() << "no alert";
      return QString();
    }
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8(title));
    EXPECT_EQ(box->icon(), icon);
    const QString text = box->text();
    box->buttons().first()->click();
    Settle();
    SettleSafety();
    return text;
  }
};

// The reference: at d 30 target n 1.9 gives r/d 0.108195, written 0.1082
// into the main window with the result's D/d and calculated there; the
// result comes back and this window shows n for it.
TEST_F(SafetyDesignTest, SmallestRadiusFillsTheMainWindowCalculatesAndComesBack)
{
  OpenOnTheReference();
  const std::string labelBefore = ResultText();
  TypeTarget("1.9");
  Click(kSafetySmallestRadiusName);
  ASSERT_TRUE(MainFieldsShow("0.1082", "1.2"));
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return ResultText() != labelBefore; })) << ResultText();
  EXPECT_TRUE(Shows(kGoodmanLine, "n Goodman : 1.90"));
  EXPECT_EQ(SafetyField(0)->text(), QStringLiteral("30"));
}

// Target n 2 at r/d 0.1 gives d 30.6713 mm, typed as 30.68 into this
// form's d and calculated; the main window is left as it was.
TEST_F(SafetyDesignTest, SmallestDiameterTypesTheDesignedDAndCalculates)
{
  OpenOnTheReference();
  const std::string labelBefore = ResultText();
  TypeTarget("2");
  Click(kSafetySmallestDiameterName);
  EXPECT_TRUE(PumpUntil([&] { return SafetyField(0)->text() == QStringLiteral("30.68"); }));
  EXPECT_TRUE(Shows(kGoodmanLine, "n Goodman : 2.00"));
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.1"));
  EXPECT_EQ(ResultText(), labelBefore);

  // In inches the designed d has three decimals and the same n.
  ChooseUnits(1);
  Type({"1.2", "100", "84", "68", "1300", "0", "0", "1000"});
  TypeTarget("2");
  Click(kSafetySmallestDiameterName);
  EXPECT_TRUE(PumpUntil([&] {
    return QRegularExpression(QStringLiteral("^1\\.\\d\\d\\d?$"))
        .match(SafetyField(0)->text())
        .hasMatch();
  })) << SafetyField(0)->text().toStdString();
  // Up by at most 0.001 in past the exact d: n just reaches 2.
  EXPECT_TRUE(PumpUntil([&] {
    return QRegularExpression(QStringLiteral("^n Goodman : 2\\.0[01]$"))
        .match(Line(kGoodmanLine))
        .hasMatch();
  })) << Line(kGoodmanLine).toStdString();
}

// n 2.19 at r/d 0.3 is as high as the fit goes; n at d 254 mm as high as
// the size factor's range allows: an information each, and nothing changes.
TEST_F(SafetyDesignTest, UnreachableTargetsSaySoAndChangeNothing)
{
  OpenOnTheReference();
  const std::string labelBefore = ResultText();
  TypeTarget("2.3");
  Click(kSafetySmallestRadiusName);
  EXPECT_EQ(TakeAlert("n not reachable", QMessageBox::Information),
            QStringLiteral("n stays below 2.30 up to the end of the fit's range\n"
                           "(2.19 at r/d 0.30)."));
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.1"));
  EXPECT_EQ(ResultText(), labelBefore);
  EXPECT_EQ(Line(kGoodmanLine), QStringLiteral("n Goodman : 1.88"));

  TypeTarget("1000");
  Click(kSafetySmallestDiameterName);
  const QString metric = TakeAlert("n not reachable", QMessageBox::Information);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(
                  "^n stays below 1000\\.00 up to the end of the size factor's range\n"
                  "\\(\\d+\\.\\d\\d at d 254 mm\\)\\.$"))
                  .match(metric)
                  .hasMatch())
      << metric.toStdString();
  EXPECT_EQ(SafetyField(0)->text(), QStringLiteral("30"));
  EXPECT_EQ(Line(kGoodmanLine), QStringLiteral("n Goodman : 1.88"));

  ChooseUnits(1);
  PressSafetyCalculate();
  Click(kSafetySmallestDiameterName);
  EXPECT_TRUE(TakeAlert("n not reachable", QMessageBox::Information)
                  .endsWith(QStringLiteral(" at d 10 in).")));
}

struct CheckRow {
  const char* target;
  const char* diameter;
  const char* title;
  int field;  // the field at fault: 0 for d, -1 for target n
};

// "No Kt yet" before anything; then the target before the form's fields,
// which are checked as Calculate! checks them; each alert gives the focus
// back to its field with its text selected, for either button.
TEST_F(SafetyDesignTest, TheChecksRunNoKtFirstThenTheTargetThenTheForm)
{
  OpenSafety();
  TypeTarget("x");
  Type({"x", "x", "x", "x", "x", "x", "x", "x"});
  for (const char* button : {kSafetySmallestRadiusName, kSafetySmallestDiameterName}) {
    Click(button);
    TakeAlert("No Kt yet", QMessageBox::Information);
  }

  MainResult(ModelItem(BendingModel()), "0.1", "1.2");
  const CheckRow rows[] = {
      {"x", "x", "target n is not a number", -1},
      {"2,5", "x", "target n is not a number", -1},
      {"", "x", "target n is not a number", -1},
      {"0", "x", "target n out of range", -1},
      {"-1", "x", "target n out of range", -1},
      {"2", "x", "d is not a number", 0},
      {"2", "1000", "d out of range", 0},
  };
  Type(kReference);
  for (const CheckRow& row : rows) {
    for (const char* button : {kSafetySmallestRadiusName, kSafetySmallestDiameterName}) {
      SCOPED_TRACE(std::string(button) + " | " + row.target + " | " + row.diameter);
      TypeTarget(row.target);
      SafetyField(0)->setText(QString::fromUtf8(row.diameter));
      Click(button);
      const QString text = TakeAlert(row.title, QMessageBox::Warning);
      if (row.field < 0) {
        EXPECT_EQ(text, std::string(row.title) == "target n out of range"
                            ? QStringLiteral("The target must be greater than 0.")
                            : QStringLiteral("The text entered for target n is not a number.\n"
                                             "Write it with a decimal point, as in 1.5"));
      }
      QLineEdit* field = row.field < 0 ? Target() : SafetyField(row.field);
      EXPECT_TRUE(PumpUntil([&] {
        return QApplication::focusWidget() == field && field->selectedText() == field->text();
      }));
      EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.1"));
    }
  }
}

// Return in the target presses Smallest r, not Calculate!; Return in d
// still calculates, and Calculate! never looks at the target.
TEST_F(SafetyDesignTest, ReturnInTheTargetDesignsAndCalculateIgnoresTheTarget)
{
  OpenOnTheReference();
  TypeTarget("no number");
  SafetyField(0)->setText(QStringLiteral("32"));
  PressSafetyCalculate();
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return Line(kGoodmanLine) != QStringLiteral("n Goodman : 1.88"); }));

  QLineEdit* diameter = SafetyField(0);
  diameter->setText(QStringLiteral("30"));
  diameter->setFocus();
  QTest::keyClick(diameter, Qt::Key_Return);
  EXPECT_TRUE(Shows(kGoodmanLine, "n Goodman : 1.88"));
  EXPECT_EQ(CurrentAlert(), nullptr);

  TypeTarget("1.9");
  Target()->setFocus();
  QTest::keyClick(Target(), Qt::Key_Return);
  ASSERT_TRUE(MainFieldsShow("0.1082", "1.2"));
  EXPECT_TRUE(Shows(kGoodmanLine, "n Goodman : 1.90"));
}

}  // namespace
