#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "platform/internal/threads/GuiQueue.h"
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

}  // namespace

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
