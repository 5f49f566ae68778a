// The pointer over a view: the moves a view asked for reach MouseMoved in the
// window's thread (internal/pointer/PointerWatch gathers them in the GUI
// thread), and the tip shown beside the pointer.
#include "platform/View.h"

#include <QToolTip>
#include <QWidget>

#include "platform/Window.h"
#include "platform/internal/pointer/PointerWatch.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

void BView::MouseMoved(BPoint, uint32, const BMessage*) {}

void BView::SetEventMask(uint32 mask)
{
  const bool watching = fEventMask != 0;
  fEventMask = mask;
  if (!watching && mask != 0 && fWindow != nullptr)
    _WatchPointer();
}

// Once per view: the watch goes with the widget, and a mask set to 0 later
// leaves the moves unreported in _TakePointer.
void BView::_WatchPointer()
{
  if (fPointer || !fBridge)
    return;
  fPointer = std::make_shared<PointerState>();
  GuiQueue::Instance().Run(
      [bridge = fBridge, state = fPointer, port = fWindow->_Port(), target = this] {
        WatchPointer(bridge->widget.data(), state, port, target);
      });
}

void BView::_TakePointer()
{
  BPoint where;
  uint32 transit = 0;
  if (fPointer->Take(&where, &transit) && (fEventMask & B_POINTER_EVENTS) != 0)
    MouseMoved(where, transit, nullptr);
}

// The tip is shown at the place the pointer was last seen over the view (the
// GUI thread's own note), so that it follows the pointer move by move.
void BView::SetToolTip(const char* text)
{
  const std::string tip = text != nullptr ? text : "";
  if (tip == fToolTip)
    return;
  fToolTip = tip;
  if (!fBridge)
    return;
  GuiQueue::Instance().Run([bridge = fBridge, state = fPointer, tip] {
    QWidget* widget = bridge->widget.data();
    if (widget == nullptr)
      return;
    const QString shown = QString::fromStdString(tip);
    widget->setToolTip(shown);
    bool inside = false;
    QPoint at;
    if (state) {
      std::lock_guard lock(state->mutex);
      inside = state->inside;
      at = QPoint(static_cast<int>(state->where.x), static_cast<int>(state->where.y));
    }
    if (shown.isEmpty() || !inside) {
      QToolTip::hideText();
      return;
    }
    QToolTip::showText(widget->mapToGlobal(at), shown, widget);
  });
}
