#include "platform/internal/surfaces/PublishedFrame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/internal/surfaces/ViewSurface.h"

namespace BPrivate {

void PublishedFrame::Publish(ViewSurface& surface)
{
  std::lock_guard lock(fMutex);
  surface.PublishInto(fImage);
}

void PublishedFrame::SetBackground(const QColor& color)
{
  std::lock_guard lock(fMutex);
  fBackground = color;
}

PublishedFrame::Rows PublishedFrame::CopyRows(double logicalTop, double logicalBottom) const
{
  std::lock_guard lock(fMutex);
  Rows rows;
  rows.background = fBackground;
  if (fImage.isNull())
    return rows;
  const double scale = fImage.devicePixelRatio();
  rows.covered = fImage.deviceIndependentSize();
  const int top = std::clamp(static_cast<int>(std::floor(logicalTop * scale)), 0, fImage.height());
  const int bottom =
      std::clamp(static_cast<int>(std::ceil(logicalBottom * scale)), top, fImage.height());
  rows.top = top;
  if (bottom > top)
    rows.pixels = fImage.copy(0, top, fImage.width(), bottom - top);
  return rows;
}

QImage PublishedFrame::Copy() const
{
  std::lock_guard lock(fMutex);
  return fImage.copy();
}

bool PublishedFrame::IsNull() const
{
  std::lock_guard lock(fMutex);
  return fImage.isNull();
}

void PublishedFrame::DrawOnto(QPainter& painter, QPointF at) const
{
  std::lock_guard lock(fMutex);
  if (!fImage.isNull())
    painter.drawImage(at, fImage);
}

}  // namespace BPrivate
