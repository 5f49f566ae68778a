// The bridge of a plain view: a widget that shows the frame its window thread
// last published, never the surface being drawn into. Drawing itself is the
// view's business (ViewSurface.h); when to publish is the window's.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <mutex>

#include "platform/GraphicsDefs.h"
#include "platform/internal/widgets/ViewBridge.h"

namespace BPrivate {

// Pixels that a window thread has finished and handed over for display.
struct PublishedFrame {
  std::mutex mutex;
  QImage image;
  QColor background;
};

struct SurfaceBridge : ViewBridge {
  explicit SurfaceBridge(rgb_color viewColor);
  QWidget* CreateWidget(QWidget* parent, const QRect& frame) override;

  std::shared_ptr<PublishedFrame> frame = std::make_shared<PublishedFrame>();
};

}  // namespace BPrivate
