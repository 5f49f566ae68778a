#include "platform/internal/desktop/LastFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/internal/desktop/DisplayConnection.h"

namespace BPrivate {

namespace {

// The bound for a window the compositor sends no frames to: only a hidden
// or minimised surface goes that long without one, and such a surface has no
// frame callback that could be answered while it is ended.
constexpr int kNoFrameBoundMs = 1000;

class LastFrameWatch : public QObject {
public:
  LastFrameWatch(QWindow* window, std::function<void()> end)
      : QObject(window), fWindow(window), fEnd(std::move(end))
  {
    window->installEventFilter(this);
    QTimer::singleShot(kNoFrameBoundMs, this, [this] { Finish(); });
    window->requestUpdate();
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() != QEvent::UpdateRequest)
      return false;
    Finish();
    return true;  // painting now would ask for another frame
  }

private:
  void Finish()
  {
    if (fDone)
      return;
    fDone = true;
    if (fWindow)
      fWindow->removeEventFilter(this);
    std::function<void()> end = std::move(fEnd);
    deleteLater();
    end();
  }

  QPointer<QWindow> fWindow;
  std::function<void()> fEnd;
  bool fDone = false;
};

}  // namespace

void EndAfterLastFrame(QWidget* topLevel, std::function<void()> end)
{
  QWindow* window = topLevel != nullptr ? topLevel->windowHandle() : nullptr;
  if (!OnWayland() || window == nullptr || !window->isVisible()) {
    end();
    return;
  }
  new LastFrameWatch(window, std::move(end));
}

}  // namespace BPrivate
