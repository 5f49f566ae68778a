// The bridge of a plain view: a widget that shows the frame its window thread
// last published, never the surface being drawn into. Drawing itself is the
// view's business (ViewSurface.h); when to publish is the window's.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <QImage>
#include <QPointF>
#include <memory>
#include <vector>

#include "platform/GraphicsDefs.h"
#include "platform/internal/surfaces/PublishedFrame.h"
#include "platform/internal/widgets/ViewBridge.h"

class BView;

namespace BPrivate {

struct SurfaceBridge : ViewBridge {
  explicit SurfaceBridge(rgb_color viewColor);
  QWidget* CreateWidget(QWidget* parent, const QRect& frame) override;

  std::shared_ptr<PublishedFrame> frame = std::make_shared<PublishedFrame>();
  // Made with a view colour of alpha 0: the widget lets its parent show.
  bool overlay = false;

  // The bridge of a plain view in a window; null for any other.
  static SurfaceBridge* Of(const BView* view);

  // The surfaces of view's overlays (children with a view colour of alpha 0,
  // and theirs), as they hold now, drawn over image at their offsets from
  // the view: what the screen will show once they are published.
  static void ComposeOverlaySurfaces(BView* view, QPointF offset, QImage& image);
};

// The published frames of a view's overlays (children with a view colour of
// alpha 0, and theirs in turn), each with its offset from the view, in the
// order they stack. Read in the view's window thread; the frames themselves
// may be read anywhere.
struct OverlayFrame {
  std::shared_ptr<PublishedFrame> frame;
  QPointF offset;
};
std::vector<OverlayFrame> OverlayFramesOf(const BView* view);

// image with the overlays' published pixels drawn over it.
QImage ComposeOverlays(QImage image, const std::vector<OverlayFrame>& overlays);

}  // namespace BPrivate
