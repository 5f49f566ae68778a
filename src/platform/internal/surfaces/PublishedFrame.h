// The pixels of a view that its window thread has finished and handed over
// for display, with the view colour for what they do not cover. The frame
// owns its image: the window thread copies into it only what a message
// drew (ViewSurface::PublishInto), and every reader takes a copy of what it
// needs or paints from it under the mutex, never a reference to keep, so
// the window thread's writes never make Qt copy the whole image. Who reads
// it, and when, is the caller's business.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <mutex>

class QPainter;

namespace BPrivate {

struct ViewSurface;

class PublishedFrame {
public:
  // The window thread, at the end of a message: brings the frame up to date
  // with surface.
  void Publish(ViewSurface& surface);

  void SetBackground(const QColor& color);

  // What a widget needs to paint: the published device rows [top, bottom)
  // that cover the logical rows [logicalTop, logicalBottom), a copy of its
  // own; the frame's logical size and the view colour.
  struct Rows {
    QImage pixels;
    int top = 0;
    QSizeF covered;
    QColor background;
  };
  Rows CopyRows(double logicalTop, double logicalBottom) const;

  // A copy of the whole frame; null before the first publication.
  QImage Copy() const;
  bool IsNull() const;

  // Draws the frame at logical offset at onto painter, if there is one.
  void DrawOnto(QPainter& painter, QPointF at) const;

private:
  mutable std::mutex fMutex;
  QImage fImage;
  QColor fBackground;
};

}  // namespace BPrivate
