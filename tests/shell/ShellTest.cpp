// The whole window as a user meets it, in-process under the offscreen
// platform: the form, Calculate!, the range warnings, the menus and alerts.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "KitTestAccess.h"
#include "model/CalculateCommand.h"
#include "RealWindowFixture.h"

using namespace kit_testing;

using ShellTest = RealWindowFixture;

namespace {

TEST_F(ShellTest, StartsWithTheInitialTextsAndTheBareChart)
{
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.10"));
  EXPECT_EQ(Field(kDiameterRatioFieldName)->text(), QStringLiteral("1.2"));
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
  EXPECT_TRUE(IsBlack(Chart(30, 50)));    // Kt axis
  EXPECT_TRUE(IsBlack(Chart(200, 200)));  // r/d axis
  EXPECT_FALSE(IsGreen(Chart(130, 160)));
  EXPECT_FALSE(IsBlack(Chart(310, 130)));
}

TEST_F(ShellTest, CalculateShowsTheResultAndPlotsTheCurve)
{
  PressCalculate();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
  EXPECT_TRUE(IsGreen(Chart(130, 160)));  // the vertical cross line
  EXPECT_TRUE(IsGreen(Chart(80, 115)));   // the horizontal one
  bool curveNear130 = false;
  for (int y = 127; y <= 133; y++)
    curveNear130 = curveNear130 || IsBlack(Chart(310, y));
  EXPECT_TRUE(curveNear130);
  // The fields are neither reformatted nor cleared.
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.10"));
}

struct RejectRow {
  std::string radiusRatio;
  std::string diameterRatio;
  const char* title;
  const char* message;
};

// A refused entry shows one warning; the result it would stand beside goes
// back to the first text, while the chart keeps its curve.
TEST_F(ShellTest, ARatioOutOfRangeShowsOneWarningAndTakesTheResultBackToItsFirstText)
{
  const RejectRow rows[] = {
      {"0.31", "1.2", "r/d out of range",
       "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)"},
      {"0,1", "1.2", "r/d is not a number",
       "The text entered for r/d is not a number.\nWrite it with a decimal point, as in 0.10"},
      {"0.1", "2,5", "D/d is not a number",
       "The text entered for D/d is not a number.\nWrite it with a decimal point, as in 1.2"},
      // A NUL reaches the command as part of the field's text, not as its end.
      {std::string("0.1\0x", 5), "1.2", "r/d is not a number",
       "The text entered for r/d is not a number.\nWrite it with a decimal point, as in 0.10"},
      {"0", "5", "r/d out of range",
       "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)"},
      {"0.1", "3.01", "D/d out of range",
       "The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)"},
  };
  for (const RejectRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.radiusRatio) + " | " + row.diameterRatio);
    Enter("0.10", "1.2");
    PressCalculate();
    ASSERT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
    const QImage before = ChartImage();
    Enter(row.radiusRatio, row.diameterRatio);
    CalculateButton()->click();
    ASSERT_NO_FATAL_FAILURE(ExpectWarningAndDismiss(row.title, row.message));
    EXPECT_EQ(CurrentAlert(), nullptr);  // one alert only, even for 0 | 5
    EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
    EXPECT_EQ(ChartImage(), before);
  }
}

TEST_F(ShellTest, ResultsPileUpUntilARepaintLeavesTheFrameAlone)
{
  PressCalculate();
  Enter("0.02", "1.5");
  PressCalculate();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 2.99"));
  EXPECT_TRUE(IsGreen(Chart(50, 180)));   // the second vertical cross line
  EXPECT_TRUE(IsGreen(Chart(130, 180)));  // the first one is still there

  RunInWindow(window, [&] { chart->Invalidate(); });
  Settle();
  EXPECT_FALSE(IsGreen(Chart(50, 180)));
  EXPECT_FALSE(IsGreen(Chart(130, 180)));
  EXPECT_TRUE(IsBlack(Chart(30, 50)));
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 2.99"));
}

// Calculate! is the form's default button: Enter or Return in either field
// presses it; typing alone calculates nothing.
TEST_F(ShellTest, EnterOrReturnInEitherFieldPressesCalculate)
{
  QLineEdit* field = Field(kRadiusRatioFieldName);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("0.2"));
  Settle();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
  EXPECT_TRUE(CalculateButton()->isDefault());

  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_EQ(ResultText(), EvaluateRatioTexts("0.2", "1.2").label);
  EXPECT_TRUE(IsGreen(Chart(230, 190)));

  QLineEdit* second = Field(kDiameterRatioFieldName);
  second->setFocus();
  second->selectAll();
  QTest::keyClicks(second, QStringLiteral("2"));
  QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
  Settle();
  EXPECT_EQ(ResultText(), EvaluateRatioTexts("0.2", "2").label);
}

// Tab goes r/d, D/d, Calculate! and round; nothing else takes the focus.
TEST_F(ShellTest, TabGoesRdDdCalculateAndRound)
{
  QLineEdit* first = Field(kRadiusRatioFieldName);
  const std::vector<QWidget*> expected{Field(kDiameterRatioFieldName), CalculateButton(), first};
  std::vector<QWidget*> reached;
  QWidget* widget = first;
  for (int i = 0; i < 50 && reached.size() < 4; i++) {
    widget = widget->nextInFocusChain();
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == first->window())
      reached.push_back(widget);
    if (widget == first)
      break;
  }
  EXPECT_EQ(reached, expected);

  // And the keys do it: Tab from r/d twice lands on Calculate!, where Space
  // and Return press it.
  first->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), CalculateButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
}

// After an alert about an entry the focus is back on it with its text
// selected, ready to be typed over; the fit-range alert is about r/d.
TEST_F(ShellTest, AfterAnAlertTheFocusIsOnTheFieldAtFaultWithItsTextSelected)
{
  struct FaultRow {
    const char* radiusRatio;
    const char* diameterRatio;
    const char* field;
  };
  const FaultRow rows[] = {
      {"0,1", "1.2", kRadiusRatioFieldName},
      {"0.31", "1.2", kRadiusRatioFieldName},
      {"0.1", "x", kDiameterRatioFieldName},
      {"0.1", "3.01", kDiameterRatioFieldName},
  };
  for (const FaultRow& row : rows) {
    SCOPED_TRACE(std::string(row.radiusRatio) + " | " + row.diameterRatio);
    Enter(row.radiusRatio, row.diameterRatio);
    CalculateButton()->setFocus();
    QTest::keyClick(CalculateButton(), Qt::Key_Return);
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    box->buttons().first()->click();
    QLineEdit* field = Field(row.field);
    EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == field; }));
    EXPECT_EQ(field->selectedText(), field->text());
  }
}

TEST_F(ShellTest, MenusHoldTheFileCommandsModelsTheirNoteAndAboutWithTriggers)
{
  auto* bar = qobject_cast<QMenuBar*>(WidgetOf(window->FindView(kMenuBarName)));
  ASSERT_EQ(bar->actions().size(), 4);
  struct TitleRow {
    const char* text;
    const char* trigger;
  };
  const TitleRow titles[] = {{"File", "f"}, {"Model", "m"}, {"Fatigue", "t"}, {"About", "a"}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(MenuLabel(bar->actions()[i]), QString::fromUtf8(titles[i].text));
    EXPECT_EQ(MenuTriggerOf(bar->actions()[i]), QString::fromUtf8(titles[i].trigger));
  }

  // Every model of the list in radio mode, the first chosen, a separator
  // between geometries; a separator; the note.
  QMenu* modelMenu = Menu(kModelMenu);
  ASSERT_EQ(modelMenu->actions().size(), AboutModelsItem() + 1);
  for (const NotchModel* model : models) {
    SCOPED_TRACE(model->menuLabel);
    QAction* action = modelMenu->actions()[ModelItem(*model)];
    EXPECT_EQ(MenuLabel(action), QString::fromUtf8(model->menuLabel));
    EXPECT_FALSE(MenuTriggerOf(action).isEmpty());
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->isChecked(), model == models.front());
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  for (size_t i = 1; i < models.size(); i++) {
    const bool newGeometry = models[i - 1]->geometry != models[i]->geometry;
    EXPECT_EQ(modelMenu->actions()[ModelItem(*models[i]) - 1]->isSeparator(), newGeometry)
        << models[i]->menuLabel;
  }
  EXPECT_TRUE(modelMenu->actions()[AboutModelsItem() - 1]->isSeparator());

  // The File menu's commands, with the keys shown beside them, and the
  // other menus' items.
  struct ItemRow {
    int menu;
    int item;
    const char* text;
    const char* trigger;
    bool checkable;
    const char* keys = "";  // the shortcut shown, in Qt's portable form
  };
  const ItemRow rows[] = {
      {kFileMenu, 0, "Open calculation\u2026", "o", false, "Ctrl+O"},
      {kFileMenu, 1, "Save calculation", "s", false, "Ctrl+Shift+S"},
      {kFileMenu, 2, "Save calculation as\u2026", "a", false},
      {kFileMenu, 4, "Print report\u2026", "p", false, "Ctrl+P"},
      {kFileMenu, 5, "Save report as PDF\u2026", "r", false},
      {kFileMenu, 7, "Quit", "q", false, "Ctrl+Q"},
      {kModelMenu, AboutModelsItem(), "About the models", "a", false},
      {kFatigueMenu, 0, "Notch factor Kf\u2026", "n", false},
      {kFatigueMenu, 1, "Safety factor n\u2026", "s", false},
      {kAboutMenu, 0, "About", "a", false},
  };
  ASSERT_EQ(Menu(kFileMenu)->actions().size(), 8);
  EXPECT_TRUE(Menu(kFileMenu)->actions()[3]->isSeparator());
  EXPECT_TRUE(Menu(kFileMenu)->actions()[6]->isSeparator());
  ASSERT_EQ(Menu(kFatigueMenu)->actions().size(), 2);
  ASSERT_EQ(Menu(kAboutMenu)->actions().size(), 1);
  for (const ItemRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.menu) + "/" + std::to_string(row.item));
    QAction* action = Menu(row.menu)->actions()[row.item];
    EXPECT_FALSE(action->isSeparator());
    EXPECT_EQ(MenuLabel(action), QString::fromUtf8(row.text));
    EXPECT_EQ(MenuTriggerOf(action), QString::fromUtf8(row.trigger));
    EXPECT_EQ(action->isCheckable(), row.checkable);
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
              QString::fromUtf8(row.keys));
  }
}

struct MenuAlertRow {
  int menu;
  int item;
  const char* title;
  QMessageBox::Icon icon;
  bool fixedWidth;
  std::string text;
};

TEST_F(ShellTest, TheModelsNoteAndAboutShowTheirTextsInTheFixedFont)
{
  const MenuAlertRow rows[] = {
      {kModelMenu, AboutModelsItem(), "About the models", QMessageBox::Information, true,
       "Circular Sect. - Force\n"
       "  Tarvex's own curve fit\n"
       "  0 < r/d <= 0.30, 1.01 <= D/d <= 3\n"
       "  Nominal stress 4P/(\u03c0d\u00b2)\n"
       "  Departs from the published trend: on small\n"
       "  steps Kt rises with a larger fillet (D/d\n"
       "  1.01: 1.18 at r/d 0.1, 1.30 at 0.3; D/d 1.05:\n"
       "  1.34 at 0.2, 1.47 at 0.3); it jumps by 1.6 %\n"
       "  at its change of form at D/d 1.05; below the\n"
       "  published charts' smallest fillets it\n"
       "  extrapolates.\n"
       "\n"
       "Circular Sect. - Bending\n"
       "  Pilkey's polynomial for Peterson's Chart 3.10\n"
       "  0 < r/d <= 0.30, 1.01 <= D/d <= 3\n"
       "  0.1 <= t/r <= 20\n"
       "  Nominal stress 32M/(\u03c0d\u00b3)\n"
       "\n"
       "Circular Sect. - Torsion\n"
       "  Pilkey's polynomial for Peterson's Chart 3.12\n"
       "  0 < r/d <= 0.30, 1.09 <= D/d <= 2\n"
       "  0.25 <= t/r <= 4\n"
       "  Nominal stress 16T/(\u03c0d\u00b3)\n"
       "  Kt is the shear-stress factor (Kts).\n"
       "\n"
       "t = (D - d)/2 is the height of the shoulder.\n"
       "\n"
       "Grooved Sect. - Force\n"
       "  Pilkey's polynomial for a U-shaped groove\n"
       "  0 < r/d <= 0.30, 1.01 <= D/d <= 3\n"
       "  0.1 <= h/r <= 50\n"
       "  Nominal stress 4P/(\u03c0d\u00b2)\n"
       "\n"
       "Grooved Sect. - Bending\n"
       "  Pilkey's polynomial for a U-shaped groove\n"
       "  0 < r/d <= 0.30, 1.01 <= D/d <= 3\n"
       "  0.25 <= h/r <= 50\n"
       "  Nominal stress 32M/(\u03c0d\u00b3)\n"
       "\n"
       "Grooved Sect. - Torsion\n"
       "  Pilkey's polynomial for a U-shaped groove\n"
       "  0 < r/d <= 0.30, 1.01 <= D/d <= 3\n"
       "  0.25 <= h/r <= 50\n"
       "  Nominal stress 16T/(\u03c0d\u00b3)\n"
       "  Kt is the shear-stress factor (Kts).\n"
       "\n"
       "h = (D - d)/2 is the depth of the groove; the\n"
       "fits' two sets of coefficients meet at h/r = 2\n"
       "only within 4 %: each curve is drawn as they\n"
       "give it, with its small step there.\n"
       "\n"
       "Fatigue notch factor Kf, for steels\n"
       "  Kf = 1 + q (Kt - 1), q = 1/(1 + \u221aa/\u221ar)\n"
       "  Neuber's \u221aa after Shigley, Eqs. 6-33 to 6-35\n"
       "  Bending or axial force:\n"
       "    340 <= Sut <= 1700 MPa, 50 <= Sut <= 250 kpsi\n"
       "  Torsion:\n"
       "    340 <= Sut <= 1500 MPa, 50 <= Sut <= 220 kpsi\n"
       "  r over 4 mm (0.16 in): past the charts' data.\n"
       "  For such r, Kf errs toward Kt: the safe side.\n"
       "  Smallest r: the smallest r/d, rounded up to\n"
       "  4 decimals, with Kf <= target there and at\n"
       "  every larger r/d of the fit's range; it goes\n"
       "  into the main window, which calculates it.\n"
       "  Grooves: Kf steps at h/r = 2, where the two\n"
       "  sets of coefficients meet; the search takes\n"
       "  the step as it is, on whichever side it holds.\n"
       "\n"
       "Fatigue safety factor n, for steels\n"
       "  After Shigley, 9th ed., Eqs. 6-8 to 7-16\n"
       "  A rotating round shaft under bending and\n"
       "  torsion; an axial force is not part of it.\n"
       "  Se = ka kb kc kd ke Se', kc = 1: bending and\n"
       "  torsion make von Mises stresses, with one Kf\n"
       "  on mean and alternating stresses, as Shigley.\n"
       "  Ma is the moment whose stress alternates: on\n"
       "  a rotating shaft, the steady moment.\n"
       "  2.79 <= d <= 254 mm, 0.11 <= d <= 10 in\n"
       "  20 <= T <= 537.8 \u00b0C, 68 <= T <= 1000 \u00b0F\n"
       "  No factor below room temperature; steels that\n"
       "  turn brittle in the cold are not checked.\n"
       "  Sut as for Kf; 0 < Sy <= Sut.\n"
       "  n is the criterion's factor or n yield,\n"
       "  whichever is smaller. Smallest r: the smallest\n"
       "  r/d, rounded up to 4 decimals, where n reaches\n"
       "  the target there and at every larger r/d that\n"
       "  every fit the loads need allows; it goes into\n"
       "  the main window. Smallest d: the smallest d,\n"
       "  rounded up to 0.01 mm (0.001 in), the whole\n"
       "  step scaled with it, within kb's range."},
      {kAboutMenu, 0, "About", QMessageBox::Information, true,
       "  Calculation of concentration's\n        factor of stress Kt\n\n"
       "           written  by\n        The Tarvex authors\n\n         to contact me :\n"
       "        the Tarvex README\n\n              2026\n\n"},
  };
  for (const MenuAlertRow& row : rows) {
    SCOPED_TRACE(row.title);
    Menu(row.menu)->actions()[row.item]->trigger();
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8(row.title));
    EXPECT_EQ(box->text(), QString::fromStdString(row.text));
    EXPECT_EQ(box->icon(), row.icon);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QFontInfo(label->font()).fixedPitch(), row.fixedWidth);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Ok"));
    box->buttons()[0]->click();
    Settle();
    EXPECT_EQ(CurrentAlert(), nullptr);
  }
  // The note changes no model.
  EXPECT_TRUE(Menu(kModelMenu)->actions()[0]->isChecked());
}

TEST_F(ShellTest, AnyOtherMessageGoesToTheDefaultHandling)
{
  window->PostMessage('zzzz');
  Settle();
  EXPECT_EQ(BPrivate::KitTestAccess::LastUnhandled(window), static_cast<uint32>('zzzz'));
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
}

TEST_F(ShellTest, WindowViewsAndFramesAreTheForms)
{
  QWidget* top = WindowWidgetOf(window);
  EXPECT_EQ(top->windowTitle(), QStringLiteral("Tarvex"));
  EXPECT_EQ(top->geometry(), QRect(20, 20, 381, 371));
  EXPECT_EQ(top->minimumSize(), top->maximumSize());

  struct FrameRow {
    const char* name;
    BRect frame;
  };
  const FrameRow rows[] = {
      {kTarvexViewName, BRect(0, 19, 380, 370)}, {kMenuBarName, BRect(0, 0, 10000, 18)},
      {kBoxName, BRect(10, 10, 370, 340)}, {kRadiusRatioFieldName, BRect(10, 20, 180, 30)},
      {kDiameterRatioFieldName, BRect(10, 40, 180, 50)},        {kResultLabelName, BRect(10, 70, 80, 80)},
      {kChartAreaName, BRect(20, 100, 330, 310)},  {kSketchAreaName, BRect(210, 20, 340, 80)},
  };
  for (const FrameRow& row : rows) {
    SCOPED_TRACE(row.name);
    BView* view = window->FindView(row.name);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Frame(), row.frame);
  }
  QWidget* box = WidgetOf(window->FindView(kBoxName));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->accessibleName(), QStringLiteral("Calculation of concentration's factor Kt"));
  EXPECT_EQ(CalculateButton()->text(), QStringLiteral("Calculate!"));
  EXPECT_EQ(CalculateButton()->geometry(), QRect(90, 60, 91, 21));
}

}  // namespace
