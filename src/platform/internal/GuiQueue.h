// The one FIFO queue by which window threads hand work to the GUI thread.
// Tasks run in the order posted, after a single wake-up of the Qt loop. Once
// the loop has returned the queue is closed: tasks still run at the final
// drain, but every wait on the GUI thread is released at once, so no window
// thread can wait on a GUI that will not answer.
//
// Tasks carry plain values (std::string, not QString): Qt's implicitly shared
// types count references inside Qt, where the thread sanitizer cannot see
// them, so a QString made in a window thread and dropped in the GUI thread
// looks like a race. Qt values are made inside the task, in the GUI thread.
// The one exception is a published frame, a QImage handed over under its
// frame's mutex.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

class GuiQueue {
public:
  static GuiQueue& Instance();

  // Called once by the application in the GUI thread.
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

  // Ends all waiting; called when the loop has returned.
  void Close();

  // Window threads: wait until done() holds (true) or the queue closed
  // (false). done is evaluated with the queue's wait lock held; whoever
  // changes what it reads does so inside Notify.
  bool WaitUntil(const std::function<bool()>& done);
  void Notify(const std::function<void()>& change);

private:
  GuiQueue() = default;

  mutable std::mutex fMutex;
  std::deque<std::function<void()>> fTasks;
  bool fWakePending = false;
  QObject* fWaker = nullptr;
  std::thread::id fGuiThread;

  std::mutex fWaitMutex;
  std::condition_variable fWaitCondition;
  bool fClosed = false;
};
