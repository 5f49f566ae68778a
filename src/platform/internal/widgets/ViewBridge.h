// The GUI side of a view: the widget that shows it, created and used only in
// the GUI thread. Bridges are shared with the tasks that reach the widget, so
// a task queued before a view was destroyed still finds valid memory. Each
// kind of view supplies its own bridge; see docs/kit.md for the threads.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace BPrivate {

struct ViewBridge {
  virtual ~ViewBridge() = default;

  // GUI thread: makes the widget as a child of parent at frame (in parent's
  // coordinates, edges as Qt counts them).
  virtual QWidget* CreateWidget(QWidget* parent, const QRect& frame) = 0;

  // The widget that speaks for the view to assistive technology.
  virtual QWidget* AccessibleWidget() { return widget.data(); }

  QPointer<QWidget> widget;
};

}  // namespace BPrivate
