// The window an alert shows, and the message box inside it: Qt's, except
// that its text keeps the lines the caller wrote (Qt wraps a text wider than
// half the screen's logical width, which at scale 2 put the word "range" of
// the r/d alert on a line of its own). The message box is a child of a plain
// dialog, not a window of its own: it fixes its own size on every layout,
// and a window whose size a widget can fix at any moment cannot follow a
// Wayland compositor into the maximized state. What the box says and which
// buttons it has is set by the alert.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the look and
// the sizes, docs/kit.md the threads.
#pragma once

#include <QDialog>
#include <QMessageBox>

class QKeyEvent;

namespace BPrivate {

class AlertBox : public QMessageBox {
public:
  AlertBox(Icon icon, const QString& title, const QString& text);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void _KeepTextLines();
  void _KeepButtonsOnScreen();
  int _RoomForText() const;
};

// The alert's top-level window: as large as its box, or, maximized under
// Wayland, the compositor's size with the box at its own size in the middle.
// Closing it by its title bar closes the box, which counts as its escape
// button; when the box is done, the window closes and deletes itself. While
// the box is open it keeps the keyboard: the window it blocks, activated by
// a click, hands the activation straight back to the alert, and Return
// presses the default button wherever the focus is in the alert.
class AlertWindow : public QDialog {
public:
  AlertWindow(QWidget* owner, AlertBox* box);

  AlertBox* Box() const { return fBox; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool _PressesDefault(QObject* watched, QKeyEvent* key);

  AlertBox* fBox;
  bool fTakingBack = false;
};

}  // namespace BPrivate
