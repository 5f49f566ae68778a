// A messenger: the address of a window, by which another window (or any
// thread) sends it messages without touching its views. It stays safe to use
// after the window has gone: what is sent then is dropped and reported.
// What the window does with a message is the window's business.
#pragma once

#include <memory>

#include "platform/SupportDefs.h"

class BMessage;
class BWindow;
namespace BPrivate {
struct WindowPort;
}

class BMessenger {
public:
  BMessenger() = default;
  explicit BMessenger(const BWindow* window);

  // True while the window takes messages.
  bool IsValid() const;

  // A copy of message goes to the window's queue, to its MessageReceived.
  // B_BAD_VALUE for a messenger to nothing, B_ERROR once the window has quit.
  status_t SendMessage(const BMessage* message) const;
  status_t SendMessage(uint32 command) const;

private:
  std::shared_ptr<BPrivate::WindowPort> fPort;
};
