#include "platform/StringView.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/TextCache.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace {

// Only the weight is set on the label, so that its family and size still
// come from its parent: the kit's control font, stepped down with the
// window's when a text does not fit.
void ApplyFace(QLabel* label, bool bold)
{
  QFont face;
  if (bold)
    face.setWeight(QFont::Bold);
  label->setFont(face);
}

struct StringViewBridge : ViewBridge {
  std::string text;
  bool bold = false;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (bold)
      ApplyFace(label, true);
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
  BFont font;
  GetFont(&font);
  bridge->bold = font.Face() == B_BOLD_FACE;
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

void BStringView::SetFont(const BFont* font, uint32 mask)
{
  BView::SetFont(font, mask);
  if (_Bridge() == nullptr)
    return;
  BFont now;
  GetFont(&now);
  const bool bold = now.Face() == B_BOLD_FACE;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), bold] {
    if (auto* label = qobject_cast<QLabel*>(bridge->widget.data()))
      ApplyFace(label, bold);
  });
}
