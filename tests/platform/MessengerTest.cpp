// Windows talking by messages: a messenger carries a copy of a message with
// its values to another window's thread, and is refused once that window
// has gone; a message's values come back as they went in, or not at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include "KitTesting.h"
#include "platform/Message.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

constexpr uint32 kMsgResult = 'Rslt';
constexpr uint32 kMsgForward = 'Frwd';

struct Received {
  std::mutex mutex;
  bool arrived = false;
  BMessage message;
  std::thread::id thread;
};

// Keeps the first kMsgResult it gets; on kMsgForward sends a result of its
// own through the messenger it was given, from its own thread.
class MessageWindow : public BWindow {
public:
  MessageWindow(const char* title, Received& received, BMessenger peer = BMessenger())
      : BWindow(BRect(10, 10, 110, 110), title, B_TITLED_WINDOW, B_NOT_RESIZABLE),
        fReceived(received),
        fPeer(peer)
  {
  }

  void MessageReceived(BMessage* message) override
  {
    if (message->what == kMsgForward) {
      BMessage result(kMsgResult);
      result.AddDouble("kt", 1.6851234567890123);
      result.AddInt32("model", 4);
      result.AddBool("fresh", true);
      result.AddString("name", "shoulder");
      fPeer.SendMessage(&result);
      return;
    }
    if (message->what == kMsgResult) {
      std::lock_guard lock(fReceived.mutex);
      fReceived.arrived = true;
      fReceived.message = *message;
      fReceived.thread = std::this_thread::get_id();
      return;
    }
    BWindow::MessageReceived(message);
  }

private:
  Received& fReceived;
  BMessenger fPeer;
};

class MessengerTest : public testing::Test {
protected:
  void TearDown() override
  {
    auto& registry = BPrivate::WindowRegistry::Instance();
    for (BWindow* window : {sender, receiver}) {
      if (window != nullptr && registry.HasLiveWindows())
        window->PostMessage(B_QUIT_REQUESTED);
    }
    EXPECT_TRUE(PumpUntil([&] { return !registry.HasLiveWindows(); }));
    registry.JoinFinished();
  }

  bool Arrived(Received& received)
  {
    std::lock_guard lock(received.mutex);
    return received.arrived;
  }

  Received atReceiver;
  Received atSender;
  BWindow* receiver = nullptr;
  BWindow* sender = nullptr;
};

TEST_F(MessengerTest, CarriesTheValuesToTheOtherWindowsThread)
{
  receiver = new MessageWindow("Receiver", atReceiver);
  receiver->Show();
  sender = new MessageWindow("Sender", atSender, BMessenger(receiver));
  sender->Show();
  ASSERT_TRUE(BMessenger(receiver).IsValid());
  sender->PostMessage(kMsgForward);
  ASSERT_TRUE(PumpUntil([&] { return Arrived(atReceiver); }));

  std::lock_guard lock(atReceiver.mutex);
  const BMessage& got = atReceiver.message;
  EXPECT_EQ(got.what, kMsgResult);
  double kt = 0;
  ASSERT_EQ(got.FindDouble("kt", &kt), B_OK);
  EXPECT_EQ(kt, 1.6851234567890123) << "the value itself, not a rounded text";
  int32 model = 0;
  EXPECT_EQ(got.FindInt32("model", &model), B_OK);
  EXPECT_EQ(model, 4);
  bool fresh = false;
  EXPECT_EQ(got.FindBool("fresh", &fresh), B_OK);
  EXPECT_TRUE(fresh);
  std::string name;
  EXPECT_EQ(got.FindString("name", &name), B_OK);
  EXPECT_EQ(name, "shoulder");
  EXPECT_NE(atReceiver.thread, std::this_thread::get_id());
  EXPECT_FALSE(Arrived(atSender));
}

TEST_F(MessengerTest, IsRefusedOnceTheWindowHasQuit)
{
  receiver = new MessageWindow("Receiver", atReceiver);
  receiver->Show();
  const BMessenger messenger(receiver);
  receiver->PostMessage(B_QUIT_REQUESTED);
  ASSERT_TRUE(PumpUntil([&] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
  receiver = nullptr;
  EXPECT_FALSE(messenger.IsValid());
  EXPECT_EQ(messenger.SendMessage(kMsgResult), B_ERROR);
  EXPECT_EQ(BMessenger().SendMessage(kMsgResult), B_BAD_VALUE);
  EXPECT_FALSE(BMessenger().IsValid());
}

TEST_F(MessengerTest, ActivateBringsAShownWindowToTheFront)
{
  // Each window appears once its own thread has drawn it: the sender is
  // shown after the receiver is up, so that it comes in front.
  receiver = new MessageWindow("Receiver", atReceiver);
  receiver->Show();
  ASSERT_TRUE(PumpUntil([&] { return WindowWidgetOf(receiver)->isVisible(); }));
  sender = new MessageWindow("Sender", atSender);
  sender->Show();
  QWidget* front = WindowWidgetOf(sender);
  ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == front; }));
  receiver->Activate();
  EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == WindowWidgetOf(receiver); }));
}

TEST(Message, GivesBackEachValueByNameAndType)
{
  BMessage message('Test');
  message.AddDouble("x", std::numeric_limits<double>::denorm_min());
  message.AddDouble("x", -0.0);  // replaces the first
  message.AddInt32("n", -7);
  double x = 1;
  ASSERT_EQ(message.FindDouble("x", &x), B_OK);
  EXPECT_TRUE(x == 0 && std::signbit(x));
  int32 n = 0;
  EXPECT_EQ(message.FindInt32("n", &n), B_OK);
  EXPECT_EQ(n, -7);

  double untouched = 3.5;
  EXPECT_EQ(message.FindDouble("n", &untouched), B_BAD_TYPE);
  EXPECT_EQ(message.FindDouble("missing", &untouched), B_NAME_NOT_FOUND);
  EXPECT_EQ(untouched, 3.5);

  const BMessage copy = message;  // what a messenger sends
  EXPECT_EQ(copy.what, message.what);
  EXPECT_EQ(copy.FindInt32("n", &n), B_OK);
}

}  // namespace
