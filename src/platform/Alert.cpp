#include "platform/Alert.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "platform/Window.h"
#include "platform/internal/desktop/AlertBox.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/GuiWait.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace BPrivate;

namespace {

struct AlertState {
  bool done = false;
  int32 index = -1;
};

QMessageBox::Icon IconFor(alert_type type)
{
  switch (type) {
    case B_EMPTY_ALERT:
      return QMessageBox::NoIcon;
    case B_INFO_ALERT:
    case B_IDEA_ALERT:
      return QMessageBox::Information;
    case B_WARNING_ALERT:
      return QMessageBox::Warning;
    case B_STOP_ALERT:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

struct AlertRequest {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  alert_type type;
  std::optional<BFont> textFont;
  std::shared_ptr<WindowBridge> owner;
};

// GUI thread: shows the box; when it is dismissed the waiting thread is
// released and the owner window is made active again, so that it gets the
// keyboard focus back.
QMessageBox* ShowAlert(const AlertRequest& request, const std::shared_ptr<AlertState>& state)
{
  QWidget* ownerWidget = request.owner ? request.owner->widget.data() : nullptr;
  auto* box = new AlertBox(IconFor(request.type), QString::fromStdString(request.title),
                           QString::fromStdString(request.text));
  box->setObjectName(QStringLiteral("BAlert"));
  box->setProperty("alertType", static_cast<int>(request.type));
  box->setTextFormat(Qt::PlainText);

  QList<QAbstractButton*> buttons;
  for (const std::string& label : request.buttons)
    buttons.append(box->addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
  if (!buttons.isEmpty())
    box->setEscapeButton(buttons.last());
  if (request.textFont) {
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      label->setFont(ToQFont(*request.textFont));
  }

  // A dialog, not the sheet Qt makes of a window-modal message box: Wayland's
  // client-side decorations leave a sheet without a title bar.
  auto* window = new AlertWindow(ownerWidget, box);
  window->setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

  // Closing the box by its title bar counts as its escape button, the last
  // one; Qt names that button only after finished() has been sent.
  QPointer<QWidget> owner(ownerWidget);
  QObject::connect(box, &QDialog::finished, box, [box, state, owner, buttons] {
    QAbstractButton* pressed =
        box->clickedButton() != nullptr ? box->clickedButton() : box->escapeButton();
    const auto index = static_cast<int32>(buttons.indexOf(pressed));
    GuiWait::Instance().Notify([&] {
      state->index = index;
      state->done = true;
    });
    if (owner) {
      owner->activateWindow();
    }
  });
  window->open();
  return box;
}

}  // namespace

void BTextView::SetFontAndColor(const BFont* font, uint32, const rgb_color*)
{
  if (font != nullptr)
    fFont = *font;
}

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width, button_spacing, alert_type type)
    : fTitle(title != nullptr ? title : ""), fText(text != nullptr ? text : ""), fType(type)
{
  for (const char* label : {button0, button1, button2}) {
    if (label != nullptr)
      fButtons.emplace_back(label);
  }
}

int32 BAlert::Go()
{
  AlertRequest request;
  request.title = fTitle;
  request.text = fText;
  request.buttons = fButtons;
  request.type = fType;
  request.textFont = fTextView.Font();
  if (BWindow* window = CurrentWindow())
    request.owner = window->_BridgeShared();

  auto state = std::make_shared<AlertState>();
  GuiQueue& queue = GuiQueue::Instance();
  if (queue.IsGuiThread()) {
    // Outside any window thread: wait in a local event loop instead.
    QEventLoop loop;
    QMessageBox* box = ShowAlert(request, state);
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
  } else {
    queue.Post([request, state] { ShowAlert(request, state); });
    GuiWait::Instance().WaitUntil([&] { return state->done; });
  }

  int32 index = -1;
  GuiWait::Instance().Notify([&] { index = state->done ? state->index : -1; });
  delete this;
  return index;
}
