// The pointer over a view: a view that asked for its moves gets MouseMoved in
// its window's thread, entry, moves and exit in order, in its own
// coordinates; a view that did not ask gets nothing and its window no
// message; a tip set in the window's thread reaches the widget and goes again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <mutex>
#include <thread>
#include <vector>

#include "KitTestAccess.h"
#include "KitTesting.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowPort.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

struct Move {
  uint32 transit;
  BPoint where;
  bool onWindowThread;
};

class PointerView : public BView {
public:
  PointerView(BRect frame, std::mutex& mutex, std::vector<Move>& moves)
      : BView(frame, "pointer", B_FOLLOW_NONE, 0), fMutex(mutex), fMoves(moves)
  {
    SetEventMask(B_POINTER_EVENTS);
  }
  void MouseMoved(BPoint where, uint32 transit, const BMessage*) override
  {
    std::lock_guard lock(fMutex);
    fMoves.push_back({transit, where, Window() != nullptr && std::this_thread::get_id() != fGui});
  }

private:
  std::mutex& fMutex;
  std::vector<Move>& fMoves;
  std::thread::id fGui = std::this_thread::get_id();
};

void Send(QWidget* widget, QEvent* event)
{
  QApplication::sendEvent(widget, event);
}

void Enter(QWidget* widget, QPointF at)
{
  QEnterEvent enter(at, at, widget->mapToGlobal(at));
  Send(widget, &enter);
}

void MoveTo(QWidget* widget, QPointF at)
{
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  Send(widget, &move);
}

void Leave(QWidget* widget)
{
  QEvent leave(QEvent::Leave);
  Send(widget, &leave);
}

class PointerTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new BWindow(BRect(40, 40, 339, 239), "Pointer", B_TITLED_WINDOW, B_NOT_RESIZABLE);
    tracked = new PointerView(BRect(10, 10, 109, 109), mutex, moves);
    plain = new BView(BRect(150, 10, 249, 109), "plain", B_FOLLOW_NONE, 0);
    window->AddChild(tracked);
    window->AddChild(plain);
    window->Show();
    ASSERT_TRUE(PumpUntil([&] {
      QWidget* widget = WindowWidgetOf(window);
      return widget != nullptr && widget->isVisible();
    }));
    SettleWindow(window);
  }
  void TearDown() override
  {
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }
  std::vector<Move> Moves()
  {
    SettleWindow(window);
    std::lock_guard lock(mutex);
    return moves;
  }

  std::mutex mutex;
  std::vector<Move> moves;
  BWindow* window = nullptr;
  PointerView* tracked = nullptr;
  BView* plain = nullptr;
};

TEST_F(PointerTest, EntryMovesAndExitArriveInOrderOnTheWindowThread)
{
  QWidget* widget = WidgetOf(tracked);
  struct Step {
    const char* name;
    std::function<void()> act;
    uint32 transit;
    BPoint where;
  } steps[] = {
      {"enter", [&] { Enter(widget, QPointF(3, 4)); }, B_ENTERED_VIEW, BPoint(3, 4)},
      {"move", [&] { MoveTo(widget, QPointF(50, 60)); }, B_INSIDE_VIEW, BPoint(50, 60)},
      {"leave", [&] { Leave(widget); }, B_EXITED_VIEW, BPoint(50, 60)},
      // A move without a reported entry (the pointer was there first) counts
      // as one.
      {"move in", [&] { MoveTo(widget, QPointF(7, 8)); }, B_ENTERED_VIEW, BPoint(7, 8)},
  };
  size_t expected = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    const std::vector<Move> seen = Moves();
    ASSERT_EQ(seen.size(), ++expected);
    EXPECT_EQ(seen.back().transit, step.transit);
    EXPECT_EQ(seen.back().where, step.where);
    EXPECT_TRUE(seen.back().onWindowThread);
  }
}

// Moves faster than the window handles them wait as one message; an exit
// among them is never lost.
TEST_F(PointerTest, MovesWhileOneWaitsJoinItAndAnExitReplacesThem)
{
  QWidget* widget = WidgetOf(tracked);
  const auto& port = BPrivate::KitTestAccess::Port(window);
  std::unique_lock hold(mutex);  // MouseMoved blocks on it: the window is busy
  Enter(widget, QPointF(1, 1));
  ASSERT_TRUE(PumpUntil([&] {
    std::lock_guard lock(port->mutex);
    return port->queue.empty();
  }));  // the first move is being handled, held in MouseMoved
  for (int i = 0; i < 300; i++)
    MoveTo(widget, QPointF(i % 100, 5));
  Leave(widget);
  {
    std::lock_guard lock(port->mutex);
    EXPECT_EQ(port->queue.size(), 1u);
  }
  hold.unlock();
  const std::vector<Move> seen = Moves();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].transit, B_ENTERED_VIEW);
  EXPECT_EQ(seen[1].transit, B_EXITED_VIEW);
  EXPECT_EQ(seen[1].where, BPoint(99, 5));
}

TEST_F(PointerTest, AViewThatDidNotAskGetsNoMoves)
{
  QWidget* widget = WidgetOf(plain);
  Enter(widget, QPointF(5, 5));
  MoveTo(widget, QPointF(20, 20));
  Leave(widget);
  const auto& port = BPrivate::KitTestAccess::Port(window);
  std::lock_guard lock(port->mutex);
  EXPECT_TRUE(port->queue.empty());
  EXPECT_FALSE(widget->hasMouseTracking());
  EXPECT_NE(BPrivate::KitTestAccess::LastUnhandled(window), B_MOUSE_MOVED);
}

TEST_F(PointerTest, ATipSetInTheWindowReachesTheWidgetAndGoesAgain)
{
  QWidget* widget = WidgetOf(tracked);
  Enter(widget, QPointF(20, 20));
  SettleWindow(window);
  RunInWindow(window, [&] { tracked->SetToolTip("D/d 1.50 \u00b7 r/d 0.120"); });
  SettleWindow(window);
  EXPECT_EQ(widget->toolTip(), QString::fromUtf8("D/d 1.50 \u00b7 r/d 0.120"));
  std::string read;
  RunInWindow(window, [&] {
    read = tracked->ToolTipText();
    tracked->HideToolTip();
  });
  EXPECT_EQ(read, "D/d 1.50 \u00b7 r/d 0.120");
  SettleWindow(window);
  EXPECT_TRUE(widget->toolTip().isEmpty());
}

}  // namespace
