#include "platform/internal/surfaces/SurfaceBridge.h"

#include <QPainter>
#include <algorithm>

#include "platform/View.h"
#include "platform/internal/surfaces/ViewSurface.h"
#include "platform/internal/widgets/QtConvert.h"

namespace BPrivate {

namespace {

// Shows the pixels a view's window thread last published. It only copies
// finished frames, so a half-drawn picture never reaches the screen.
class SurfaceWidget : public QWidget {
public:
  // An overlay (a view colour of alpha 0) lets its parent show through and
  // leaves the mouse to it; any other view paints every pixel it covers.
  SurfaceWidget(std::shared_ptr<PublishedFrame> frame, bool overlay, QWidget* parent)
      : QWidget(parent), fFrame(std::move(frame)), fOverlay(overlay)
  {
    if (fOverlay)
      setAttribute(Qt::WA_TransparentForMouseEvents);
    else
      setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QImage image;
    QColor background;
    {
      std::lock_guard lock(fFrame->mutex);
      image = fFrame->image;
      background = fFrame->background;
    }
    QPainter painter(this);
    if (!fOverlay)
      _FillUncovered(painter, image, background);
    if (image.isNull())
      return;
    // Qt blends a large image on its own worker threads; bands of fewer than
    // 65536 pixels are blended here, in the GUI thread, which is all this
    // small copy needs and keeps Qt's thread pool out of the program.
    const int width = std::max(1, image.width());
    const int bandRows = std::max(1, 65535 / width);
    const qreal scale = image.devicePixelRatio();
    for (int row = 0; row < image.height(); row += bandRows) {
      const int rows = std::min(bandRows, image.height() - row);
      painter.drawImage(QRectF(0, row / scale, width / scale, rows / scale), image,
                        QRectF(0, row, width, rows));
    }
  }

private:
  // The widget is opaque, so every pixel of it must be painted: what the
  // image does not reach (all of it before the first frame, or a strip if the
  // screen's ratio changed since the surface was made) gets the view colour.
  void _FillUncovered(QPainter& painter, const QImage& image, const QColor& background)
  {
    if (image.isNull()) {
      painter.fillRect(rect(), background);
      return;
    }
    const QSizeF covered = image.deviceIndependentSize();
    if (covered.width() < width())
      painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()), background);
    if (covered.height() < height())
      painter.fillRect(QRectF(0, covered.height(), width(), height() - covered.height()),
                       background);
  }

  std::shared_ptr<PublishedFrame> fFrame;
  bool fOverlay;
};

}  // namespace

SurfaceBridge::SurfaceBridge(rgb_color viewColor)
{
  frame->background = ToQColor(viewColor);
  overlay = viewColor.alpha == 0;
}

QWidget* SurfaceBridge::CreateWidget(QWidget* parent, const QRect& rect)
{
  auto* surfaceWidget = new SurfaceWidget(frame, overlay, parent);
  surfaceWidget->setGeometry(rect);
  surfaceWidget->show();
  return surfaceWidget;
}

namespace {

void AddOverlays(const BView* view, QPointF offset, std::vector<OverlayFrame>& overlays)
{
  for (int32 i = 0; i < view->CountChildren(); i++) {
    const BView* child = view->ChildAt(i);
    if (child->ViewColor().alpha != 0)
      continue;
    const QPointF at = offset + QPointF(child->Frame().left, child->Frame().top);
    if (SurfaceBridge* bridge = SurfaceBridge::Of(child))
      overlays.push_back({bridge->frame, at});
    AddOverlays(child, at, overlays);
  }
}

}  // namespace

SurfaceBridge* SurfaceBridge::Of(const BView* view)
{
  return view != nullptr ? dynamic_cast<SurfaceBridge*>(view->_Bridge()) : nullptr;
}

void SurfaceBridge::ComposeOverlaySurfaces(BView* view, QPointF offset, QImage& image)
{
  for (int32 i = 0; i < view->CountChildren(); i++) {
    BView* child = view->ChildAt(i);
    if (child->ViewColor().alpha != 0)
      continue;
    const QPointF at = offset + QPointF(child->Frame().left, child->Frame().top);
    if (ViewSurface* surface = child->_Surface(false)) {
      surface->End();
      QPainter painter(&image);
      painter.drawImage(at, surface->image);
    }
    ComposeOverlaySurfaces(child, at, image);
  }
}

std::vector<OverlayFrame> OverlayFramesOf(const BView* view)
{
  std::vector<OverlayFrame> overlays;
  if (view != nullptr)
    AddOverlays(view, QPointF(0, 0), overlays);
  return overlays;
}

QImage ComposeOverlays(QImage image, const std::vector<OverlayFrame>& overlays)
{
  if (image.isNull() || overlays.empty())
    return image;
  QPainter painter(&image);
  for (const OverlayFrame& overlay : overlays) {
    QImage pixels;
    {
      std::lock_guard lock(overlay.frame->mutex);
      pixels = overlay.frame->image;
    }
    if (!pixels.isNull())
      painter.drawImage(overlay.offset, pixels);
  }
  return image;
}

}  // namespace BPrivate
