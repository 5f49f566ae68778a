// Where the pointer is over a view, for MouseMoved: the GUI thread notes each
// move, entry and exit of the pointer over the view's widget here and posts
// one B_MOUSE_MOVED message to the window, no second one while the first
// waits, so a fast pointer leaves one message with its latest place rather
// than hundreds. The window thread takes the place when it handles the
// message. Kit-internal (namespace BPrivate); what a view does with a move is
// its own.
#pragma once

#include <memory>
#include <mutex>

#include "platform/Point.h"
#include "platform/SupportDefs.h"

class BHandler;
class QWidget;

namespace BPrivate {

struct WindowPort;

struct PointerState {
  // Window thread: the latest place and transit, and no message waits any
  // more; false when there was nothing new (a message sent before a reset).
  bool Take(BPoint* where, uint32* transit);

  std::mutex mutex;
  BPoint where;
  uint32 transit = 0;
  bool pending = false;  // a B_MOUSE_MOVED is on its way to the window
  bool inside = false;   // GUI thread's view: the pointer is over the widget
};

// GUI thread: widget reports the pointer's moves over it to port, addressed
// to target (the view), through state. Goes with the widget.
void WatchPointer(QWidget* widget, std::shared_ptr<PointerState> state,
                  std::shared_ptr<WindowPort> port, BHandler* target);

}  // namespace BPrivate
