#include "platform/internal/ViewSurface.h"

#include <cmath>

view_surface::view_surface(int width, int height, float scale)
    : image(static_cast<int>(std::lround(static_cast<float>(width) * scale)),
            static_cast<int>(std::lround(static_cast<float>(height) * scale)),
            QImage::Format_ARGB32_Premultiplied)
{
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
}

QPainter& view_surface::Painter()
{
  if (!painter) {
    painter = std::make_unique<QPainter>(&image);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->translate(0.5, 0.5);
  }
  dirty = true;
  return *painter;
}

void view_surface::End()
{
  if (painter) {
    painter->end();
    painter.reset();
  }
}
