#include "platform/internal/widgets/AlertIcons.h"

#include <QByteArray>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <cstring>

#include "platform/internal/widgets/AlertIconData.h"

namespace BPrivate {

namespace {

// Renders one of the SVG drawings (src/platform/icons) into the square of
// whatever size it is asked for; the drawings are 32 units wide, and their
// marks are lines and dots, not text, so that they depend on no font.
class AlertIconEngine : public QIconEngine {
public:
  explicit AlertIconEngine(const char* svg) : fSvg(svg) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
  {
    const int side = std::min(rect.width(), rect.height());
    QSvgRenderer renderer(QByteArray::fromRawData(fSvg, static_cast<qsizetype>(strlen(fSvg))));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    renderer.render(painter, QRectF(rect.x(), rect.y(), side, side));
    painter->restore();
  }

  // Asked for the device pixels it will be shown at (64 x 64 for a 32 px icon
  // at scale 2), it renders exactly that many: nothing is scaled afterwards.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new AlertIconEngine(fSvg); }

private:
  const char* fSvg;
};

}  // namespace

QIcon AlertIcon(QStyle::StandardPixmap which)
{
  switch (which) {
    case QStyle::SP_MessageBoxWarning:
      return QIcon(new AlertIconEngine(kWarningIconSvg));
    case QStyle::SP_MessageBoxInformation:
      return QIcon(new AlertIconEngine(kInformationIconSvg));
    case QStyle::SP_MessageBoxQuestion:
      return QIcon(new AlertIconEngine(kQuestionIconSvg));
    case QStyle::SP_MessageBoxCritical:
      return QIcon(new AlertIconEngine(kCriticalIconSvg));
    default:
      return QIcon();
  }
}

}  // namespace BPrivate
