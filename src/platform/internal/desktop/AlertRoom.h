// How much of the screen an alert's window may take, under the decoration
// the desktop gives it. Under X11 that is the screen's available area (less
// the panels the window manager reserves) and the frame margins the window
// manager reports; under Wayland a client learns nothing of panels, so an
// alert takes at most a share of the output's height, with the frame Qt
// draws itself. Where the alert stands is left to AlertWindow (X11) and to
// the compositor (Wayland).
// Kit-internal (namespace BPrivate); docs/desktops.md describes the sizes.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace BPrivate {

// Under Wayland an alert is at most this share of its output's height.
inline constexpr double kWaylandAlertShare = 0.8;

// The frame around window: its own, once the window manager (or Qt's
// decoration) has reported it; until then its owner's, the window it is
// shown over, framed by the same desktop; none where neither is framed.
QMargins AlertFrameMargins(const QWidget* window);

// The area of the screen that window's frame may cover: under X11 the
// screen's available geometry; under Wayland the output's geometry, its
// height cut to kWaylandAlertShare, at the output's top. Empty without a
// screen.
QRect AlertArea(const QWidget* window);

// The height the alert's content (the window less its frame) may have.
int AlertContentRoom(const QWidget* window);

}  // namespace BPrivate
