#include "platform/internal/desktop/CloseDuringAlert.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "platform/internal/widgets/WindowBridge.h"

using BPrivate::WindowWidget;

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// A modal widget blocks window when it is application-modal, or
// window-modal with window among the windows it stands over.
bool IsBlockedByModal(const QWidget* window)
{
  for (QWidget* candidate : QApplication::topLevelWidgets()) {
    if (candidate == window || !candidate->isVisible())
      continue;
    switch (candidate->windowModality()) {
      case Qt::NonModal:
        break;
      case Qt::ApplicationModal:
        return true;
      case Qt::WindowModal:
        for (QWidget* parent = candidate->parentWidget(); parent != nullptr;
             parent = parent->parentWidget()) {
          if (parent->window() == window)
            return true;
        }
        break;
    }
  }
  return false;
}

// Qt's X event reader thread reads each event into memory libxcb allocates
// and hands it to the GUI thread through the lock-free queue of Qt's xcb
// plugin; the GUI thread frees it after the filters have seen it. That
// queue's atomics are in a library not built with the thread sanitizer, so
// the sanitizer sees no order between libxcb's allocation and a read here.
// This is the only place the filter reads an event: it copies the 32 bytes
// every X event has (a client message is no longer) into a value of the
// filter's own, and touches nothing else, so tests/sanitizers/tsan.supp can
// name it without hiding any other access. Kept out of line so that it stays
// a frame of its own.
[[gnu::noinline]] xcb_client_message_event_t CopyOfHandedOverXcbEvent(const void* message)
{
  static_assert(sizeof(xcb_client_message_event_t) == 32);
  xcb_client_message_event_t copy;
  std::memcpy(&copy, message, sizeof copy);
  return copy;
}

WindowWidget* WindowOf(xcb_window_t id)
{
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->internalWinId() == id)
      return dynamic_cast<WindowWidget*>(widget);
  }
  return nullptr;
}

class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
  explicit CloseRequestFilter(xcb_connection_t* connection) : fConnection(connection) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
  {
    if (type != "xcb_generic_event_t")
      return false;
    const xcb_client_message_event_t client = CopyOfHandedOverXcbEvent(message);
    if ((client.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
      return false;
    if (client.format != 32 || !_IsDeleteWindow(client))
      return false;
    WindowWidget* window = WindowOf(client.window);
    if (window == nullptr || !IsBlockedByModal(window))
      return false;
    window->PostQuitRequest();
    return true;
  }

private:
  bool _IsDeleteWindow(const xcb_client_message_event_t& client)
  {
    if (fProtocols == XCB_ATOM_NONE) {
      fProtocols = InternAtom(fConnection, "WM_PROTOCOLS");
      fDeleteWindow = InternAtom(fConnection, "WM_DELETE_WINDOW");
    }
    return fProtocols != XCB_ATOM_NONE && client.type == fProtocols &&
           client.data.data32[0] == fDeleteWindow;
  }

  xcb_connection_t* fConnection;
  xcb_atom_t fProtocols = XCB_ATOM_NONE;
  xcb_atom_t fDeleteWindow = XCB_ATOM_NONE;
};

}  // namespace

namespace BPrivate {

void KeepCloseRequestsDuringAlerts()
{
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr)
    return;
  // Lives as long as the process: Qt keeps a pointer to it until it ends.
  static CloseRequestFilter filter(x11->connection());
  qGuiApp->installNativeEventFilter(&filter);
}

}  // namespace BPrivate
