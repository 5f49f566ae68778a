#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

bool WindowPort::Post(WindowEnvelope envelope)
{
  std::lock_guard lock(mutex);
  if (closed)
    return false;
  queue.push_back(std::move(envelope));
  condition.notify_one();
  return true;
}

std::optional<WindowEnvelope> WindowPort::Next()
{
  std::unique_lock lock(mutex);
  condition.wait(lock, [&] { return closed || !queue.empty(); });
  if (queue.empty())
    return std::nullopt;
  WindowEnvelope envelope = std::move(queue.front());
  queue.pop_front();
  return envelope;
}

void WindowPort::Close()
{
  std::lock_guard lock(mutex);
  closed = true;
  queue.clear();
  condition.notify_all();
}

}  // namespace BPrivate
