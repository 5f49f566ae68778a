// The one FIFO queue by which window threads hand work to the GUI thread.
// Tasks run in the order posted, after a single wake-up of the Qt loop; tasks
// posted after the loop has returned still run at the application's final
// drain. Waiting for the GUI thread is not this queue's business: GuiWait.h.
// The threads and their rules are described in docs/kit.md.
//
// Tasks carry plain values (std::string, not QString): Qt's implicitly shared
// types count references inside Qt, where the thread sanitizer cannot see
// them, so a QString made in a window thread and dropped in the GUI thread
// looks like a race. Qt values are made inside the task, in the GUI thread.
// The one exception is a published frame, a QImage handed over under its
// frame's mutex.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

namespace BPrivate {

class GuiQueue {
public:
  static GuiQueue& Instance();

  // Makes the eventfd that wakes the Qt loop, before Qt starts, so that a
  // failure can end the program cleanly; 0, or the errno of the failure.
  int PrepareWakeUp();
  // Called once by the application in the GUI thread, after PrepareWakeUp.
  void AttachToGuiThread();
  void DetachFromGuiThread();
  bool IsGuiThread() const;

  // Any thread. Runs task on the GUI thread, after every task posted before.
  void Post(std::function<void()> task);
  // Runs task at once when called on the GUI thread, else posts it.
  void Run(std::function<void()> task);

  // GUI thread: runs every pending task, including those posted meanwhile,
  // one at a time from the front, so that a task that runs a nested event
  // loop (an alert shown from the GUI thread) cannot reorder the rest.
  void Drain();

private:
  GuiQueue() = default;

  mutable std::mutex fMutex;
  std::deque<std::function<void()>> fTasks;
  bool fWakePending = false;
  QObject* fWaker = nullptr;
  int fWakeFd = -1;  // made by PrepareWakeUp, handed to the waker on attaching
  std::thread::id fGuiThread;
};

}  // namespace BPrivate
