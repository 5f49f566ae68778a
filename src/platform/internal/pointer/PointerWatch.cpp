/*
 * Turns a widget's enter, move and leave events into one shared PointerState and a B_MOUSE_MOVED
 * message for the window. The filter updates the state under its mutex and posts when pending goes
 * from false to true. Take reads under the same mutex and clears pending, which lets the next
 * noted event post again. The message itself carries no position.
 */
#include "platform/internal/pointer/PointerWatch.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

#include "platform/InterfaceDefs.h"
#include "platform/internal/threads/WindowPort.h"

namespace BPrivate {

bool PointerState::Take(BPoint* where_, uint32* transit_)
{
  std::lock_guard lock(mutex);
  if (!pending)
    return false;
  pending = false;
  *where_ = where;
  *transit_ = transit;
  return true;
}

namespace {

class PointerFilter : public QObject {
public:
  PointerFilter(QWidget* widget, std::shared_ptr<PointerState> state,
                std::shared_ptr<WindowPort> port, BHandler* target)
      : QObject(widget), fState(std::move(state)), fPort(std::move(port)), fTarget(target)
  {
    // Without tracking, Qt sends moves only while a mouse button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    switch (event->type()) {
      case QEvent::Enter:
        _Note(static_cast<QEnterEvent*>(event)->position(), B_ENTERED_VIEW);
        break;
      case QEvent::MouseMove:
        _Note(static_cast<QMouseEvent*>(event)->position(), B_INSIDE_VIEW);
        break;
      case QEvent::Leave:
        _Note(std::nullopt, B_EXITED_VIEW);
        break;
      default:
        break;
    }
    return false;
  }

private:
  // An entry not yet taken stays an entry when moves follow it; an exit
  // replaces whatever waits, so the view always learns the pointer left.
  void _Note(std::optional<QPointF> position, uint32 transit)
  {
    bool post = false;
    {
      std::lock_guard lock(fState->mutex);
      // An exit has no position, so where keeps the last one.
      if (position)
        fState->where = BPoint(static_cast<float>(position->x()), static_cast<float>(position->y()));
      // A move with no entry noted before it counts as the entry.
      if (transit == B_INSIDE_VIEW && !fState->inside)
        transit = B_ENTERED_VIEW;
      // Entry at (1, 1), then a move to (5, 5) before Take: one message, place (5, 5), still an
      // entry.
      if (transit == B_INSIDE_VIEW && fState->pending && fState->transit == B_ENTERED_VIEW)
        transit = B_ENTERED_VIEW;
      if (transit == B_EXITED_VIEW && !fState->inside)
        return;
      fState->inside = transit != B_EXITED_VIEW;
      fState->transit = transit;
      post = !fState->pending;
      fState->pending = true;
    }
    // Posted after the lock is released, so Post never runs with the mutex held.
    if (post)
      fPort->Post({std::make_unique<BMessage>(B_MOUSE_MOVED), fTarget, false});
  }

  std::shared_ptr<PointerState> fState;
  std::shared_ptr<WindowPort> fPort;
  BHandler* fTarget;
};

}  // namespace

void WatchPointer(QWidget* widget, std::shared_ptr<PointerState> state,
                  std::shared_ptr<WindowPort> port, BHandler* target)
{
  // The widget, as QObject parent, owns and deletes the filter.
  if (widget != nullptr)
    new PointerFilter(widget, std::move(state), std::move(port), target);
}

}  // namespace BPrivate
