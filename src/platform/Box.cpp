#include "platform/Box.h"

#include <QGroupBox>

#include "platform/internal/GuiQueue.h"
#include "platform/internal/ViewBridge.h"

namespace {

struct box_bridge : view_bridge {
  std::string title;
  bool framed = true;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* box = new QGroupBox(QString::fromStdString(title), parent);
    // The label stands in the top border line, as on the classic fancy box,
    // rather than above the frame as Fusion draws it.
    if (framed) {
      box->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 2px groove palette(mid); border-radius: 2px; margin-top: 7px; }"
          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
          " left: 8px; padding: 0 3px; }"));
    } else {
      box->setFlat(true);
    }
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(rect);
    box->show();
    return box;
  }
};

}  // namespace

BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : BView(frame, name, resizingMode, flags), fBorder(border)
{
}

std::shared_ptr<view_bridge> BBox::_CreateBridge()
{
  auto bridge = std::make_shared<box_bridge>();
  bridge->title = fLabel;
  bridge->framed = fBorder != B_NO_BORDER;
  return bridge;
}

void BBox::SetLabel(const char* label)
{
  fLabel = label != nullptr ? label : "";
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), text = fLabel] {
    if (auto* box = qobject_cast<QGroupBox*>(bridge->widget.data()))
      box->setTitle(QString::fromStdString(text));
  });
}
