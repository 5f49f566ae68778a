#include "platform/internal/widgets/WindowBridge.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>

#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

namespace {

BRect RectOf(const QRect& rect)
{
  return BRect(static_cast<float>(rect.left()), static_cast<float>(rect.top()),
               static_cast<float>(rect.right()), static_cast<float>(rect.bottom()));
}

}  // namespace

BRect WindowFrames::Content() const
{
  std::lock_guard lock(mutex);
  return content;
}

BRect WindowFrames::Decorated() const
{
  std::lock_guard lock(mutex);
  return decorated;
}

// Before the window manager has framed the window, Qt's frame geometry is
// the content's own.
void WindowFrames::Take(const QWidget* widget)
{
  const BRect newContent = RectOf(widget->geometry());
  const BRect newDecorated = RectOf(widget->frameGeometry());
  std::lock_guard lock(mutex);
  content = newContent;
  decorated = newDecorated;
}

WindowWidget::WindowWidget(std::shared_ptr<WindowPort> port, std::shared_ptr<WindowFrames> frames)
    : fPort(std::move(port)), fFrames(std::move(frames))
{
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::moveEvent(QMoveEvent* event)
{
  QWidget::moveEvent(event);
  fFrames->Take(this);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  fFrames->Take(this);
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

void WindowWidget::ShowDrawn()
{
  if (isHidden())
    fHidden = false;
  show();
}

void WindowWidget::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  fFrames->Take(this);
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
