#include "platform/Box.h"

#include <QPainter>
#include <QWidget>

#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/KitLook.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace {

// The classic fancy box: an etched frame with the label standing in its top
// line, kTitleIndent px from the left. Painted here rather than through a
// style sheet, which would restyle every control in the box and slow the
// start.
class FancyBox : public QWidget {
public:
  FancyBox(QString title, bool framed, QWidget* parent)
      : QWidget(parent), fTitle(std::move(title)), fFramed(framed)
  {
    setFocusPolicy(Qt::NoFocus);
    setProperty(kTitleProperty, fTitle);
  }

  void SetTitle(const QString& title)
  {
    fTitle = title;
    setProperty(kTitleProperty, fTitle);
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    if (fFramed) {
      const QRect outer = rect().adjusted(0, top, -1, -1);
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(outer.adjusted(0, 0, -1, -1));
      painter.setPen(palette().color(QPalette::Light));
      painter.drawRect(outer.adjusted(1, 1, 0, 0));
    }
    if (fTitle.isEmpty())
      return;
    const int left = kTitleIndent;
    const int width = metrics.horizontalAdvance(fTitle) + kTitlePadding;
    painter.fillRect(QRect(left, 0, width, metrics.height()), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(left + 3, 0, width - 3, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, fTitle);
  }

private:
  QString fTitle;
  bool fFramed;
};

struct BoxBridge : ViewBridge {
  std::string title;
  bool framed = true;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* box = new FancyBox(QString::fromStdString(title), framed, parent);
    box->setObjectName(QStringLiteral("BBox"));
    box->setAccessibleName(QString::fromStdString(title));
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

std::shared_ptr<ViewBridge> BBox::_CreateBridge()
{
  auto bridge = std::make_shared<BoxBridge>();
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
    if (auto* box = dynamic_cast<FancyBox*>(bridge->widget.data())) {
      box->SetTitle(QString::fromStdString(text));
      box->setAccessibleName(QString::fromStdString(text));
    }
  });
}
