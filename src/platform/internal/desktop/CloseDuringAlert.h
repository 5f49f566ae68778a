// Keeps a window manager's close request that arrives while an alert blocks
// the window. Qt drops such a request (a blocked window gets no close event);
// under X11 this filter sees it first, as the WM_DELETE_WINDOW message, and
// posts it to the window's queue, which the window thread takes up once the
// alert is dismissed. What the window does with it stays the window's choice.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the case.
#pragma once

namespace BPrivate {

// GUI thread, once the Qt application exists. Does nothing on other
// platforms.
void KeepCloseRequestsDuringAlerts();

}  // namespace BPrivate
