#include "platform/Alert.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "platform/Window.h"
#include "platform/internal/desktop/AlertBox.h"
#include "platform/internal/threads/ModalWait.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace BPrivate;

namespace {

// The index of the button pressed.
using AlertWait = ModalWait<int32>;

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
  int32 escape = -1;
  std::optional<BFont> textFont;
  std::shared_ptr<WindowBridge> owner;
};

// GUI thread: shows the box; when it is dismissed the waiting thread is
// released and the owner window is made active again, so that it gets the
// keyboard focus back.
void ShowAlert(const AlertRequest& request, const std::shared_ptr<AlertWait>& wait)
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
  // The last button is the default and, unless another is named, the
  // escape: Return presses it wherever the focus is in the alert (after a
  // click in its scrolling text too), as Escape does.
  if (!buttons.isEmpty()) {
    const bool named = request.escape >= 0 && request.escape < buttons.size();
    box->setEscapeButton(named ? buttons.at(request.escape) : buttons.last());
    box->setDefaultButton(qobject_cast<QPushButton*>(buttons.last()));
  }
  if (request.textFont) {
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      label->setFont(ToQFont(*request.textFont));
  }

  // A dialog, not the sheet Qt makes of a window-modal message box: Wayland's
  // client-side decorations leave a sheet without a title bar.
  auto* window = new AlertWindow(ownerWidget, box);
  window->setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

  // Closing the box by its title bar counts as its escape button; Qt names
  // that button only after finished() has been sent.
  QPointer<QWidget> owner(ownerWidget);
  QObject::connect(box, &QDialog::finished, box, [box, wait, owner, buttons] {
    QAbstractButton* pressed =
        box->clickedButton() != nullptr ? box->clickedButton() : box->escapeButton();
    wait->Give(static_cast<int32>(buttons.indexOf(pressed)));
    if (owner)
      owner->activateWindow();
  });
  window->open();
  // The focus starts on the default button, so that Return presses it and
  // Tab moves on from there; Qt would give it to the first.
  if (QPushButton* chosen = box->defaultButton())
    chosen->setFocus();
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

void BAlert::SetShortcut(int32 index, char key)
{
  if (key == B_ESCAPE)
    fEscapeButton = index;
}

int32 BAlert::Go()
{
  AlertRequest request;
  request.title = fTitle;
  request.text = fText;
  request.buttons = fButtons;
  request.type = fType;
  request.escape = fEscapeButton;
  request.textFont = fTextView.Font();
  if (BWindow* window = CurrentWindow())
    request.owner = window->_BridgeShared();

  const std::optional<int32> index =
      AlertWait::Ask([request](const std::shared_ptr<AlertWait>& wait) { ShowAlert(request, wait); });
  delete this;
  return index.value_or(-1);
}
