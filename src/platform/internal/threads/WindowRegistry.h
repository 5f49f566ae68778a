// The windows of the application and their threads. The application joins
// every window thread before its loop's caller regains control, so no window
// code runs against a half-destroyed application.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class BWindow;

namespace BPrivate {

struct WindowPort;

class WindowRegistry {
public:
  static WindowRegistry& Instance();

  void Add(BWindow* window, std::shared_ptr<WindowPort> port);
  // False once the application is ending (the window will not run).
  bool StartThread(BWindow* window, std::function<void()> body);
  // The window object is gone (its thread deletes it last thing).
  void Forget(BWindow* window);

  // Tells every window to quit at once, joins their threads and returns the
  // windows that were never shown, for the caller to delete.
  std::vector<BWindow*> QuitAll();
  // Joins the threads of windows that have already finished.
  void JoinFinished();
  bool HasLiveWindows();

private:
  struct Record {
    BWindow* window;
    std::shared_ptr<WindowPort> port;
    std::thread thread;
    bool gone = false;
  };
  std::mutex fMutex;
  std::vector<std::unique_ptr<Record>> fRecords;
};

// The window whose thread is running, or null outside window threads.
BWindow* CurrentWindow();
void SetCurrentWindow(BWindow* window);

}  // namespace BPrivate
