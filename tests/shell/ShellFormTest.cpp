// The form skeleton on its own, in a window of three fields that no real
// window has: what a new window gets from its layout table alone. The real
// windows' own tests check the same behaviours in their forms; these show
// that the skeleton does not lean on two fields, on the main window's codes
// or on every line opening the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <string>
#include <vector>

#include "ExportTesting.h"
#include "KitTesting.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowRegistry.h"
#include "shell/ShellForm.h"

using namespace kit_testing;
using namespace export_testing;

namespace {

constexpr FormCommands kTrialCommands = {'Tcal', 'Tcpr', 'Tcpc', 'Tsav'};

// As RatioField and NotchField: no field first, then the fields in form
// order.
enum class TrialField { kNone, kFirst, kSecond, kThird };

struct TrialOutcome {
  AlertTexts alert;
  std::vector<std::string> alertValues;
  TrialField faultyField;
};

constexpr FormField kTrialFields[] = {
    {{"fa", BRect(10, 20, 180, 30)}, 40, "a"},
    {{"fb", BRect(10, 40, 180, 50)}, 40, "b"},
    {{"fc", BRect(10, 60, 180, 70)}, 40, "c"},
};
constexpr FormLine kMenuLine = {{"la", BRect(10, 90, 170, 100)}, true};
constexpr FormLine kPlainLine = {{"lb", BRect(10, 110, 170, 120)}, false};
constexpr FormPart kTrialButton = {"btn", BRect(200, 25, 300, 45)};
constexpr FormPart kTrialChart = {"chart", BRect(20, 140, 330, 300)};

struct Counts {
  std::atomic<int> calculate{0};
  std::atomic<int> copyResult{0};
  std::atomic<int> copyChart{0};
  std::atomic<int> saveChart{0};
};

class TrialView : public BView {
public:
  TrialView(BRect frame, Counts& counts)
      : BView(frame, "TrialView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
        fForm(kTrialCommands),
        fCounts(counts)
  {
  }

  void AttachedToWindow() override
  {
    fForm.AddBox(this, {"box", BRect(10, 10, 370, 340)}, "Trial form");
    for (const FormField& field : kTrialFields)
      fForm.AddField(field, field.accessibleName, "");
    fForm.AddDefaultButton(kTrialButton);
    fForm.AddLine(kMenuLine, "x : 1.00");
    fForm.AddLine(kPlainLine, "past the data");
    fForm.AddChart(kTrialChart, "Trial chart");
    fForm.AddContextMenu("TrialMenu");
  }

  ShellForm& Form() { return fForm; }
  void CopyResult() { fCounts.copyResult++; }
  void CopyChart() { fCounts.copyChart++; }
  void SaveChart() { fCounts.saveChart++; }

private:
  ShellForm fForm;
  Counts& fCounts;
};

// Calculate! shows the alert of the outcome set last, about its field.
class TrialWindow : public BWindow {
public:
  explicit TrialWindow(Counts& counts)
      : BWindow(BRect(40, 40, 420, 400), "Trial", B_TITLED_WINDOW, B_NOT_RESIZABLE,
                B_CURRENT_WORKSPACE)
  {
    fView = new TrialView(BRect(0, 0, 379, 359), counts);
    AddChild(fView);
    fCounts = &counts;
    Show();
  }

  void MessageReceived(BMessage* message) override
  {
    if (message->what == kTrialCommands.calculate) {
      fCounts->calculate++;
      const TrialOutcome outcome{
          {"Trial alert", "%1 is at fault", "Ok"}, {"c"}, TrialField(fault.load())};
      fView->Form().ShowAlert(ShellAlertKind::kWarning, outcome);
      return;
    }
    if (DispatchExportCommand(message->what, kTrialCommands, *fView))
      return;
    BWindow::MessageReceived(message);
  }

  TrialView* View() const { return fView; }
  std::atomic<int> fault{0};

private:
  TrialView* fView;
  Counts* fCounts;
};

class ShellFormTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new TrialWindow(counts);
    windowWidget = WindowWidgetOf(window);
    ASSERT_TRUE(PumpUntil([&] { return Field("fc") != nullptr && Field("fc")->isVisible(); }));
    // The keys go to the active window.
    windowWidget->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return windowWidget->isActiveWindow(); }));
  }

  void TearDown() override
  {
    auto& registry = BPrivate::WindowRegistry::Instance();
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([&] { return !registry.HasLiveWindows(); }));
    registry.JoinFinished();
    EXPECT_TRUE(PumpUntil([&] { return windowWidget.isNull(); }));
  }

  QLineEdit* Field(const char* name)
  {
    BView* view = window->FindView(name);
    return view == nullptr ? nullptr : WidgetOf(view)->findChild<QLineEdit*>();
  }
  QWidget* Part(const char* name) { return WidgetOf(window->FindView(name)); }
  QPushButton* Button() { return qobject_cast<QPushButton*>(Part("btn")); }
  void Settle() { SettleWindow(window); }

  // The context menu shown, if any.
  static QMenu* ShownMenu()
  {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(top);
      if (menu != nullptr && menu->objectName() == QLatin1String("BPopUpMenu") &&
          menu->isVisible())
        return menu;
    }
    return nullptr;
  }

  Counts counts;
  TrialWindow* window = nullptr;
  QPointer<QWidget> windowWidget;
};

// The table is the form: each field under its accessible name, Tab through
// the fields in table order to Calculate! and round, and Return in any field
// presses Calculate!, the default button.
TEST_F(ShellFormTest, FieldsTakeTheirNamesTabOrderAndDefaultButtonFromTheTable)
{
  const std::vector<QLineEdit*> fields{Field("fa"), Field("fb"), Field("fc")};
  for (size_t i = 0; i < fields.size(); i++)
    EXPECT_EQ(fields[i]->accessibleName().toStdString(), kTrialFields[i].accessibleName);
  EXPECT_TRUE(Button()->isDefault());
  EXPECT_EQ(Button()->text(), QStringLiteral("Calculate!"));

  fields[0]->setFocus();
  const std::vector<QWidget*> expected{fields[1], fields[2], Button(), fields[0]};
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }

  for (QLineEdit* field : fields) {
    const int before = counts.calculate.load();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_NE(WaitForAlert(), nullptr);
    CurrentAlert()->buttons().first()->click();
    EXPECT_TRUE(PumpUntil([] { return CurrentAlert() == nullptr; }));
    EXPECT_EQ(counts.calculate.load(), before + 1);
  }
}

// The alert names its values, then the focus goes to the field the outcome
// names, wherever it was, with its text selected; an alert about no field
// leaves the focus where it was.
TEST_F(ShellFormTest, AfterTheAlertTheFocusIsOnTheFieldAtFaultWithItsTextSelected)
{
  Field("fa")->setText("1");
  Field("fb")->setText("22");
  Field("fc")->setText("333");
  struct FaultRow {
    TrialField fault;
    const char* pressedIn;
    const char* focusAfter;
  };
  const FaultRow rows[] = {
      {TrialField::kFirst, "fc", "fa"},
      {TrialField::kThird, "fa", "fc"},
      {TrialField::kSecond, "fb", "fb"},
      {TrialField::kNone, "fc", "fc"},
  };
  for (const FaultRow& row : rows) {
    SCOPED_TRACE(row.focusAfter);
    window->fault = static_cast<int>(row.fault);
    QLineEdit* pressedIn = Field(row.pressedIn);
    pressedIn->setFocus();
    pressedIn->deselect();
    QTest::keyClick(pressedIn, Qt::Key_Return);
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("c is at fault"));
    box->buttons().first()->click();
    QLineEdit* field = Field(row.focusAfter);
    EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == field; }));
    if (row.fault != TrialField::kNone) {
      EXPECT_TRUE(PumpUntil([&] { return field->selectedText() == field->text(); }));
    }
  }
}

// The chart and the line that opens the menu share it; the other line does
// not. Copy result is offered only once enabled, and each item and its key
// reaches the view's own handler, and only that, through the window's
// dispatch.
TEST_F(ShellFormTest, TheContextMenuServesChartAndChosenLinesAndReachesTheHandlers)
{
  for (const char* name : {"chart", "la"}) {
    SCOPED_TRACE(name);
    QMenu* menu = OpenContextMenu(Part(name));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemTexts(menu), (QStringList{QStringLiteral("Copy result"),
                                            QStringLiteral("Copy chart"),
                                            QStringLiteral("Save chart as…")}));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    EXPECT_EQ(menu->actions().at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    menu->close();
    Settle();
  }
  QContextMenuEvent click(QContextMenuEvent::Mouse, Part("lb")->rect().center(),
                          Part("lb")->mapToGlobal(Part("lb")->rect().center()));
  QApplication::sendEvent(Part("lb"), &click);
  Settle();
  FlushGuiEvents();
  EXPECT_EQ(ShownMenu(), nullptr);

  // The keys work with or without a result (a view's CopyResult does
  // nothing without one).
  Button()->setFocus();
  struct KeyRow {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    std::atomic<int>& count;
  };
  const KeyRow keys[] = {
      {Qt::ControlModifier, Qt::Key_C, counts.copyResult},
      {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C, counts.copyChart},
      {Qt::ControlModifier, Qt::Key_S, counts.saveChart},
  };
  for (const KeyRow& row : keys) {
    QTest::keyClick(Button(), row.key, row.modifiers);
    EXPECT_TRUE(PumpUntil([&] { return row.count.load() == 1; }));
    Settle();
    EXPECT_EQ(counts.copyResult + counts.copyChart + counts.saveChart, &row - keys + 1);
  }
  EXPECT_EQ(counts.calculate.load(), 0);

  RunInWindow(window, [&] { window->View()->Form().EnableCopyResult(true); });
  // The Menu key on the default button opens the same menu, Copy result now
  // offered; choosing it reaches the handler again.
  const QPoint middle = Button()->rect().center();
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, Button()->mapToGlobal(middle));
  QApplication::sendEvent(Button(), &menuKey);
  ASSERT_TRUE(PumpUntil([] { return ShownMenu() != nullptr; }));
  QMenu* menu = ShownMenu();
  EXPECT_TRUE(menu->actions().at(0)->isEnabled());
  Choose(menu, 0);
  EXPECT_TRUE(PumpUntil([&] { return counts.copyResult.load() == 2; }));
}

// A field's text is read whole, NULs included, so that the strict number
// rule refuses it; setting the text it already has leaves it whole.
TEST_F(ShellFormTest, FieldTextIsReadWholeAndAnUnchangedTextIsLeftAlone)
{
  const std::string withNul("12\0" "3", 4);
  Field("fb")->setText(QString::fromUtf8(withNul.data(), 4));
  Settle();
  std::string read;
  RunInWindow(window, [&] { read = window->View()->Form().FieldText(1); });
  EXPECT_EQ(read, withNul);

  RunInWindow(window, [&] {
    ShellForm& form = window->View()->Form();
    form.SetFieldText(1, withNul);
    form.SetFieldText(2, "4.5");
    read = form.FieldText(1);
  });
  EXPECT_EQ(read, withNul);
  EXPECT_TRUE(PumpUntil([&] { return Field("fc")->text() == QStringLiteral("4.5"); }));
}

}  // namespace
