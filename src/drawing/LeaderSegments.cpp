/*
 * Plane geometry for leaders, the straight segments from a label to its dot: whether a segment
 * touches a box, whether two leaders cross or come too close, and how far a point is from a box.
 * LeadersMeet tries a cheap test of extents first, then an exact crossing test, then distances
 * from the end points.
 */
#include "drawing/LeaderSegments.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area of the triangle o, a, b: its sign tells which side of the line o-a the
// point b is on, and 0 means the three are in line.
float Cross(PixelPoint o, PixelPoint a, PixelPoint b)
{
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tests only the segment's bounding box, so the answer holds only for a p already known to be in
// line with a and b.
bool OnSegment(PixelPoint a, PixelPoint b, PixelPoint p)
{
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(PixelPoint a, PixelPoint b, PixelPoint c, PixelPoint d)
{
  const float d1 = Cross(c, d, a);
  const float d2 = Cross(c, d, b);
  const float d3 = Cross(a, b, c);
  const float d4 = Cross(a, b, d);
  // A proper crossing: each segment's ends lie strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // Touching ends and overlapping segments in one line give a zero cross product and count as
  // meeting too.
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
         (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

// The least distance between a point and a segment.
float PointSegmentDistance(PixelPoint p, PixelPoint a, PixelPoint b)
{
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = dx * dx + dy * dy;
  // A segment of zero length would divide by zero; t = 0 then measures to a.
  float t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Two leaders are kept apart by this much: drawn 1 px wide and
// antialiased, nearer ones would touch.
constexpr float kLeaderSpacing = 2;

}  // namespace

bool SegmentMeetsBox(PixelPoint a, PixelPoint b, const PixelBox& box)
{
  if (std::max(a.x, b.x) < box.left || std::min(a.x, b.x) > box.right ||
      std::max(a.y, b.y) < box.top || std::min(a.y, b.y) > box.bottom)
    return false;
  // Liang-Barsky clipping of a + t (b - a), t in [0, 1].
  float t0 = 0;
  float t1 = 1;
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int k = 0; k < 4; k++) {
    // The segment runs parallel to this side: it is either outside for its whole length or not
    // limited by this side at all.
    if (p[k] == 0) {
      if (q[k] < 0)
        return false;
      continue;
    }
    const float t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    // From (0, 0) to (10, 10) against a box with x 6 to 8 and y 0 to 4, x allows t from 0.6 to 0.8
    // but y ends at 0.4, so the segment misses although the extents overlap.
    if (t0 > t1)
      return false;
  }
  return true;
}

bool LeadersMeet(const Leader& a, const Leader& b)
{
  // Apart by the spacing in x or in y: they cannot meet.
  if (std::max(a.from.x, a.dot.x) + kLeaderSpacing < std::min(b.from.x, b.dot.x) ||
      std::max(b.from.x, b.dot.x) + kLeaderSpacing < std::min(a.from.x, a.dot.x) ||
      std::max(a.from.y, a.dot.y) + kLeaderSpacing < std::min(b.from.y, b.dot.y) ||
      std::max(b.from.y, b.dot.y) + kLeaderSpacing < std::min(a.from.y, a.dot.y))
    return false;
  if (SegmentsMeet(a.from, a.dot, b.from, b.dot))
    return true;
  // Two segments that don't cross are nearest at an end point of one of them, so these four
  // distances are enough. Exactly kLeaderSpacing apart is not a meeting.
  return PointSegmentDistance(a.from, b.from, b.dot) < kLeaderSpacing ||
         PointSegmentDistance(a.dot, b.from, b.dot) < kLeaderSpacing ||
         PointSegmentDistance(b.from, a.from, a.dot) < kLeaderSpacing ||
         PointSegmentDistance(b.dot, a.from, a.dot) < kLeaderSpacing;
}

float BoxPointDistance(const PixelBox& box, PixelPoint p)
{
  // Each term is 0 while p is within the box's range on that axis, so a point inside or on the
  // edge has distance 0.
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return std::hypot(dx, dy);
}

PixelPoint NearestOnBox(const PixelBox& box, PixelPoint p)
{
  // A point inside the box comes back unchanged, not moved to the edge. std::clamp needs left <=
  // right and top <= bottom.
  return PixelPoint{std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}
