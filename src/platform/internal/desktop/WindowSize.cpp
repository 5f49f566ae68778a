#include "platform/internal/desktop/WindowSize.h"

#include "platform/internal/desktop/DisplayConnection.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Without a maximize button the window manager offers no maximize either,
// where it honours the window's Motif hints (openbox, xfwm, kwin).
void DropMaximizeButton(QWidget* window)
{
  Qt::WindowFlags flags = window->windowFlags();
  if ((flags & Qt::WindowType_Mask) == Qt::Window)
    flags |= Qt::WindowMinimizeButtonHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
  flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
  // New flags make a new native window, placed afresh.
  const QRect geometry = window->geometry();
  window->setWindowFlags(flags);
  window->setGeometry(geometry);
}

// Watches the content and the window. Under Wayland nothing here ever
// resizes a window that is on screen: weston ends the connection of a client
// whose maximized or full-screen frame has any size but the configured one,
// and a kit's resize can land between the compositor's configure and the
// next frame, however it is timed. Only the content moves; the content's own
// size changes (a message box fixes its size again on every layout) reach
// the window only before it is shown, or as fixed sizes under X11, where no
// compositor size exists.
class SizeKeeper : public QObject {
public:
  // Without content the window keeps size and its children place
  // themselves.
  SizeKeeper(QWidget* window, QWidget* content, QSize size, BPrivate::ContentPlace place)
      : QObject(window), fWindow(window), fContent(content), fSize(size), fPlace(place)
  {
    if (!BPrivate::OnWayland())
      DropMaximizeButton(window);
    _FollowContent();
    window->installEventFilter(this);
    if (content != nullptr)
      content->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (watched == fContent && type == QEvent::Resize)
      _FollowContent();
    else if (watched == fWindow && (type == QEvent::Resize || type == QEvent::Show))
      _PlaceContent();
    return false;
  }

private:
  void _FollowContent()
  {
    const QSize size = fContent != nullptr ? fContent->size() : fSize;
    if (!BPrivate::OnWayland()) {
      if (fWindow->minimumSize() != size || fWindow->maximumSize() != size)
        fWindow->setFixedSize(size);
    } else if (!_OnScreen()) {
      fWindow->resize(size);
    }
    _PlaceContent();
  }

  // A window being shown is visible to its widgets before its native window
  // is; until then a size costs nothing.
  bool _OnScreen() const
  {
    const QWindow* native = fWindow->windowHandle();
    return native != nullptr && native->isVisible();
  }

  void _PlaceContent()
  {
    if (fContent == nullptr)
      return;
    QPoint origin(0, 0);
    if (fPlace == BPrivate::ContentPlace::kCentred) {
      const QSize room = fWindow->size() - fContent->size();
      origin = QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
    }
    if (fContent->pos() != origin)
      fContent->move(origin);
  }

  QWidget* fWindow;
  QPointer<QWidget> fContent;
  QSize fSize;
  BPrivate::ContentPlace fPlace;
};

}  // namespace

namespace BPrivate {

void KeepWindowSize(QWidget* window, QSize size)
{
  new SizeKeeper(window, nullptr, size, ContentPlace::kTopLeft);
}

void KeepWindowAroundContent(QWidget* window, QWidget* content, ContentPlace place)
{
  new SizeKeeper(window, content, content->size(), place);
}

}  // namespace BPrivate
