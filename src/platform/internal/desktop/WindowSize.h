// Keeps a window that the user may not resize at the size of its content.
// Under X11 and elsewhere the window is fixed in size and offers no maximize
// button. Under Wayland a maximized or full-screen window must show exactly
// the size the compositor configured, so there the kit never sizes a window
// once it is on screen: the compositor's size is taken as it comes and the
// content keeps its own size and place inside it. Which windows are fixed in
// size, and what their content is, is the window's decision.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the sizes.
#pragma once

#include <QSize>

class QWidget;

namespace BPrivate {

enum class ContentPlace { kTopLeft, kCentred };

// GUI thread, before the window is first shown: window keeps size, its
// children their frames from the top left corner.
void KeepWindowSize(QWidget* window, QSize size);

// GUI thread, before the window is first shown. window is a top-level
// widget whose content, a child, has a size of its own: the window takes the
// content's size while it is in the normal state, and follows it while it is
// not yet on screen (a message box settles its size only as it is shown).
// When the window is larger (maximized, or made so by the user under
// Wayland), the content stays at its size, at place; the rest shows the
// window's background.
void KeepWindowAroundContent(QWidget* window, QWidget* content, ContentPlace place);

}  // namespace BPrivate
