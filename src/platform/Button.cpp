#include "platform/Button.h"

#include <QPushButton>

#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/EntryDone.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace {

struct ButtonBridge : ViewBridge {
  std::string label;
  bool navigable = true;
  std::shared_ptr<ControlLink> link;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* button = new QPushButton(QString::fromStdString(label), parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(navigable ? Qt::StrongFocus : Qt::NoFocus);
    button->setGeometry(rect);
    QObject::connect(button, &QPushButton::clicked, button, [target = link] {
      NotifyEntryDone();
      target->Send();
    });
    button->show();
    return button;
  }
};

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags)
{
}

std::shared_ptr<ViewBridge> BButton::_CreateBridge()
{
  auto bridge = std::make_shared<ButtonBridge>();
  bridge->label = Label();
  bridge->navigable = (Flags() & B_NAVIGABLE) != 0;
  bridge->link = _Link();
  std::lock_guard lock(_Link()->mutex);
  _Link()->port = Window()->_Port();
  return bridge;
}

void BButton::_LabelChanged()
{
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), text = std::string(Label())] {
    if (auto* button = qobject_cast<QPushButton*>(bridge->widget.data()))
      button->setText(QString::fromStdString(text));
  });
}
