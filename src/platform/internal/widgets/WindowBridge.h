// The GUI side of a window: its top-level widget. The widget turns the window
// manager's close button into a quit request and each showing into a repaint,
// both posted to the window's queue; it never locks or waits for the window.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <mutex>

#include "platform/Rect.h"

namespace BPrivate {

struct WindowPort;

struct WindowBridge {
  QPointer<QWidget> widget;  // GUI thread only
  int shows = 0;             // Show calls run so far; GUI thread only
};

// Where the window is on screen, as the GUI thread last learnt it: the
// content area (what BWindow's frame means) and the same with the window
// manager's border and title bar. Any thread reads it.
struct WindowFrames {
  BRect Content() const;
  BRect Decorated() const;
  // GUI thread: from the widget's geometry and frame geometry.
  void Take(const QWidget* widget);

  mutable std::mutex mutex;
  BRect content;
  BRect decorated;
};

class WindowWidget : public QWidget {
public:
  WindowWidget(std::shared_ptr<WindowPort> port, std::shared_ptr<WindowFrames> frames);

  // Asks the window, in its own thread, whether it may quit.
  void PostQuitRequest();
  // Shows the window whose first frame its thread has just published: this
  // showing needs no repaint of its own.
  void ShowDrawn();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  std::shared_ptr<WindowPort> fPort;
  std::shared_ptr<WindowFrames> fFrames;
  // Qt also sends a show event to a window that is already visible (a
  // maximize request through its QWindow does); only showing a hidden or
  // minimized window repaints it.
  bool fHidden = true;
};

}  // namespace BPrivate
