// The one kind of wait a window thread may do on the GUI thread: until a
// condition that the GUI thread makes true holds, or until the application
// closes the wait when its loop has returned. An alert waits here for its
// button; nothing else waits on the GUI thread (docs/kit.md).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace BPrivate {

class GuiWait {
public:
  static GuiWait& Instance();

  // The application opens the wait when it starts and closes it when its
  // loop has returned: every wait then ends at once, now and later.
  void Open();
  void Close();

  // Window threads: wait until done() holds (true) or the wait is closed
  // (false). done is evaluated with the wait's lock held; whoever changes
  // what it reads does so inside Notify.
  bool WaitUntil(const std::function<bool()>& done);
  void Notify(const std::function<void()>& change);

private:
  GuiWait() = default;

  std::mutex fMutex;
  std::condition_variable fCondition;
  bool fClosed = false;
};

}  // namespace BPrivate
