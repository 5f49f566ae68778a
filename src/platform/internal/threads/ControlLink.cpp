#include "platform/internal/threads/ControlLink.h"

#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

bool ControlLink::Send()
{
  std::lock_guard lock(mutex);
  std::shared_ptr<WindowPort> targetPort = port.lock();
  if (!message || !targetPort || !enabled)
    return false;
  return targetPort->Post({std::make_unique<BMessage>(*message), target, false});
}

}  // namespace BPrivate
