#include "platform/internal/desktop/AlertBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "platform/internal/desktop/DisplayConnection.h"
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
  QMessageBox::showEvent(event);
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

// The widest the text may be with the box still on the screen: the screen's
// width less the icon, the spacing and the box's margins.
int AlertBox::_RoomForText() const
{
  const QScreen* shownOn = screen();
  if (shownOn == nullptr)
    return QWIDGETSIZE_MAX;
  int beside = 0;
  if (const auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgbox_icon_label")))
    beside += icon->sizeHint().width();
  if (const QLayout* boxLayout = layout()) {
    const QMargins margins = boxLayout->contentsMargins();
    beside += margins.left() + margins.right() + std::max(0, boxLayout->spacing());
  }
  return std::max(1, shownOn->availableGeometry().width() - beside);
}

AlertWindow::AlertWindow(QWidget* owner, AlertBox* box) : QDialog(owner), fBox(box)
{
  setObjectName(QStringLiteral("BAlertWindow"));
  setWindowTitle(box->windowTitle());
  setAttribute(Qt::WA_DeleteOnClose);
  box->setParent(this, Qt::Widget);
  KeepWindowAroundContent(this, box, ContentPlace::kCentred);
  connect(box, &QDialog::finished, this, &QWidget::close);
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
void AlertWindow::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (OnWayland() || parentWidget() == nullptr)
    return;
  const QRect owner = parentWidget()->window()->frameGeometry();
  move(owner.center() - rect().center());
}

}  // namespace BPrivate
