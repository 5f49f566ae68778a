#include "platform/StringView.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/TextCache.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace {

struct StringViewBridge : ViewBridge {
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
    : BView(frame, name, resizingMode, flags), fCache(std::make_shared<TextCache>())
{
  fCache->Set(text != nullptr ? text : "");
}

BStringView::~BStringView() = default;

std::shared_ptr<ViewBridge> BStringView::_CreateBridge()
{
  auto bridge = std::make_shared<StringViewBridge>();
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
