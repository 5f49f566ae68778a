// Asks a window to close the way a window manager does: a WM_DELETE_WINDOW
// client message of the WM_PROTOCOLS type, sent to the window itself. Used by
// the end-to-end tests and the start-up benchmark.
#pragma once

#include <X11/Xlib.h>

inline void SendWmDelete(Display* display, Window window)
{
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}
