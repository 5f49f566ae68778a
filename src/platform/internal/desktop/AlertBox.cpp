#include "platform/internal/desktop/AlertBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/internal/desktop/AlertRoom.h"
#include "platform/internal/desktop/DisplayConnection.h"
#include "platform/internal/desktop/LastFrame.h"
#include "platform/internal/desktop/WindowSize.h"

namespace BPrivate {

AlertBox::AlertBox(Icon icon, const QString& title, const QString& text)
    : QMessageBox(icon, title, text, QMessageBox::NoButton)
{
  // A widget inside the alert's window, though a dialog by its class.
  setWindowFlags(Qt::Widget);
}

void AlertBox::showEvent(QShowEvent* event)
{
  _KeepTextLines();
  _KeepButtonsOnScreen();
  QMessageBox::showEvent(event);
}

// A text taller than the screen would push the buttons below its edge (the
// note about the models, 66 lines, is 894 px tall): it is shown in a
// scrolling area as tall as the screen leaves room for under the alert's
// frame (AlertRoom), the buttons under it. A text that fits is left as it
// is.
void AlertBox::_KeepButtonsOnScreen()
{
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (label == nullptr || grid == nullptr || AlertArea(this).isEmpty() ||
      qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget()) != nullptr)
    return;
  // The room left by the box's other rows and margins.
  const int beside = grid->totalSizeHint().height() - label->sizeHint().height();
  const int room = AlertContentRoom(this) - beside;
  if (label->sizeHint().height() <= room || room <= 0)
    return;

  const int index = grid->indexOf(label);
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  grid->removeWidget(label);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("BAlertScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  label->adjustSize();
  scroll->setWidget(label);
  scroll->setFixedSize(label->width() + scroll->verticalScrollBar()->sizeHint().width(), room);
  grid->addWidget(scroll, row, column, rows, columns);
  scroll->show();  // made while the box is being shown
}

// Qt sizes the box as it is shown, and turns word wrapping on when the text
// is wider than half the screen; the box then takes the wrapped label's
// smallest width. A label at least as wide as its longest line gives the
// wrapping nothing to do. Only a text wider than the whole screen is still
// wrapped.
void AlertBox::_KeepTextLines()
{
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr)
    return;
  const bool wrapping = label->wordWrap();
  label->setWordWrap(false);
  const int lineWidth = label->sizeHint().width();
  label->setWordWrap(wrapping);
  label->setMinimumWidth(std::min(lineWidth, _RoomForText()));
}

// The widest the text may be with the box still on the screen: the alert's
// area less its frame, the icon, the spacing and the box's margins.
int AlertBox::_RoomForText() const
{
  const QRect area = AlertArea(this);
  if (area.isEmpty())
    return QWIDGETSIZE_MAX;
  const QMargins frame = AlertFrameMargins(this);
  int beside = 0;
  if (const auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgbox_icon_label")))
    beside += icon->sizeHint().width();
  if (const QLayout* boxLayout = layout()) {
    const QMargins margins = boxLayout->contentsMargins();
    beside += margins.left() + margins.right() + std::max(0, boxLayout->spacing());
  }
  return std::max(1, area.width() - frame.left() - frame.right() - beside);
}

AlertWindow::AlertWindow(QWidget* owner, AlertBox* box) : QDialog(owner), fBox(box)
{
  setObjectName(QStringLiteral("BAlertWindow"));
  setWindowTitle(box->windowTitle());
  setAttribute(Qt::WA_DeleteOnClose);
  box->setParent(this, Qt::Widget);
  KeepWindowAroundContent(this, box, ContentPlace::kCentred);
  qApp->installEventFilter(this);
  if (owner != nullptr) {
    owner->window()->installEventFilter(this);
    if (QWindow* native = owner->window()->windowHandle())
      native->installEventFilter(this);
  }
  connect(box, &QDialog::finished, this, [this] {
    EndAfterLastFrame(this, [window = QPointer<AlertWindow>(this)] {
      if (window)
        window->close();
    });
  });
}

// The owner window becomes active when the window manager gives it the focus
// on a click (Qt blocks the click itself); the alert, still open, takes the
// activation back at once, so that its keys (Return, Escape) keep working.
bool AlertWindow::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && _PressesDefault(watched, static_cast<QKeyEvent*>(event)))
    return true;
  const bool ownerActivated = (type == QEvent::WindowActivate && watched->isWidgetType()) ||
                              (type == QEvent::FocusIn && !watched->isWidgetType());
  if (ownerActivated && fBox->isVisible() && !fTakingBack) {
    fTakingBack = true;
    QTimer::singleShot(0, this, [this] {
      fTakingBack = false;
      if (!fBox->isVisible())
        return;
      raise();
      activateWindow();
    });
  }
  return false;
}

// Return or Enter anywhere in the alert presses its default button, as
// Qt's dialog does only while no other widget takes the key first: after a
// click in the scrolling text (or on its scroll bar) that area has the
// focus, and the key never reached the box. A focused button presses
// itself.
bool AlertWindow::_PressesDefault(QObject* watched, QKeyEvent* key)
{
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this || !fBox->isVisible())
    return false;
  const Qt::KeyboardModifiers held =
      key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || held != 0)
    return false;
  if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr)
    return false;
  QPushButton* button = fBox->defaultButton();
  if (button == nullptr || !button->isVisible() || !button->isEnabled())
    return false;
  button->click();
  return true;
}

void AlertWindow::closeEvent(QCloseEvent* event)
{
  if (fBox->isVisible()) {
    // The box takes its escape button as pressed and finishes, which closes
    // this window again; a box without one stays.
    event->ignore();
    fBox->close();
    return;
  }
  QDialog::closeEvent(event);
}

// The dialog centred itself over its owner before the box inside had its
// size; by now the window has it (under X11, where the position counts).
// Centred over an owner near a screen's edge, a tall alert (the note about
// the models) would reach past it, its title bar out of reach: its frame
// (the window manager's margins around it, AlertRoom) is kept inside the
// screen's available area, top-left first where it is larger. Under
// Wayland the compositor places it, over its transient parent, the owner.
void AlertWindow::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (parentWidget() == nullptr)
    return;
  QWidget* owner = parentWidget()->window();
  if (OnWayland()) {
    if (windowHandle() != nullptr && owner->windowHandle() != nullptr)
      windowHandle()->setTransientParent(owner->windowHandle());
    return;
  }
  const QMargins margins = AlertFrameMargins(this);
  const QSize frame = size().grownBy(margins);
  QPoint topLeft = owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
  if (const QRect area = AlertArea(this); !area.isEmpty()) {
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
  }
  move(topLeft);
}

}  // namespace BPrivate
