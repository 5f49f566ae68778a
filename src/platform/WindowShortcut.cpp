#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <memory>

#include "platform/Button.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/ReturnKey.h"
#include "platform/internal/widgets/ViewBridge.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowPort.h"

using namespace BPrivate;

namespace {

// Watches the key presses of one window. It sits on the application, ahead
// of every widget, because a focused text field takes Ctrl+C even when it has
// nothing selected and would copy nothing.
class ShortcutFilter : public QObject {
public:
  ShortcutFilter(QWidget* window, int key, Qt::KeyboardModifiers modifiers,
                 std::shared_ptr<WindowPort> port, std::shared_ptr<BMessage> message)
      : QObject(window),
        fWindow(window),
        fKey(key),
        fModifiers(modifiers),
        fPort(std::move(port)),
        fMessage(std::move(message))
  {
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || fWindow.isNull() || widget->window() != fWindow.data())
      return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held =
        keyEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (keyEvent->key() != fKey || held != fModifiers)
      return false;
    if (fKey == Qt::Key_C && fModifiers == Qt::ControlModifier) {
      auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (field != nullptr && field->window() == fWindow.data() && field->hasSelectedText())
        return false;
    }
    fPort->Post({std::make_unique<BMessage>(*fMessage), nullptr, false});
    return true;
  }

private:
  QPointer<QWidget> fWindow;
  int fKey;
  Qt::KeyboardModifiers fModifiers;
  std::shared_ptr<WindowPort> fPort;
  std::shared_ptr<BMessage> fMessage;
};

// Presses the window's default button on Enter or Return, wherever the focus
// is in the window, except on another button (Qt's own press of the focused
// button applies there) and in a text field with a message of its own (it
// sends that; ReturnKey.h). Like the shortcuts it watches the application, so
// that a text field, which would swallow the key, never sees it.
class DefaultButtonFilter : public QObject {
public:
  DefaultButtonFilter(QWidget* window, QPushButton* button)
      : QObject(window), fButton(button), fWindow(window)
  {
    setObjectName(kName);
  }

  // Found by name: the class has no meta-object of its own to find it by.
  static constexpr const char* kName = "BDefaultButtonFilter";

  QPointer<QPushButton> fButton;  // GUI thread; replaced by another default

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress || fButton.isNull())
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || fWindow.isNull() || widget->window() != fWindow.data())
      return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held =
        keyEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((keyEvent->key() != Qt::Key_Return && keyEvent->key() != Qt::Key_Enter) || held != 0)
      return false;
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (focused != nullptr && focused != fButton.data())
      return false;
    // Asked of the focus, not of the watched widget: the field's parent sees
    // the key again when the field passes it on.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->property(kInvokesOnReturnProperty).toBool())
      return false;
    if (!fButton->isEnabled() || !fButton->isVisible())
      return true;
    fButton->click();
    return true;
  }

private:
  QPointer<QWidget> fWindow;
};

}  // namespace

void BWindow::SetDefaultButton(BButton* button)
{
  fDefaultButton = button;
  std::shared_ptr<ViewBridge> buttonBridge = button != nullptr ? button->_BridgeShared() : nullptr;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), buttonBridge] {
    QWidget* window = bridge->widget.data();
    if (window == nullptr)
      return;
    auto* filter = static_cast<DefaultButtonFilter*>(window->findChild<QObject*>(
        QLatin1String(DefaultButtonFilter::kName), Qt::FindDirectChildrenOnly));
    if (filter != nullptr && filter->fButton)
      filter->fButton->setDefault(false);
    auto* pushButton =
        buttonBridge ? qobject_cast<QPushButton*>(buttonBridge->widget.data()) : nullptr;
    if (pushButton == nullptr) {
      delete filter;
      return;
    }
    if (filter == nullptr) {
      filter = new DefaultButtonFilter(window, pushButton);
      qApp->installEventFilter(filter);
    }
    filter->fButton = pushButton;
    pushButton->setDefault(true);
  });
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message)
{
  std::shared_ptr<BMessage> shared(message);
  if (!shared || key < 'A' || key > 'Z')
    return;
  Qt::KeyboardModifiers qtModifiers;
  if ((modifiers & B_COMMAND_KEY) != 0)
    qtModifiers |= Qt::ControlModifier;
  if ((modifiers & B_SHIFT_KEY) != 0)
    qtModifiers |= Qt::ShiftModifier;
  const int qtKey = Qt::Key_A + static_cast<int>(key - 'A');
  GuiQueue::Instance().Run([bridge = _BridgeShared(), port = _Port(), shared, qtKey, qtModifiers] {
    QWidget* widget = bridge->widget.data();
    if (widget == nullptr)
      return;
    qApp->installEventFilter(new ShortcutFilter(widget, qtKey, qtModifiers, port, shared));
  });
}
