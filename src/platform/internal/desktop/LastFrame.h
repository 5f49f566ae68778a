// Ends a top-level window (hides or deletes it) only once the compositor has
// answered its last frame, under Wayland; elsewhere at once.
// Qt 6.4's Wayland plugin destroys a window's pending frame callback on the
// GUI thread when the window is hidden or deleted, while its frame-event
// thread may be handling that same callback: the two together break
// libwayland's reference count and abort the program (about one closing in
// 75 under load). Qt delivers an update request only when no frame callback
// is pending, so the window is ended in the turn that delivers one, before
// anything can paint and ask for another frame.
// Kit-internal (namespace BPrivate); GUI thread only. Who ends which window
// is the kit's windows' and alerts' own business.
#pragma once

#include <functional>

class QWidget;

namespace BPrivate {

// Runs end() now, or under Wayland once the last frame of topLevel's window
// has been answered; if the compositor sends no more frames (a window that is
// not shown), after a bound of a second. end() must not assume that topLevel
// still exists.
void EndAfterLastFrame(QWidget* topLevel, std::function<void()> end);

}  // namespace BPrivate
