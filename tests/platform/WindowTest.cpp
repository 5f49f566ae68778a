// The kit's window, threads, controls and menus, driven through the real
// widgets under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <string>

#include "FormWindow.h"
#include "KitTestAccess.h"
#include "KitTesting.h"
#include "platform/PopUpMenu.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

class FormWindowTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new FormWindow(log);
    window->Show();
    // The window appears once its first frame is published.
    ASSERT_TRUE(PumpUntil([&] { return log.draws.load() > 0; }));
    ASSERT_TRUE(PumpUntil([&] { return WindowWidgetOf(window)->isVisible(); }));
  }

  void TearDown() override
  {
    if (BPrivate::WindowRegistry::Instance().HasLiveWindows())
      window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }

  QLineEdit* Edit(BTextControl* control) { return WidgetOf(control)->findChild<QLineEdit*>(); }

  HookLog log;
  FormWindow* window = nullptr;
};

TEST_F(FormWindowTest, HooksRunOnTheWindowThreadAndAttachOnTheCaller)
{
  EXPECT_EQ(log.attachedThread, std::this_thread::get_id());
  EXPECT_NE(log.drawThread, std::thread::id());
  EXPECT_NE(log.drawThread, std::this_thread::get_id());
}

TEST_F(FormWindowTest, ButtonPressTravelsUpTheHandlerChainToTheWindow)
{
  auto* button = qobject_cast<QPushButton*>(WidgetOf(window->view->button));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(PumpUntil([&] { return !log.Messages().empty(); }));
  EXPECT_EQ(log.Messages(), std::vector<uint32>{kMsgPress});
  EXPECT_NE(log.messageThread, std::this_thread::get_id());
  // The window's own handling is the end of the chain.
  EXPECT_EQ(BPrivate::KitTestAccess::LastUnhandled(window), kMsgPress);
}

TEST_F(FormWindowTest, MenuItemMessageReachesTheWindow)
{
  auto* bar = qobject_cast<QMenuBar*>(WidgetOf(window->FindView("MenuBar")));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("Menu"));
  QMenu* menu = bar->actions()[0]->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_TRUE(menu->actions()[0]->shortcut().isEmpty());
  menu->actions()[0]->trigger();
  ASSERT_TRUE(PumpUntil([&] { return !log.Messages().empty(); }));
  EXPECT_EQ(log.Messages(), std::vector<uint32>{kMsgMenu});
}

TEST_F(FormWindowTest, TypedTextIsWhatTextReturnsOnTheWindowThread)
{
  QLineEdit* edit = Edit(window->view->first);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("0.25 "));
  edit->insert(QString::fromUtf8("é"));  // what an input method delivers
  std::string seen;
  RunInWindow(window, [&] { seen = window->view->first->Text(); });
  EXPECT_EQ(seen, "0.25 é");
  // Alt with a letter no menu takes types nothing; Ctrl+Alt (AltGr on some
  // desktops) still does.
  QTest::keyClick(edit, Qt::Key_T, Qt::AltModifier);
  QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(edit->text(), QString::fromUtf8("0.25 éq"));
  // Enter in a field sends nothing: the fields carry no message. Once the
  // window is at rest, whatever Enter sent would have arrived.
  QTest::keyClick(edit, Qt::Key_Return);
  SettleWindow(window);
  EXPECT_TRUE(log.Messages().empty());
}

// A field retyped and entered over and over (as for a long series of
// calculations) keeps a bounded undo history, yet what was typed since the
// last Return can still be undone, step by step, back to the text entered
// then. When the history starts again, the text and selection stay.
TEST_F(FormWindowTest, RetypingAFieldKeepsItsUndoHistoryBoundedAndTheLastEditUndoable)
{
  QLineEdit* edit = Edit(window->view->first);
  edit->setFocus();
  const auto retype = [&](const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  };
  for (int press = 0; press < 2000; press++) {
    retype(QString::number(1.10 + 0.01 * (press % 100), 'f', 2));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  EXPECT_EQ(edit->text(), QStringLiteral("2.09"));
  retype(QStringLiteral("0.75"));
  // Without a bound, 2,000 retypings leave 2,001 steps of undo.
  int steps = 0;
  bool reachedEntered = false;
  while (edit->isUndoAvailable() && steps < 100000) {
    edit->undo();
    steps++;
    reachedEntered = reachedEntered || edit->text() == QStringLiteral("2.09");
  }
  EXPECT_LT(steps, 600) << "the undo history holds " << steps << " steps";
  EXPECT_TRUE(reachedEntered) << "the text entered at the last Return was not undone to";

  // Retyped with Backspace, no selection, and the button pressed with the
  // pointer (the focus stays in the field): bounded as well.
  auto* button = qobject_cast<QPushButton*>(WidgetOf(window->view->button));
  ASSERT_NE(button, nullptr);
  for (int press = 0; press < 1000; press++) {
    for (int i = 0; i < 4; i++)
      QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::number(1.10 + 0.01 * (press % 100), 'f', 2));
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->text(), QStringLiteral("2.09"));
  steps = 0;
  while (edit->isUndoAvailable() && steps < 100000) {
    edit->undo();
    steps++;
  }
  EXPECT_LT(steps, 600) << "the undo history holds " << steps << " steps";
  EXPECT_GE(steps, 8) << "the last retyping (four Backspaces, four characters) was not undoable";

  // One long edit, then a selection made backwards and typed over: the
  // history starts again just before that key, which can be undone, back to
  // the long text with its selection; nothing else changes, on the window
  // thread either.
  const QString longText(300, QLatin1Char('7'));
  retype(longText);
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  ASSERT_EQ(edit->selectedText(), QStringLiteral("77"));
  QTest::keyClick(edit, Qt::Key_5);
  const QString typedOver = QString(297, QLatin1Char('7')) + QStringLiteral("57");
  EXPECT_EQ(edit->text(), typedOver);
  std::string seen;
  RunInWindow(window, [&] { seen = window->view->first->Text(); });
  EXPECT_EQ(seen, typedOver.toStdString());
  ASSERT_TRUE(edit->isUndoAvailable());
  edit->undo();
  EXPECT_EQ(edit->text(), longText);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("77"));
  EXPECT_EQ(edit->selectionStart(), 297);
  EXPECT_FALSE(edit->isUndoAvailable());
}

TEST_F(FormWindowTest, FieldsHoldTextsBeyondQtsDefaultCap)
{
  const std::string longText(100000, '7');
  RunInWindow(window, [&] { window->view->second->SetText(longText.c_str()); });
  QLineEdit* edit = Edit(window->view->second);
  ASSERT_TRUE(PumpUntil([&] { return edit->text().size() == 100000; }));
  std::string seen;
  RunInWindow(window, [&] { seen = window->view->second->Text(); });
  EXPECT_EQ(seen.size(), longText.size());
}

TEST_F(FormWindowTest, SetTextIsReadBackAtOnceAndShownSoonAfter)
{
  std::string seen;
  RunInWindow(window, [&] {
    window->view->label->SetText("Kt : 1.69");
    seen = window->view->label->Text();
  });
  EXPECT_EQ(seen, "Kt : 1.69");
  auto* label = qobject_cast<QLabel*>(WidgetOf(window->view->label));
  EXPECT_TRUE(PumpUntil([&] { return label->text() == QStringLiteral("Kt : 1.69"); }));
}

TEST_F(FormWindowTest, EachViewGetsExactlyOneWidget)
{
  // The form's children are added inside AttachedToWindow; they must not be
  // attached a second time when their parent's attachment continues.
  EXPECT_EQ(WindowWidgetOf(window)->findChildren<QLineEdit*>().size(), 2);
  EXPECT_EQ(WindowWidgetOf(window)->findChildren<QPushButton*>().size(), 1);
}

TEST_F(FormWindowTest, NavigationReachesTheFieldsButNotTheButton)
{
  EXPECT_EQ(Edit(window->view->first)->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(Edit(window->view->second)->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(WidgetOf(window->view->button)->focusPolicy(), Qt::NoFocus);
}

// Enter or Return in any field presses the window's default button, once;
// without one they send nothing. MakeFocus puts the focus in a field with
// its text selected.
TEST_F(FormWindowTest, TheDefaultButtonTakesEnterFromAnyFieldAndMakeFocusSelectsTheText)
{
  RunInWindow(window, [&] { window->SetDefaultButton(window->view->button); });
  auto* button = qobject_cast<QPushButton*>(WidgetOf(window->view->button));
  ASSERT_TRUE(PumpUntil([&] { return button->isDefault(); }));
  QTest::keyClick(Edit(window->view->first), Qt::Key_Return);
  QTest::keyClick(Edit(window->view->second), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(Edit(window->view->second), Qt::Key_Return, Qt::ControlModifier);  // not Enter
  RunInWindow(window, [] {});
  EXPECT_EQ(log.Messages(), (std::vector<uint32>{kMsgPress, kMsgPress}));

  RunInWindow(window, [&] { window->view->second->MakeFocus(); });
  QLineEdit* second = Edit(window->view->second);
  EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == second; }));
  EXPECT_EQ(second->selectedText(), QStringLiteral("1.2"));

  RunInWindow(window, [&] { window->SetDefaultButton(nullptr); });
  ASSERT_TRUE(PumpUntil([&] { return !button->isDefault(); }));
  QTest::keyClick(second, Qt::Key_Return);
  RunInWindow(window, [] {});
  EXPECT_EQ(log.Messages().size(), 2u);
}

// A field made with a message of its own sends it on Enter or Return, and
// the default button leaves the key to it: the other fields still press the
// default, once each.
TEST_F(FormWindowTest, AFieldWithAMessageOfItsOwnTakesReturnFromTheDefaultButton)
{
  constexpr uint32 kMsgInvoke = 'Invk';
  BTextControl* own = nullptr;
  RunInWindow(window, [&] {
    own = new BTextControl(BRect(10, 300, 180, 310), "txt3", "n :", "2",
                           new BMessage(kMsgInvoke));
    own->SetTarget(window->view);
    window->view->AddChild(own);
    window->SetDefaultButton(window->view->button);
  });
  auto* button = qobject_cast<QPushButton*>(WidgetOf(window->view->button));
  ASSERT_TRUE(PumpUntil([&] { return button->isDefault(); }));
  ASSERT_TRUE(PumpUntil([&] { return WidgetOf(own) != nullptr && Edit(own) != nullptr; }));
  QLineEdit* ownEdit = Edit(own);
  ownEdit->setFocus();
  QTest::keyClick(ownEdit, Qt::Key_Return);
  QTest::keyClick(ownEdit, Qt::Key_Enter, Qt::KeypadModifier);
  QLineEdit* first = Edit(window->view->first);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  RunInWindow(window, [] {});
  EXPECT_EQ(log.Messages(), (std::vector<uint32>{kMsgInvoke, kMsgInvoke, kMsgPress}));
}

// A pop-up menu's shortcuts are shown beside its items and work in the whole
// window, once however many views the menu serves; the Menu key and
// Shift+F10 on a control open it over the view given.
TEST_F(FormWindowTest, APopUpMenusShortcutsWorkWindowWideAndTheKeyboardOpensIt)
{
  BPopUpMenu menu("Menu");
  RunInWindow(window, [&] {
    menu.AddItem(new BMenuItem("Save", new BMessage(kMsgMenu), 'S'));
    menu.AddItem(new BMenuItem("Press", new BMessage(kMsgPress), 'P', B_SHIFT_KEY));
    menu.AttachTo(window->FindView("drawView"));
    menu.AttachKeyboardTo(window->view->button, window->FindView("drawView"));
    menu.AttachTo(window->FindView("iconView"));
  });
  // The GUI thread's part is done in order: the last one is the icon view's.
  QWidget* icon = WidgetOf(window->FindView("iconView"));
  ASSERT_TRUE(PumpUntil([&] { return icon->contextMenuPolicy() == Qt::CustomContextMenu; }));
  QLineEdit* field = Edit(window->view->first);
  QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);  // not a shortcut
  RunInWindow(window, [] {});
  EXPECT_EQ(log.Messages(), (std::vector<uint32>{kMsgMenu, kMsgPress}));

  auto openMenu = [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == QLatin1String("BPopUpMenu") && top->isVisible())
        return qobject_cast<QMenu*>(top);
    }
    return static_cast<QMenu*>(nullptr);
  };
  QWidget* button = WidgetOf(window->view->button);
  QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(PumpUntil([&] { return openMenu() != nullptr; }));
  EXPECT_EQ(openMenu()->parentWidget(), WidgetOf(window->FindView("drawView")));
  QStringList shown;
  for (const QAction* action : openMenu()->actions())
    shown << action->shortcut().toString(QKeySequence::PortableText);
  EXPECT_EQ(shown, (QStringList{"Ctrl+S", "Ctrl+Shift+P"}));
  openMenu()->close();
  const QPoint middle = button->rect().center();
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, button->mapToGlobal(middle));
  QApplication::sendEvent(button, &menuKey);
  ASSERT_TRUE(PumpUntil([&] { return openMenu() != nullptr; }));
  openMenu()->close();
  // A right-click on the control is not the keyboard's.
  QContextMenuEvent click(QContextMenuEvent::Mouse, middle, button->mapToGlobal(middle));
  QApplication::sendEvent(button, &click);
  SettleWindow(window);
  EXPECT_EQ(openMenu(), nullptr);
}

TEST_F(FormWindowTest, ControlsKeepTheFormsFramesWithoutOverlap)
{
  struct Row {
    BView* view;
    QRect expected;  // in the box's coordinates; heights grown to the font
  };
  const Row rows[] = {
      {window->view->first, QRect(10, 20, 171, 20)},
      {window->view->second, QRect(10, 40, 171, 20)},
      {window->view->button, QRect(90, 60, 91, 21)},
      {window->view->FindView("drawView"), QRect(20, 100, 311, 211)},
      {window->view->FindView("iconView"), QRect(210, 20, 131, 61)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.view->Name());
    EXPECT_EQ(WidgetOf(row.view)->geometry(), row.expected);
  }
  QRect label = WidgetOf(window->view->label)->geometry();
  EXPECT_EQ(label.topLeft(), QPoint(10, 70));
  EXPECT_GE(label.height(), 11);
  EXPECT_FALSE(label.intersects(WidgetOf(window->view->button)->geometry()));
  EXPECT_FALSE(label.intersects(WidgetOf(window->view->FindView("drawView"))->geometry()));

  auto* bar = WidgetOf(window->FindView("MenuBar"));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 381, 19));
  QWidget* top = WindowWidgetOf(window);
  EXPECT_EQ(top->size(), QSize(381, 371));
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
}

TEST_F(FormWindowTest, DrawingOutsideDrawStaysUntilTheNextRepaint)
{
  BView* area = window->FindView("drawView");
  const int drawsBefore = log.draws.load();
  RunInWindow(window, [&] {
    area->SetHighColor({0, 200, 50, 255});
    area->StrokeLine(BPoint(130, 0), BPoint(130, 200));
  });
  ASSERT_TRUE(PumpUntil([&] { return PublishedPixel(area, 130, 100).green == 200; }));
  EXPECT_EQ(PublishedPixel(area, 5, 100), (rgb_color{0, 0, 0, 255}));

  RunInWindow(window, [&] { area->Invalidate(); });
  ASSERT_TRUE(PumpUntil([&] { return log.draws.load() > drawsBefore; }));
  ASSERT_TRUE(PumpUntil([&] { return PublishedPixel(area, 130, 100).green == 216; }));
  EXPECT_EQ(PublishedPixel(area, 130, 100), ui_color(B_PANEL_BACKGROUND_COLOR));
  EXPECT_EQ(PublishedPixel(area, 5, 100), (rgb_color{0, 0, 0, 255}));
}

TEST_F(FormWindowTest, ShowingAgainRepaints)
{
  const int drawsBefore = log.draws.load();
  window->Hide();
  FlushGuiEvents();
  ASSERT_FALSE(WindowWidgetOf(window)->isVisible());
  window->Show();
  EXPECT_TRUE(PumpUntil([&] { return log.draws.load() > drawsBefore; }));
}

// A maximize request made through the window's QWindow shows it again.
TEST_F(FormWindowTest, ShowingAVisibleWindowKeepsWhatWasDrawn)
{
  BView* area = window->FindView("drawView");
  RunInWindow(window, [&] {
    area->SetHighColor({0, 200, 50, 255});
    area->StrokeLine(BPoint(130, 0), BPoint(130, 200));
  });
  ASSERT_TRUE(PumpUntil([&] { return PublishedPixel(area, 130, 100).green == 200; }));
  const int drawsBefore = log.draws.load();
  WindowWidgetOf(window)->windowHandle()->showNormal();
  // A repaint the showing asked for would have been drawn by the time the
  // window is at rest.
  SettleWindow(window);
  EXPECT_EQ(log.draws.load(), drawsBefore);
  EXPECT_EQ(PublishedPixel(area, 130, 100).green, 200);
}

TEST_F(FormWindowTest, PressesQueuedFasterThanHandledAreAllHandledInOrder)
{
  auto* button = qobject_cast<QPushButton*>(WidgetOf(window->view->button));
  for (int i = 0; i < 200; i++)
    button->click();
  auto* bar = qobject_cast<QMenuBar*>(WidgetOf(window->FindView("MenuBar")));
  bar->actions()[0]->menu()->actions()[0]->trigger();
  ASSERT_TRUE(PumpUntil([&] { return log.Messages().size() == 201; }));
  std::vector<uint32> expected(200, kMsgPress);
  expected.push_back(kMsgMenu);
  EXPECT_EQ(log.Messages(), expected);
}

TEST_F(FormWindowTest, CloseButtonAsksQuitRequestedOnTheWindowThread)
{
  WindowWidgetOf(window)->close();
  EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
  EXPECT_EQ(log.quitRequests.load(), 1);
  // TearDown's quit request finds the window gone and is dropped.
}

TEST(WindowTest, FindViewSearchesAllDescendantsAndMissesCleanly)
{
  HookLog log;
  auto* window = new FormWindow(log);
  EXPECT_NE(window->FindView("FormView"), nullptr);
  EXPECT_NE(window->FindView("drawView"), nullptr);
  EXPECT_EQ(window->view->FindView("iconView")->Name(), std::string("iconView"));
  EXPECT_EQ(window->FindView("noSuchView"), nullptr);
  EXPECT_EQ(window->FindView(nullptr), nullptr);
  window->Quit();  // never shown: destroyed at once
  EXPECT_FALSE(BPrivate::WindowRegistry::Instance().HasLiveWindows());
}

}  // namespace
