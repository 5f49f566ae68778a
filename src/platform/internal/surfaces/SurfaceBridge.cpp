#include "platform/internal/surfaces/SurfaceBridge.h"

#include <QPaintEvent>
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
  // Only the rows the exposure asks for are copied out of the frame, under
  // its mutex, and then painted here.
  void paintEvent(QPaintEvent* event) override
  {
    const QRect exposed = event->rect();
    const PublishedFrame::Rows rows =
        fFrame->CopyRows(exposed.top(), static_cast<double>(exposed.bottom()) + 1);
    QPainter painter(this);
    if (!fOverlay)
      _FillUncovered(painter, rows);
    const QImage& image = rows.pixels;
    if (image.isNull())
      return;
    // Qt blends a large image on its own worker threads; bands of fewer than
    // 65536 pixels are blended here, in the GUI thread, which is all this
    // small copy needs and keeps Qt's thread pool out of the program.
    const int width = std::max(1, image.width());
    const int bandRows = std::max(1, 65535 / width);
    const qreal scale = image.devicePixelRatio();
    for (int row = 0; row < image.height(); row += bandRows) {
      const int count = std::min(bandRows, image.height() - row);
      painter.drawImage(QRectF(0, (rows.top + row) / scale, width / scale, count / scale), image,
                        QRectF(0, row, width, count));
    }
  }

private:
  // The widget is opaque, so every pixel of it must be painted: what the
  // image does not reach (all of it before the first frame, or a strip if the
  // screen's ratio changed since the surface was made) gets the view colour.
  void _FillUncovered(QPainter& painter, const PublishedFrame::Rows& rows)
  {
    if (rows.covered.isEmpty()) {
      painter.fillRect(rect(), rows.background);
      return;
    }
    const QSizeF covered = rows.covered;
    if (covered.width() < width())
      painter.fillRect(QRectF(covered.width(), 0, width() - covered.width(), height()),
                       rows.background);
    if (covered.height() < height())
      painter.fillRect(QRectF(0, covered.height(), width(), height() - covered.height()),
                       rows.background);
  }

  std::shared_ptr<PublishedFrame> fFrame;
  bool fOverlay;
};

}  // namespace

SurfaceBridge::SurfaceBridge(rgb_color viewColor)
{
  frame->SetBackground(ToQColor(viewColor));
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
  for (const OverlayFrame& overlay : overlays)
    overlay.frame->DrawOnto(painter, overlay.offset);
  return image;
}

}  // namespace BPrivate
