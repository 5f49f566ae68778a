#include "platform/internal/threads/GuiWait.h"

namespace BPrivate {

GuiWait& GuiWait::Instance()
{
  static GuiWait wait;
  return wait;
}

void GuiWait::Open()
{
  std::lock_guard lock(fMutex);
  fClosed = false;
}

void GuiWait::Close()
{
  std::lock_guard lock(fMutex);
  fClosed = true;
  fCondition.notify_all();
}

bool GuiWait::WaitUntil(const std::function<bool()>& done)
{
  std::unique_lock lock(fMutex);
  fCondition.wait(lock, [&] { return fClosed || done(); });
  return done();
}

void GuiWait::Notify(const std::function<void()>& change)
{
  std::lock_guard lock(fMutex);
  change();
  fCondition.notify_all();
}

}  // namespace BPrivate
