// Guards between the caller's coordinates and the rasteriser. Callers may pass
// any float, including NaN, infinity and 1e30; the rasteriser works in fixed
// point and misbehaves far outside the surface. A segment is clipped to a box
// just larger than the surface; any other shape with a point that is not
// finite or lies far outside is dropped, since it could not be drawn sensibly.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Point.h"

namespace BPrivate {

struct ClipBox {
  double left, top, right, bottom;
};

// Far enough that nothing beyond it can reach a surface of a few thousand
// pixels, near enough for the rasteriser's fixed-point range.
constexpr double kDrawableLimit = 1.0e6;

inline bool AllDrawable(const BPoint* points, int count)
{
  for (int i = 0; i < count; i++) {
    if (!(std::fabs(points[i].x) <= kDrawableLimit && std::fabs(points[i].y) <= kDrawableLimit))
      return false;
  }
  return true;
}

// Liang-Barsky clipping of (x0, y0)-(x1, y1) to box. On an axis-parallel line
// an infinite end stands for "beyond the edge", so the vertical cross line of
// an infinite Kt still shows its visible part; a sloping line with an infinite
// end is dropped. Returns false when nothing of the segment lies in
// the box, or when it holds a NaN.
inline bool ClipSegment(const ClipBox& box, double& x0, double& y0, double& x1, double& y1)
{
  if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1))
    return false;
  // A sloping line with an infinite end has no direction to speak of.
  const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
  if (!finite && x0 != x1 && y0 != y1)
    return false;
  // Beyond 1e12 pixels every end is simply "far outside"; the cap keeps the
  // arithmetic below exact to well under a pixel.
  auto tame = [](double v) { return std::clamp(v, -1.0e12, 1.0e12); };
  x0 = tame(x0);
  y0 = tame(y0);
  x1 = tame(x1);
  y1 = tame(y1);

  if (x0 == x1) {
    if (x0 < box.left || x0 > box.right || std::max(y0, y1) < box.top || std::min(y0, y1) > box.bottom)
      return false;
    y0 = std::clamp(y0, box.top, box.bottom);
    y1 = std::clamp(y1, box.top, box.bottom);
    return true;
  }
  if (y0 == y1) {
    if (y0 < box.top || y0 > box.bottom || std::max(x0, x1) < box.left || std::min(x0, x1) > box.right)
      return false;
    x0 = std::clamp(x0, box.left, box.right);
    x1 = std::clamp(x1, box.left, box.right);
    return true;
  }

  const double dx = x1 - x0;
  const double dy = y1 - y0;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - box.left, box.right - x0, y0 - box.top, box.bottom - y0};
  for (int i = 0; i < 4; i++) {
    double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1)
      return false;
  }
  // Ends that were inside stay exactly where the caller put them.
  const double sx = x0, sy = y0;
  if (t0 > 0.0) {
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
  }
  if (t1 < 1.0) {
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
  }
  return true;
}

}  // namespace BPrivate
