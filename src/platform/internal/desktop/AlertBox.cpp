#include "platform/internal/desktop/AlertBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <algorithm>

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
// scrolling area as tall as the screen leaves room for, the buttons under
// it. A text that fits is left as it is.
void AlertBox::_KeepButtonsOnScreen()
{
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(layout());
  const QScreen* shownOn = screen();
  if (label == nullptr || grid == nullptr || shownOn == nullptr ||
      qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget()) != nullptr)
    return;
  // The room left by the box's other rows and margins and by a title bar.
  constexpr int kTitleBarRoom = 40;
  const int beside = grid->totalSizeHint().height() - label->sizeHint().height();
  const int room = shownOn->availableGeometry().height() - beside - kTitleBarRoom;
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
  connect(box, &QDialog::finished, this, [this] {
    EndAfterLastFrame(this, [window = QPointer<AlertWindow>(this)] {
      if (window)
        window->close();
    });
  });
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
// the models) would reach past it, its title bar out of reach: it is kept
// inside the screen's available area, top-left first where it is larger.
void AlertWindow::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (OnWayland() || parentWidget() == nullptr)
    return;
  const QRect owner = parentWidget()->window()->frameGeometry();
  QPoint topLeft = owner.center() - rect().center();
  if (const QScreen* screen = parentWidget()->window()->screen()) {
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
  }
  move(topLeft);
}

}  // namespace BPrivate
