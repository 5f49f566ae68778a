// How the program meets a display it cannot reach or loses. Connecting, Qt's
// own messages are held back: if Qt cannot connect it would print several
// lines and abort, so the program prints one line and exits 1 instead. Once
// connected, a lost display makes Qt call exit(1); the hook given here then
// ends the windows and joins their threads before anything static is
// destroyed. What ending the windows means is the application's business.
// Kit-internal (namespace BPrivate); docs/desktops.md describes both cases.
#pragma once

#include <functional>

namespace BPrivate {

// Runs connect (which creates the Qt application object) with Qt's messages
// held; prints them afterwards, or one line and exits 1 if Qt gives up.
void ConnectToDisplay(const char* programName, const std::function<void()>& connect);

// Runs endWindows once if the process exits while the application runs.
void EndWindowsOnExit(void (*endWindows)());

}  // namespace BPrivate

namespace BPrivate {

// Whether the program talks to a Wayland compositor, which sizes maximized
// windows itself and whose connection Qt cannot always tear down.
bool OnWayland();

}  // namespace BPrivate
