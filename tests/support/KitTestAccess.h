// The tests' way into the kit's private side: the widget side of a view or a
// window, a window's message queue, a view's surface, a repaint and the
// publishing at the end of a message, and the last message code no handler
// took. The kit's public classes name this class
// as a friend and nothing else; what the tests do with it is theirs.
#pragma once

#include <memory>
#include <vector>

#include "platform/View.h"
#include "platform/Window.h"

namespace BPrivate {

class KitTestAccess {
public:
  static ViewBridge* Bridge(const BView* view) { return view->_Bridge(); }
  static std::shared_ptr<WindowBridge> Bridge(const BWindow* window)
  {
    return window->_BridgeShared();
  }

  // The window's message queue, to see whether anything waits in it.
  static const std::shared_ptr<WindowPort>& Port(const BWindow* window) { return window->_Port(); }

  // The surface a view draws into; made (at the view colour) when create is
  // true and it has none yet.
  static ViewSurface* Surface(BView* view, bool create) { return view->_Surface(create); }

  // What the end of a message does to a view tree outside a window: every
  // painter ends and each finished surface is published.
  static void Publish(BView* view)
  {
    std::vector<std::shared_ptr<ViewBridge>> changed;
    view->_PublishTree(changed);
  }

  // What a window's thread does on a repaint message, for a window that was
  // never shown (so runs no thread): every view cleared and drawn afresh.
  // The caller holds the window's lock.
  static void Repaint(BWindow* window) { window->_Repaint(); }

  // The code of the last message that went down the whole handler chain.
  static uint32 LastUnhandled(const BWindow* window) { return window->fLastUnhandled.load(); }
};

}  // namespace BPrivate
