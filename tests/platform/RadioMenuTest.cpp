// A menu in radio mode: its items up to the separator are one group of
// checkable entries of which the marked one shows checked, the item after
// the separator stays a plain command, and marks move on the window thread.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "KitTesting.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

class RadioWindow : public BWindow {
public:
  RadioWindow() : BWindow(BRect(20, 20, 220, 120), "Radio", B_TITLED_WINDOW, B_NOT_RESIZABLE)
  {
    auto* bar = new BMenuBar(BRect(0, 0, 10000, 18), "MenuBar");
    AddChild(bar);
    menu = new BMenu("Choice");
    menu->SetRadioMode(true);
    bar->AddItem(menu);
    menu->AddItem(new BMenuItem("One", new BMessage('one ')));
    menu->AddItem(new BMenuItem("Two", new BMessage('two ')));
    menu->AddSeparatorItem();
    menu->AddItem(new BMenuItem("Three", new BMessage('thre')));
    menu->SetRadioMode(false);
    menu->AddSeparatorItem();
    menu->AddItem(new BMenuItem("Note", new BMessage('note')));
    menu->ItemAt(0)->SetMarked(true);
  }

  BMenu* menu;
};

class RadioMenuTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new RadioWindow;
    window->Show();
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf(window->FindView("MenuBar")));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
      return !bar->actions().isEmpty() && bar->actions()[0]->menu()->actions().size() == 6;
    }));
    qtMenu = bar->actions()[0]->menu();
  }

  void TearDown() override
  {
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }

  QAction* Action(int index) { return qtMenu->actions()[index]; }

  RadioWindow* window = nullptr;
  QMenu* qtMenu = nullptr;
};

TEST_F(RadioMenuTest, GroupItemsAreCheckableAndTheMarkedOneIsChecked)
{
  ASSERT_TRUE(PumpUntil([&] { return Action(0)->isChecked(); }));
  EXPECT_TRUE(Action(0)->isCheckable());
  EXPECT_TRUE(Action(1)->isCheckable());
  EXPECT_FALSE(Action(1)->isChecked());
  EXPECT_TRUE(Action(2)->isSeparator());
  // A separator does not end the group; leaving radio mode does.
  EXPECT_TRUE(Action(3)->isCheckable());
  EXPECT_FALSE(Action(3)->isChecked());
  EXPECT_TRUE(Action(4)->isSeparator());
  EXPECT_FALSE(Action(5)->isCheckable());
  EXPECT_EQ(Action(5)->text(), QStringLiteral("Note"));
}

TEST_F(RadioMenuTest, MarkingAnItemUnmarksTheOthersOfItsGroup)
{
  BMenuItem* marked = nullptr;
  RunInWindow(window, [&] {
    window->menu->ItemAt(1)->SetMarked(true);
    marked = window->menu->FindMarked();
  });
  EXPECT_EQ(marked, window->menu->ItemAt(1));
  EXPECT_FALSE(window->menu->ItemAt(0)->IsMarked());
  EXPECT_TRUE(PumpUntil([&] { return Action(1)->isChecked() && !Action(0)->isChecked(); }));

  // The item past the separator belongs to the same group.
  RunInWindow(window, [&] { window->menu->ItemAt(3)->SetMarked(true); });
  EXPECT_FALSE(window->menu->ItemAt(1)->IsMarked());
  EXPECT_TRUE(PumpUntil([&] { return Action(3)->isChecked() && !Action(1)->isChecked(); }));
  RunInWindow(window, [&] { window->menu->ItemAt(1)->SetMarked(true); });
  EXPECT_TRUE(PumpUntil([&] { return Action(1)->isChecked() && !Action(3)->isChecked(); }));

  // Choosing the checked item leaves it checked; choosing the plain command
  // after radio mode ended checks nothing.
  Action(1)->trigger();
  Action(5)->trigger();
  SettleWindow(window);
  EXPECT_TRUE(Action(1)->isChecked());
  EXPECT_FALSE(Action(5)->isChecked());
}

}  // namespace
