// The pixels a view draws into, at the screen's device pixel ratio, and the
// painter that stays open on them until the window publishes the frame.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

struct view_surface {
  view_surface(int width, int height, float scale);

  // The painter, begun on first use: antialiased, with a half-pixel
  // translation so that integer coordinates are pixel centres.
  QPainter& Painter();
  void End();

  QImage image;
  std::unique_ptr<QPainter> painter;
  bool dirty = false;
};
