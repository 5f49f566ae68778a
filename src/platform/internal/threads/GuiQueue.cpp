#include "platform/internal/threads/GuiQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstdint>

namespace BPrivate {

namespace {

// Wakes the Qt loop through an eventfd rather than a posted Qt event: a
// window thread then touches no Qt state at all when it hands over work.
class Waker : public QSocketNotifier {
public:
  explicit Waker(int fd) : QSocketNotifier(fd, QSocketNotifier::Read), fFd(fd)
  {
    QObject::connect(this, &QSocketNotifier::activated, this, [this] {
      std::uint64_t count = 0;
      while (read(fFd, &count, sizeof count) > 0) {
      }
      GuiQueue::Instance().Drain();
    });
  }
  ~Waker() override { close(fFd); }

  void Wake()
  {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(fFd, &one, sizeof one);
  }

private:
  int fFd;
};

}  // namespace

GuiQueue& GuiQueue::Instance()
{
  static GuiQueue queue;
  return queue;
}

int GuiQueue::PrepareWakeUp()
{
  std::lock_guard lock(fMutex);
  if (fWaker != nullptr || fWakeFd >= 0)
    return 0;
  fWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fWakeFd >= 0 ? 0 : errno;
}

void GuiQueue::AttachToGuiThread()
{
  {
    std::lock_guard lock(fMutex);
    fGuiThread = std::this_thread::get_id();
    if (fWaker == nullptr && fWakeFd >= 0) {
      fWaker = new Waker(fWakeFd);
      fWakeFd = -1;
    }
    // Work posted before the loop could be woken is picked up now.
    if (fWaker != nullptr && !fTasks.empty()) {
      fWakePending = true;
      static_cast<Waker*>(fWaker)->Wake();
    }
  }
}

void GuiQueue::DetachFromGuiThread()
{
  std::lock_guard lock(fMutex);
  delete fWaker;
  fWaker = nullptr;
  fWakePending = false;
}

// Compared by the standard thread id, so that asking from a window thread
// does not make Qt adopt that thread.
bool GuiQueue::IsGuiThread() const
{
  std::lock_guard lock(fMutex);
  return fWaker != nullptr && std::this_thread::get_id() == fGuiThread;
}

void GuiQueue::Post(std::function<void()> task)
{
  std::lock_guard lock(fMutex);
  fTasks.push_back(std::move(task));
  if (!fWakePending && fWaker != nullptr) {
    fWakePending = true;
    static_cast<Waker*>(fWaker)->Wake();
  }
}

void GuiQueue::Run(std::function<void()> task)
{
  if (IsGuiThread())
    task();
  else
    Post(std::move(task));
}

void GuiQueue::Drain()
{
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(fMutex);
      if (fTasks.empty()) {
        fWakePending = false;
        return;
      }
      task = std::move(fTasks.front());
      fTasks.pop_front();
    }
    task();
  }
}

}  // namespace BPrivate
