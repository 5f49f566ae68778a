#include "platform/internal/GuiQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 71);

class Waker : public QObject {
public:
  bool event(QEvent* event) override
  {
    if (event->type() != kWakeEvent)
      return QObject::event(event);
    GuiQueue::Instance().Drain();
    return true;
  }
};

}  // namespace

GuiQueue& GuiQueue::Instance()
{
  static GuiQueue queue;
  return queue;
}

void GuiQueue::AttachToGuiThread()
{
  {
    std::lock_guard lock(fMutex);
    if (fWaker == nullptr)
      fWaker = new Waker;
  }
  std::lock_guard lock(fWaitMutex);
  fClosed = false;
}

void GuiQueue::DetachFromGuiThread()
{
  std::lock_guard lock(fMutex);
  delete fWaker;
  fWaker = nullptr;
  fWakePending = false;
}

bool GuiQueue::IsGuiThread()
{
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void GuiQueue::Post(std::function<void()> task)
{
  std::lock_guard lock(fMutex);
  fTasks.push_back(std::move(task));
  if (!fWakePending && fWaker != nullptr) {
    fWakePending = true;
    QCoreApplication::postEvent(fWaker, new QEvent(kWakeEvent));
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
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard lock(fMutex);
      fWakePending = false;
      batch.swap(fTasks);
    }
    if (batch.empty())
      return;
    for (auto& task : batch)
      task();
  }
}

void GuiQueue::Close()
{
  std::lock_guard lock(fWaitMutex);
  fClosed = true;
  fWaitCondition.notify_all();
}

bool GuiQueue::IsClosed() const
{
  std::lock_guard lock(const_cast<std::mutex&>(fWaitMutex));
  return fClosed;
}

bool GuiQueue::WaitUntil(const std::function<bool()>& done)
{
  std::unique_lock lock(fWaitMutex);
  fWaitCondition.wait(lock, [&] { return fClosed || done(); });
  return done();
}

void GuiQueue::Notify(const std::function<void()>& change)
{
  std::lock_guard lock(fWaitMutex);
  change();
  fWaitCondition.notify_all();
}
