// The GUI side of a window: its top-level widget. The widget turns the window
// manager's close button into a quit request and each showing into a repaint,
// both posted to the window's queue; it never locks or waits for the window.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace BPrivate {

struct WindowPort;

struct WindowBridge {
  QPointer<QWidget> widget;  // GUI thread only
};

class WindowWidget : public QWidget {
public:
  explicit WindowWidget(std::shared_ptr<WindowPort> port);

  // Asks the window, in its own thread, whether it may quit.
  void PostQuitRequest();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  std::shared_ptr<WindowPort> fPort;
  // Qt also sends a show event to a window that is already visible (a
  // maximize request through its QWindow does); only showing a hidden or
  // minimized window repaints it.
  bool fHidden = true;
};

}  // namespace BPrivate
