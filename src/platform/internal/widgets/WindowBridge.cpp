#include "platform/internal/widgets/WindowBridge.h"

#include <QCloseEvent>

#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

WindowWidget::WindowWidget(std::shared_ptr<WindowPort> port) : fPort(std::move(port))
{
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
  // The window decides in its own thread; it destroys this widget if it agrees.
  event->ignore();
  PostQuitRequest();
}

void WindowWidget::PostQuitRequest()
{
  fPort->Post({std::make_unique<BMessage>(B_QUIT_REQUESTED), nullptr, false});
}

void WindowWidget::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (!fHidden)
    return;
  fHidden = false;
  fPort->Post({std::make_unique<BMessage>(kMsgRepaint), nullptr, false});
}

void WindowWidget::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  fHidden = true;
}

}  // namespace BPrivate
