#include "platform/StringView.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/internal/GuiQueue.h"
#include "platform/internal/TextCache.h"
#include "platform/internal/ViewBridge.h"

namespace {

struct string_view_bridge : view_bridge {
  std::string text;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As tall as the font needs when the frame is shorter, top kept.
    const int height = std::max(rect.height(), QFontMetrics(label->font()).height());
    label->setGeometry(rect.x(), rect.y(), rect.width(), height);
    label->show();
    return label;
  }
};

}  // namespace

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode,
                         uint32 flags)
    : BView(frame, name, resizingMode, flags), fCache(std::make_shared<text_cache>())
{
  fCache->Set(text != nullptr ? text : "");
}

BStringView::~BStringView() = default;

std::shared_ptr<view_bridge> BStringView::_CreateBridge()
{
  auto bridge = std::make_shared<string_view_bridge>();
  bridge->text = fCache->Get();
  return bridge;
}

void BStringView::SetText(const char* text)
{
  std::string value = text != nullptr ? text : "";
  fCache->Set(value);
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), value] {
    if (auto* label = qobject_cast<QLabel*>(bridge->widget.data()))
      label->setText(QString::fromStdString(value));
  });
}

const char* BStringView::Text() const
{
  fTextCopy = fCache->Get();
  return fTextCopy.c_str();
}
