// Alerts shown from a window's thread block only that thread.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <atomic>

#include "FormWindow.h"
#include "KitTesting.h"
#include "platform/Alert.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

constexpr uint32 kMsgAlert = 'Alrt';
constexpr uint32 kMsgAfter = 'Aftr';

class AlertWindow : public FormWindow {
public:
  using FormWindow::FormWindow;

  void MessageReceived(BMessage* message) override
  {
    if (message->what == kMsgAlert) {
      auto* alert = new BAlert("A title", "first line\nsecond line", "Ok", nullptr, nullptr,
                               B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
      alert->TextView()->SetFontAndColor(be_fixed_font, B_FONT_ALL);
      returned = alert->Go();
      pressedWhenGoReturned = pressed.load();
      goReturned = true;
      return;
    }
    if (message->what == kMsgAfter)
      afterHandled = true;
    FormWindow::MessageReceived(message);
  }

  std::atomic<int32> returned{-2};
  std::atomic<bool> goReturned{false};
  std::atomic<bool> pressed{false};  // set by the test just before it presses the button
  std::atomic<bool> pressedWhenGoReturned{false};
  std::atomic<bool> afterHandled{false};
};

TEST(Alert, BlocksOnlyTheWindowThreadUntilItsButtonIsPressed)
{
  HookLog log;
  auto* window = new AlertWindow(log);
  window->Show();
  window->PostMessage(kMsgAlert);
  window->PostMessage(kMsgAfter);

  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("A title"));
  EXPECT_EQ(box->text(), QStringLiteral("first line\nsecond line"));
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  EXPECT_EQ(box->property("alertType").toInt(), B_WARNING_ALERT);
  EXPECT_EQ(box->window()->windowTitle(), QStringLiteral("A title"));
  EXPECT_EQ(box->window()->windowModality(), Qt::WindowModal);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Ok"));
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(QFontInfo(label->font()).fixedPitch());

  // The GUI thread keeps running (it showed the box and answers this test);
  // the window waits, and the message posted behind the alert with it. No
  // pause is needed to see the wait: Go answers -1 for a box that has not
  // been answered, so the answer 0, and Go returning only after the press,
  // show that it waited for the button however slowly either thread ran.
  EXPECT_FALSE(window->goReturned.load());
  EXPECT_FALSE(window->afterHandled.load());

  window->pressed = true;
  box->buttons()[0]->click();
  ASSERT_TRUE(PumpUntil([&] { return window->afterHandled.load(); }));
  EXPECT_EQ(window->returned.load(), 0);
  EXPECT_TRUE(window->pressedWhenGoReturned.load()) << "Go returned before the button was pressed";
  EXPECT_TRUE(PumpUntil([] { return CurrentAlert() == nullptr; }));

  window->PostMessage(B_QUIT_REQUESTED);
  EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
  BPrivate::WindowRegistry::Instance().JoinFinished();
}

TEST(Alert, ClosedByItsTitleBarReportsTheEscapeButton)
{
  HookLog log;
  auto* window = new AlertWindow(log);
  window->Show();
  window->PostMessage(kMsgAlert);
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  box->close();
  ASSERT_TRUE(PumpUntil([&] { return window->goReturned.load(); }));
  EXPECT_EQ(window->returned.load(), 0);  // the only button, not "no answer"

  window->PostMessage(B_QUIT_REQUESTED);
  EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
  BPrivate::WindowRegistry::Instance().JoinFinished();
}

}  // namespace
