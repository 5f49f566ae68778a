// What a control's widget needs to send its message from the GUI thread:
// the window's queue, the target and the message, guarded by a mutex because
// the window thread may change the target while the user clicks. Delivering
// the message is the window thread's business (docs/kit.md).
#pragma once

#include <memory>
#include <mutex>

#include "platform/Message.h"

class BHandler;

namespace BPrivate {

struct WindowPort;

struct ControlLink {
  // GUI thread: posts a copy of the message; false when there is none or the
  // window has gone.
  bool Send();

  std::mutex mutex;
  std::weak_ptr<WindowPort> port;
  BHandler* target = nullptr;
  std::unique_ptr<BMessage> message;
  bool enabled = true;  // a disabled item's link sends nothing
};

}  // namespace BPrivate
