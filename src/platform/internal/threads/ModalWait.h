// A window thread's wait for a modal dialog that the GUI thread shows: an
// alert's button, the save panel's file. The caller hands over how to show
// the dialog; the dialog, when it is answered or closed, gives its answer,
// which ends the wait. The wait also ends when the application's loop has
// returned (no answer then). Called on the GUI thread itself, the dialog is
// waited for in a local event loop instead. Kit-internal (BPrivate).
#pragma once

#include <QEventLoop>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/GuiWait.h"

namespace BPrivate {

template <typename Answer>
class ModalWait {
public:
  // GUI thread: the dialog's answer; the first one given counts.
  void Give(Answer answer)
  {
    bool first = false;
    GuiWait::Instance().Notify([&] {
      first = !fAnswer.has_value();
      if (first)
        fAnswer = std::move(answer);
    });
    if (first && fQuitLocalLoop)
      fQuitLocalLoop();
  }

  // Shows the dialog with show (on the GUI thread, given the wait to answer)
  // and blocks until it gives its answer; nullopt when the application
  // ended first.
  static std::optional<Answer> Ask(
      const std::function<void(const std::shared_ptr<ModalWait>&)>& show)
  {
    auto wait = std::make_shared<ModalWait>();
    GuiQueue& queue = GuiQueue::Instance();
    if (queue.IsGuiThread()) {
      QEventLoop loop;
      wait->fQuitLocalLoop = [&loop] { loop.quit(); };
      show(wait);
      if (!wait->Answered())
        loop.exec();
      wait->fQuitLocalLoop = nullptr;
    } else {
      queue.Post([show, wait] { show(wait); });
      GuiWait::Instance().WaitUntil([&] { return wait->fAnswer.has_value(); });
    }
    std::optional<Answer> answer;
    GuiWait::Instance().Notify([&] { answer = wait->fAnswer; });
    return answer;
  }

private:
  bool Answered()
  {
    bool answered = false;
    GuiWait::Instance().Notify([&] { answered = fAnswer.has_value(); });
    return answered;
  }

  std::optional<Answer> fAnswer;  // guarded by GuiWait's lock
  std::function<void()> fQuitLocalLoop;  // GUI thread only
};

}  // namespace BPrivate
