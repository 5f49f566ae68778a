#include "drawing/LabelLeaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The polyline's y at every whole column from first to first + count - 1,
// NaN outside its extent; the points in order of x, those not finite left
// out.
void ColumnYs(const std::vector<PixelPoint>& points, int first, int count, std::vector<float>& ys)
{
  ys.assign(static_cast<size_t>(std::max(count, 0)), kNaN);
  size_t at = 0;
  auto finite = [](const PixelPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  const PixelPoint* previous = nullptr;
  for (int c = 0; c < count; c++) {
    const float x = static_cast<float>(first + c);
    while (at < points.size() && (!finite(points[at]) || points[at].x < x)) {
      if (finite(points[at]))
        previous = &points[at];
      at++;
    }
    if (at == points.size())
      break;
    const PixelPoint& next = points[at];
    if (next.x == x)
      ys[static_cast<size_t>(c)] = next.y;
    else if (previous != nullptr)
      ys[static_cast<size_t>(c)] =
          previous->y + (next.y - previous->y) * ((x - previous->x) / (next.x - previous->x));
  }
}

struct Extent {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  float top = std::numeric_limits<float>::infinity();
  float bottom = -std::numeric_limits<float>::infinity();
  bool Empty() const { return left > right; }
};

Extent ExtentOf(const std::vector<PixelPoint>& points)
{
  Extent extent;
  for (const PixelPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      continue;
    extent.left = std::min(extent.left, p.x);
    extent.right = std::max(extent.right, p.x);
    extent.top = std::min(extent.top, p.y);
    extent.bottom = std::max(extent.bottom, p.y);
  }
  return extent;
}

// ---- Segments and boxes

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
    if (t0 > t1)
      return false;
  }
  return true;
}

float Cross(PixelPoint o, PixelPoint a, PixelPoint b)
{
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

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
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
         (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

// The least distance between a point and a segment.
float PointSegmentDistance(PixelPoint p, PixelPoint a, PixelPoint b)
{
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = dx * dx + dy * dy;
  float t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Two leaders are kept apart by this much: drawn 1 px wide and
// antialiased, nearer ones would touch.
constexpr float kLeaderSpacing = 2;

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
  return PointSegmentDistance(a.from, b.from, b.dot) < kLeaderSpacing ||
         PointSegmentDistance(a.dot, b.from, b.dot) < kLeaderSpacing ||
         PointSegmentDistance(b.from, a.from, a.dot) < kLeaderSpacing ||
         PointSegmentDistance(b.dot, a.from, a.dot) < kLeaderSpacing;
}

// The squared distance from a point to the nearest pixel of a box.
float BoxPointDistance2(const PixelBox& box, PixelPoint p)
{
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return dx * dx + dy * dy;
}

PixelPoint NearestOnBox(const PixelBox& box, PixelPoint p)
{
  return PixelPoint{std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

// ---- The plot's pixels

// What lies on each pixel of the plot, and a summed-area table of what a
// label must keep clear of, so that any box is tested in constant time.
class Occupancy {
public:
  static constexpr uint8_t kCurve = 1;     // a curve's stroke
  static constexpr uint8_t kKeepOut = 2;   // what labels keep clear of
  static constexpr uint8_t kNoLeader = 4;  // what leaders keep clear of too
  static constexpr int16_t kNone = -1;
  static constexpr int16_t kSeveral = -2;

  explicit Occupancy(const PixelBox& plot)
      : fLeft(static_cast<int>(std::floor(plot.left))),
        fTop(static_cast<int>(std::floor(plot.top))),
        fWidth(std::max(0, static_cast<int>(std::floor(plot.right)) - fLeft + 1)),
        fHeight(std::max(0, static_cast<int>(std::floor(plot.bottom)) - fTop + 1)),
        fFlags(static_cast<size_t>(fWidth) * static_cast<size_t>(fHeight), 0),
        fCurve(fFlags.size(), kNone)
  {
  }

  int Left() const { return fLeft; }
  int Top() const { return fTop; }
  int Width() const { return fWidth; }
  int Height() const { return fHeight; }

  void MarkBox(const PixelBox& box, uint8_t flag)
  {
    const int x0 = std::max(0, static_cast<int>(std::floor(box.left)) - fLeft);
    const int x1 = std::min(fWidth - 1, static_cast<int>(std::ceil(box.right)) - fLeft);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.top)) - fTop);
    const int y1 = std::min(fHeight - 1, static_cast<int>(std::ceil(box.bottom)) - fTop);
    for (int y = y0; y <= y1; y++) {
      for (int x = x0; x <= x1; x++)
        fFlags[Index(x, y)] |= flag;
    }
  }

  // Curve id's stroke over column x (the grid's), rows top to bottom.
  void MarkStroke(int x, float top, float bottom, int16_t id)
  {
    if (x < 0 || x >= fWidth)
      return;
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - fTop);
    const int y1 = std::min(fHeight - 1, static_cast<int>(std::ceil(bottom)) - fTop);
    for (int y = y0; y <= y1; y++) {
      const size_t at = Index(x, y);
      fFlags[at] |= kCurve;
      fCurve[at] = fCurve[at] == kNone || fCurve[at] == id ? id : kSeveral;
    }
  }

  void BuildSums()
  {
    const size_t stride = static_cast<size_t>(fWidth) + 1;
    fSums.assign(stride * (static_cast<size_t>(fHeight) + 1), 0);
    for (int y = 0; y < fHeight; y++) {
      int row = 0;
      for (int x = 0; x < fWidth; x++) {
        row += fFlags[Index(x, y)] != 0 ? 1 : 0;
        fSums[(static_cast<size_t>(y) + 1) * stride + static_cast<size_t>(x) + 1] =
            fSums[static_cast<size_t>(y) * stride + static_cast<size_t>(x) + 1] + row;
      }
    }
  }

  // Whether box (whole pixels, edges included) lies in the grid and holds
  // nothing.
  bool BoxFree(const PixelBox& box) const
  {
    const int x0 = static_cast<int>(box.left) - fLeft;
    const int x1 = static_cast<int>(box.right) - fLeft;
    const int y0 = static_cast<int>(box.top) - fTop;
    const int y1 = static_cast<int>(box.bottom) - fTop;
    if (x0 < 0 || y0 < 0 || x1 >= fWidth || y1 >= fHeight)
      return false;
    const size_t stride = static_cast<size_t>(fWidth) + 1;
    auto sum = [&](int x, int y) {
      return fSums[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
    };
    return sum(x1 + 1, y1 + 1) - sum(x0, y1 + 1) - sum(x1 + 1, y0) + sum(x0, y0) == 0;
  }

  // Walks the leader from its dot to its label: nothing when it meets
  // what leaders keep clear of, or crosses a curve other than own when
  // crossing is not allowed; else how often it crosses one. From the dot
  // outward, so that a leader blocked by a close neighbour is given up
  // within a few pixels.
  std::optional<int> Crossings(const Leader& leader, int16_t own, bool crossing) const
  {
    const float dx = leader.from.x - leader.dot.x;
    const float dy = leader.from.y - leader.dot.y;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) * 2)));
    const float stepX = dx / static_cast<float>(steps);
    const float stepY = dy / static_cast<float>(steps);
    // Shifted into the grid and by half a pixel, so that truncating rounds.
    const float x0 = leader.dot.x - static_cast<float>(fLeft) + 0.5f;
    const float y0 = leader.dot.y - static_cast<float>(fTop) + 0.5f;
    int crossings = 0;
    bool onOther = false;
    for (int k = 0; k <= steps; k++) {
      const float fx = x0 + stepX * static_cast<float>(k);
      const float fy = y0 + stepY * static_cast<float>(k);
      if (fx < 0 || fy < 0)
        return std::nullopt;
      const int x = static_cast<int>(fx);
      const int y = static_cast<int>(fy);
      if (x >= fWidth || y >= fHeight)
        return std::nullopt;
      const size_t at = Index(x, y);
      if ((fFlags[at] & kNoLeader) != 0)
        return std::nullopt;
      const bool other = fCurve[at] != kNone && fCurve[at] != own;
      if (other && !onOther) {
        if (!crossing)
          return std::nullopt;
        crossings++;
      }
      onOther = other;
    }
    return crossings;
  }

  // The distance, in whole pixels (the larger of the column and row
  // distances), from box to the nearest pixel of curve own's stroke and to
  // the nearest of any other curve's, each at most reach.
  struct Nearest {
    int own;
    int other;
  };
  Nearest NearestCurves(const PixelBox& box, int16_t own, int reach) const
  {
    Nearest nearest{reach, reach};
    const int x0 = static_cast<int>(std::floor(box.left)) - fLeft;
    const int x1 = static_cast<int>(std::ceil(box.right)) - fLeft;
    const int y0 = static_cast<int>(std::floor(box.top)) - fTop;
    const int y1 = static_cast<int>(std::ceil(box.bottom)) - fTop;
    for (int y = std::max(0, y0 - reach); y <= std::min(fHeight - 1, y1 + reach); y++) {
      const int dy = std::max({y0 - y, 0, y - y1});
      for (int x = std::max(0, x0 - reach); x <= std::min(fWidth - 1, x1 + reach); x++) {
        const int16_t id = fCurve[Index(x, y)];
        if (id == kNone)
          continue;
        const int d = std::max(dy, std::max({x0 - x, 0, x - x1}));
        if (id == own)
          nearest.own = std::min(nearest.own, d);
        else
          nearest.other = std::min(nearest.other, d);
      }
    }
    return nearest;
  }

private:
  size_t Index(int x, int y) const
  {
    return static_cast<size_t>(y) * static_cast<size_t>(fWidth) + static_cast<size_t>(x);
  }

  int fLeft;
  int fTop;
  int fWidth;
  int fHeight;
  std::vector<uint8_t> fFlags;
  std::vector<int16_t> fCurve;
  std::vector<int> fSums;
};

// The places where a box of one size (width + 1 by height + 1 pixels)
// lies in the grid and holds nothing, by its top left pixel, with the next
// free place along each row and each column, so that a ring of candidate
// places is walked in the time of the free places on it. Places taken by
// a label placed later are cleared and their rows and columns made again.
class FreePlaces {
public:
  static constexpr int16_t kEnd = std::numeric_limits<int16_t>::max();

  FreePlaces(const Occupancy& grid, int width, int height)
      : fWidth(grid.Width()),
        fHeight(grid.Height()),
        fBoxWidth(width),
        fBoxHeight(height),
        fFree(static_cast<size_t>(fWidth) * static_cast<size_t>(fHeight), 0),
        fNextInRow(fFree.size(), kEnd),
        fNextInColumn(fFree.size(), kEnd),
        fPrevInColumn(fFree.size(), kEnd)
  {
    for (int y = 0; y + height < fHeight; y++) {
      for (int x = 0; x + width < fWidth; x++) {
        const float left = static_cast<float>(x + grid.Left());
        const float top = static_cast<float>(y + grid.Top());
        fFree[Index(x, y)] = grid.BoxFree(PixelBox{left, top, left + static_cast<float>(width),
                                                   top + static_cast<float>(height)})
                                 ? 1
                                 : 0;
      }
    }
    for (int y = 0; y < fHeight; y++)
      _MakeRow(y);
    for (int x = 0; x < fWidth; x++)
      _MakeColumn(x);
  }

  int BoxWidth() const { return fBoxWidth; }
  int BoxHeight() const { return fBoxHeight; }

  // The first free place at or after x in row y, or kEnd.
  int NextInRow(int x, int y) const
  {
    if (y < 0 || y >= fHeight || x >= fWidth)
      return kEnd;
    return fNextInRow[Index(std::max(x, 0), y)];
  }

  // The first free place at or after y in column x, or kEnd.
  int NextInColumn(int x, int y) const
  {
    if (x < 0 || x >= fWidth || y >= fHeight)
      return kEnd;
    return fNextInColumn[Index(x, std::max(y, 0))];
  }

  // The last free place at or before y in column x, or kEnd.
  int PrevInColumn(int x, int y) const
  {
    if (x < 0 || x >= fWidth || y < 0)
      return kEnd;
    return fPrevInColumn[Index(x, std::min(y, fHeight - 1))];
  }

  // Clears every place whose box shares a pixel with pixels x0..x1, y0..y1.
  void Take(int x0, int y0, int x1, int y1)
  {
    const int left = std::max(0, x0 - fBoxWidth);
    const int top = std::max(0, y0 - fBoxHeight);
    const int right = std::min(fWidth - 1, x1);
    const int bottom = std::min(fHeight - 1, y1);
    if (left > right || top > bottom)
      return;
    for (int y = top; y <= bottom; y++) {
      for (int x = left; x <= right; x++)
        fFree[Index(x, y)] = 0;
      _MakeRow(y);
    }
    for (int x = left; x <= right; x++)
      _MakeColumn(x);
  }

private:
  size_t Index(int x, int y) const
  {
    return static_cast<size_t>(y) * static_cast<size_t>(fWidth) + static_cast<size_t>(x);
  }

  void _MakeRow(int y)
  {
    int16_t next = kEnd;
    for (int x = fWidth - 1; x >= 0; x--) {
      if (fFree[Index(x, y)] != 0)
        next = static_cast<int16_t>(x);
      fNextInRow[Index(x, y)] = next;
    }
  }

  void _MakeColumn(int x)
  {
    int16_t next = kEnd;
    for (int y = fHeight - 1; y >= 0; y--) {
      if (fFree[Index(x, y)] != 0)
        next = static_cast<int16_t>(y);
      fNextInColumn[Index(x, y)] = next;
    }
    int16_t previous = kEnd;
    for (int y = 0; y < fHeight; y++) {
      if (fFree[Index(x, y)] != 0)
        previous = static_cast<int16_t>(y);
      fPrevInColumn[Index(x, y)] = previous;
    }
  }

  int fWidth;
  int fHeight;
  int fBoxWidth;
  int fBoxHeight;
  std::vector<uint8_t> fFree;
  std::vector<int16_t> fNextInRow;
  std::vector<int16_t> fNextInColumn;
  std::vector<int16_t> fPrevInColumn;
};

// A curve's stroke over each column of the grid: its extent in y over
// [x - 0.5, x + 0.5], the rows a 1 px antialiased line lights.
void MarkCurve(Occupancy& grid, const std::vector<PixelPoint>& points, int16_t id)
{
  std::vector<PixelPoint> finite;
  finite.reserve(points.size());
  for (const PixelPoint& p : points) {
    if (std::isfinite(p.x) && std::isfinite(p.y))
      finite.push_back(p);
  }
  if (finite.empty())
    return;
  if (finite.size() == 1) {
    const int x = static_cast<int>(std::lround(finite[0].x)) - grid.Left();
    grid.MarkStroke(x, finite[0].y, finite[0].y, id);
    return;
  }
  for (size_t i = 0; i + 1 < finite.size(); i++) {
    const PixelPoint a = finite[i];
    const PixelPoint b = finite[i + 1];
    const int c0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int c1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    for (int c = c0; c <= c1; c++) {
      const float x0 = std::max(std::min(a.x, b.x), static_cast<float>(c) - 0.5f);
      const float x1 = std::min(std::max(a.x, b.x), static_cast<float>(c) + 0.5f);
      auto yAt = [&](float x) {
        return b.x == a.x ? a.y : a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
      };
      const float y0 = b.x == a.x ? std::min(a.y, b.y) : std::min(yAt(x0), yAt(x1));
      const float y1 = b.x == a.x ? std::max(a.y, b.y) : std::max(yAt(x0), yAt(x1));
      grid.MarkStroke(c - grid.Left(), y0, y1, id);
    }
  }
}

// ---- Dots

struct Dot {
  PixelPoint at;
  float apart;  // rows to the nearest other curve at its column
  // The nearest other curves above and below it at its column (by their
  // place in the order DotsOf is given), or kNoCurve.
  size_t above;
  size_t below;
};

constexpr size_t kNoCurve = std::numeric_limits<size_t>::max();

// Where curve i's leader may end: its points at least kLeaderDotApart
// rows from every other curve, spread along it, tried first; and the
// points furthest from the others along its whole length, for a curve
// whose clear points have no free place near, each at least
// kLeaderDotOffCurve from them. At most kDots of each.
constexpr size_t kDots = 16;

struct DotChoice {
  std::vector<Dot> clear;  // kLeaderDotApart from the others, spread along it
  std::vector<Dot> along;  // the most apart in each stretch of the curve
};

// The curves at each column in order of their rows, so that a curve's
// nearest others at a column are the ones beside it in that order.
struct ColumnOrder {
  size_t curves = 0;
  std::vector<uint32_t> order;  // per column, the curves with a row there, top first
  std::vector<uint32_t> count;  // per column, how many
  std::vector<int32_t> place;   // per column and curve, its place in order, or -1

  ColumnOrder(const std::vector<std::vector<float>>& ys, size_t columns) : curves(ys.size())
  {
    order.resize(columns * curves);
    count.assign(columns, 0);
    place.assign(columns * curves, -1);
    for (size_t c = 0; c < columns; c++) {
      uint32_t* at = order.data() + c * curves;
      uint32_t n = 0;
      for (size_t j = 0; j < curves; j++) {
        if (!std::isnan(ys[j][c]))
          at[n++] = static_cast<uint32_t>(j);
      }
      std::stable_sort(at, at + n, [&](uint32_t a, uint32_t b) { return ys[a][c] < ys[b][c]; });
      count[c] = n;
      for (uint32_t k = 0; k < n; k++)
        place[c * curves + at[k]] = static_cast<int32_t>(k);
    }
  }
};

DotChoice DotsOf(size_t i, const std::vector<std::vector<float>>& ys, const ColumnOrder& columns,
                 int firstColumn, const PixelBox& plot)
{
  std::vector<Dot> apart;
  std::vector<Dot> all;
  const std::vector<float>& own = ys[i];
  for (size_t c = 0; c < own.size(); c++) {
    const float y = own[c];
    if (std::isnan(y) || y < plot.top + 2 || y > plot.bottom - 2)
      continue;
    const float x = static_cast<float>(firstColumn + static_cast<int>(c));
    if (x < plot.left + 2 || x > plot.right - 2)
      continue;
    const int32_t at = columns.place[c * columns.curves + i];
    const uint32_t* order = columns.order.data() + c * columns.curves;
    const int32_t n = static_cast<int32_t>(columns.count[c]);
    float nearest = std::numeric_limits<float>::infinity();
    size_t above = kNoCurve;
    size_t below = kNoCurve;
    for (int32_t k = at - 1; k >= 0; k--) {
      const float other = ys[order[k]][c];
      nearest = std::min(nearest, y - other);
      if (other < y) {
        above = order[k];
        break;
      }
    }
    for (int32_t k = at + 1; k < n; k++) {
      const float other = ys[order[k]][c];
      nearest = std::min(nearest, other - y);
      if (other > y) {
        below = order[k];
        break;
      }
    }
    const Dot dot{PixelPoint{x, y}, nearest, above, below};
    all.push_back(dot);
    if (nearest >= kLeaderDotApart)
      apart.push_back(dot);
  }
  DotChoice chosen;
  const size_t count = std::min(kDots, apart.size());
  for (size_t k = 0; k < count; k++) {
    const size_t at = count == 1 ? apart.size() / 2 : k * (apart.size() - 1) / (count - 1);
    chosen.clear.push_back(apart[at]);
  }
  // Along the whole curve: in each of kDots stretches the point furthest
  // from the others, and in each of kDots stretches of the points
  // kLeaderDotOffCurve from the others the furthest, so that the leaders
  // of a bundle of curves end at different columns; none nearer another
  // curve than kLeaderDotOffCurve.
  std::vector<Dot> off;
  for (const Dot& dot : all) {
    if (dot.apart >= kLeaderDotOffCurve)
      off.push_back(dot);
  }
  auto widestOf = [&](const std::vector<Dot>& points, float least) {
    const size_t stretches = std::min(kDots, points.size());
    for (size_t k = 0; k < stretches; k++) {
      const auto from = points.begin() + static_cast<std::ptrdiff_t>(k * points.size() / stretches);
      const auto to = points.begin() + static_cast<std::ptrdiff_t>((k + 1) * points.size() / stretches);
      const Dot& widest = *std::max_element(
          from, to, [](const Dot& a, const Dot& b) { return a.apart < b.apart; });
      if (widest.apart >= least)
        chosen.along.push_back(widest);
    }
  };
  widestOf(all, kLeaderDotOffCurve);
  widestOf(off, kLeaderDotOffCurve);
  // A curve that comes within a row of another everywhere still gets dots
  // where it stands furthest from them, never on one.
  if (chosen.clear.empty() && chosen.along.empty())
    widestOf(all, kLeaderDotLeast);
  return chosen;
}

// The most places tried for one curve in each pass (a place tried is one
// free of the grid and the labels, inside the dot's band when crossings
// are not allowed), fewer in a pile of more than kEveryCurveLabelled
// curves, and there the most leaders walked. They bound a layout's time however crowded the
// pile; the nearest places come first, so that what they cut is the far.
constexpr int kTriesPerCurve = 100000;
constexpr int kCrowdedTriesPerCurve = 800;
constexpr int kWalksPerCurve = 1500;
// Layouts made of a pile of up to kEveryCurveLabelled curves.
constexpr int kAttempts = 2;

// The rows and columns marked around every label so that a leader label's
// box, kept kLeaderLabelClearance from what the grid holds, stands
// kLeaderLabelGap from any other label.
constexpr float kGapGrowth = kLeaderLabelGap - kLeaderLabelClearance;

struct Found {
  LeaderLabel label;
  float distance2;  // from the dot to the label's box grown by one, squared
};

}  // namespace

// The sets are joined as found, each named by its first curve in the pile.
std::vector<size_t> CoincidingCurves(std::span<const std::vector<PixelPoint>> curves)
{
  std::vector<size_t> lead(curves.size());
  std::vector<Extent> extents;
  extents.reserve(curves.size());
  for (size_t i = 0; i < curves.size(); i++) {
    lead[i] = i;
    extents.push_back(ExtentOf(curves[i]));
  }
  auto root = [&](size_t i) {
    while (lead[i] != i)
      i = lead[i];
    return i;
  };
  // By the top row, so that each curve meets only those whose rows overlap.
  std::vector<size_t> order(curves.size());
  for (size_t i = 0; i < order.size(); i++)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return extents[a].top < extents[b].top; });
  std::vector<float> a;
  std::vector<float> b;
  for (size_t p = 0; p < order.size(); p++) {
    const size_t i = order[p];
    if (extents[i].Empty())
      continue;
    for (size_t q = p + 1; q < order.size(); q++) {
      const size_t j = order[q];
      if (extents[j].top > extents[i].top + 1)
        break;
      if (extents[j].Empty() || std::fabs(extents[j].left - extents[i].left) > 1 ||
          std::fabs(extents[j].right - extents[i].right) > 1 ||
          std::fabs(extents[j].bottom - extents[i].bottom) > 1 || root(i) == root(j))
        continue;
      const int first = static_cast<int>(std::ceil(std::max(extents[i].left, extents[j].left)));
      const int last = static_cast<int>(std::floor(std::min(extents[i].right, extents[j].right)));
      ColumnYs(curves[i], first, last - first + 1, a);
      ColumnYs(curves[j], first, last - first + 1, b);
      bool together = true;
      for (size_t c = 0; c < a.size() && together; c++)
        together = !(std::fabs(a[c] - b[c]) > 1);  // where either has no y, no gap
      if (together) {
        const size_t ri = root(i);
        const size_t rj = root(j);
        lead[std::max(ri, rj)] = std::min(ri, rj);
      }
    }
  }
  for (size_t i = 0; i < lead.size(); i++)
    lead[i] = root(i);
  return lead;
}

std::string SharedLabelText(std::span<const double> diameterRatios)
{
  if (diameterRatios.empty())
    return {};
  std::string text = CurveLabelText(diameterRatios.front());
  std::vector<std::string> shown{text.substr(4)};
  for (size_t i = 1; i < diameterRatios.size(); i++) {
    const std::string value = CurveLabelText(diameterRatios[i]).substr(4);
    if (std::find(shown.begin(), shown.end(), value) != shown.end())
      continue;
    shown.push_back(value);
    text += ", " + value;
  }
  return text;
}

LeaderLayout LayOutLeaderLabels(const LeaderLayoutInput& input)
{
  LeaderLayout layout;
  const size_t count = input.curves.size();
  layout.labels.resize(count);
  Occupancy grid(input.plot);
  if (count == 0 || grid.Width() == 0 || grid.Height() == 0)
    return layout;

  // Labels keep kLeaderLabelClearance from what the grid holds; keepOut a
  // row more (kLabelClearance, as beside their curves).
  for (size_t i = 0; i < count; i++)
    MarkCurve(grid, input.curves[i].points, static_cast<int16_t>(std::min<size_t>(i, 32000)));
  for (const PixelBox& box : input.keepOut)
    grid.MarkBox(GrownBox(box, kLabelClearance - kLeaderLabelClearance), Occupancy::kKeepOut);
  for (const PixelBox& box : input.leaderKeepOut)
    grid.MarkBox(box, Occupancy::kKeepOut | Occupancy::kNoLeader);
  for (const PixelBox& box : input.placed) {
    grid.MarkBox(box, Occupancy::kKeepOut | Occupancy::kNoLeader);
    grid.MarkBox(GrownBox(box, kGapGrowth), Occupancy::kKeepOut);
  }

  std::vector<PixelBox> taken;  // leader labels, as placed
  std::vector<Leader> leaders;
  // The free places of each label size met so far; a label placed is
  // taken out of every one, and marked for the leaders' walks.
  constexpr int clearance = static_cast<int>(kLeaderLabelClearance);
  std::vector<std::unique_ptr<FreePlaces>> placesBySize;
  auto takeOut = [&grid](FreePlaces& places, const PixelBox& box) {
    places.Take(static_cast<int>(std::floor(box.left)) - grid.Left(),
                static_cast<int>(std::floor(box.top)) - grid.Top(),
                static_cast<int>(std::ceil(box.right)) - grid.Left(),
                static_cast<int>(std::ceil(box.bottom)) - grid.Top());
  };
  auto take = [&](const PixelBox& box) {
    taken.push_back(box);
    grid.MarkBox(box, Occupancy::kKeepOut | Occupancy::kNoLeader);
    grid.MarkBox(GrownBox(box, kGapGrowth), Occupancy::kKeepOut);
    for (const std::unique_ptr<FreePlaces>& places : placesBySize)
      takeOut(*places, GrownBox(box, kGapGrowth));
  };
  auto placesFor = [&](int width, int height) -> FreePlaces& {
    for (const std::unique_ptr<FreePlaces>& places : placesBySize) {
      if (places->BoxWidth() == width + 2 * clearance && places->BoxHeight() == height + 2 * clearance)
        return *places;
    }
    placesBySize.push_back(
        std::make_unique<FreePlaces>(grid, width + 2 * clearance, height + 2 * clearance));
    for (const PixelBox& box : taken)
      takeOut(*placesBySize.back(), GrownBox(box, kGapGrowth));
    return *placesBySize.back();
  };
  auto placeTally = [&] {
    if (!input.tally)
      return;
    const float width = std::ceil(input.tally->width);
    const float height = std::ceil(input.tally->ascent) + std::ceil(input.tally->descent);
    // Upward from the plot's lower left corner, then rightward.
    for (float left = input.plot.left + 3; left + width <= input.plot.right - 2; left++) {
      for (float bottom = input.plot.bottom - 3; bottom - height >= input.plot.top + 2; bottom--) {
        const PixelBox box{left, bottom - height, left + width, bottom};
        if (!grid.BoxFree(GrownBox(box, kLeaderLabelClearance)))
          continue;
        const bool clear = std::none_of(taken.begin(), taken.end(), [&](const PixelBox& other) {
          return BoxesOverlap(GrownBox(box, kLeaderLabelClearance), other);
        }) && std::none_of(leaders.begin(), leaders.end(), [&](const Leader& leader) {
          return SegmentMeetsBox(leader.from, leader.dot, GrownBox(box, 1));
        });
        if (clear) {
          layout.tally = box;
          take(box);
          return;
        }
      }
    }
  };

  // The y of every curve at each column, and the curves at each column in
  // order of their rows.
  const int firstColumn = grid.Left();
  std::vector<std::vector<float>> ys(count);
  for (size_t i = 0; i < count; i++)
    ColumnYs(input.curves[i].points, firstColumn, grid.Width(), ys[i]);
  const ColumnOrder columnOrder(ys, static_cast<size_t>(grid.Width()));
  grid.BuildSums();
  if (count > kEveryCurveLabelled)
    placeTally();

  // The curves in the pile's order. In a pile that gets every curve
  // labelled, when some curve found no place the layout is made again (up
  // to kAttempts in all) with those curves first, and the one that labels
  // most is kept.
  std::vector<size_t> order;
  for (size_t i = 0; i < count && i < input.wanted.size(); i++) {
    if (input.wanted[i])
      order.push_back(i);
  }
  const Occupancy gridAtStart = grid;
  struct Attempt {
    std::vector<std::optional<LeaderLabel>> labels;
    std::vector<PixelBox> taken;
    std::vector<Leader> leaders;
    Occupancy grid;
    size_t failed;
  };
  std::optional<Attempt> earlier;
  for (int attempt = 0; attempt < kAttempts; attempt++) {
  std::vector<size_t> failed;
  const int triesPerCurve = count > kEveryCurveLabelled ? kCrowdedTriesPerCurve : kTriesPerCurve;
  for (const size_t i : order) {
    const float width = std::ceil(input.curves[i].label.width);
    const float ascent = std::ceil(input.curves[i].label.ascent);
    const float height = ascent + std::ceil(input.curves[i].label.descent);
    const DotChoice dots = DotsOf(i, ys, columnOrder, firstColumn, input.plot);
    const int16_t own = static_cast<int16_t>(std::min<size_t>(i, 32000));

    FreePlaces& places = placesFor(static_cast<int>(width), static_cast<int>(height));
    int walks = 0;  // leaders walked for this curve in this pass
    int tries = 0;  // places tried for it in this pass
    // A leader for a box known free of the grid and of the labels placed:
    // one that meets no other leader nor label, and crosses a curve only
    // when crossing is allowed.
    auto tryPlace = [&](const PixelBox& box, const Dot& dot, bool crossing) -> std::optional<Leader> {
      const PixelBox edge = GrownBox(box, 1);
      for (const Leader& other : leaders) {
        if (SegmentMeetsBox(other.from, other.dot, edge))
          return std::nullopt;
      }
      const Leader leader{NearestOnBox(edge, dot.at), dot.at};
      // A leader ending on the other side of the curve just above or below
      // the dot than the dot itself crosses it: known without a walk.
      if (!crossing) {
        const long column = std::lround(leader.from.x) - firstColumn;
        if (column >= 0 && column < grid.Width()) {
          const size_t c = static_cast<size_t>(column);
          if (dot.above != kNoCurve && !(ys[dot.above][c] < leader.from.y))
            if (!std::isnan(ys[dot.above][c]))
              return std::nullopt;
          if (dot.below != kNoCurve && !(ys[dot.below][c] > leader.from.y))
            if (!std::isnan(ys[dot.below][c]))
              return std::nullopt;
        }
      }
      for (size_t k = 0; k < leaders.size(); k++) {
        if (LeadersMeet(leader, leaders[k]))
          return std::nullopt;
      }
      for (const PixelBox& other : taken) {
        if (SegmentMeetsBox(leader.from, leader.dot, GrownBox(other, 1)))
          return std::nullopt;
      }
      // Last, the walk over the grid: the dearest test.
      walks++;
      if (!grid.Crossings(leader, own, crossing))
        return std::nullopt;
      // Read as its own curve's: nearer that curve than any other, or
      // standing off every other by a label's height.
      const int aloof = static_cast<int>(height);
      const Occupancy::Nearest nearest = grid.NearestCurves(box, own, aloof);
      if (nearest.other < aloof && nearest.own >= nearest.other)
        return std::nullopt;
      // No other dot nearer to this label, nor this dot to another's.
      const float ownDistance = BoxPointDistance2(box, dot.at);
      for (size_t k = 0; k < leaders.size(); k++) {
        const PixelBox& other = taken[k + (layout.tally ? 1 : 0)];
        if (BoxPointDistance2(box, leaders[k].dot) <= ownDistance ||
            BoxPointDistance2(other, dot.at) <= BoxPointDistance2(other, leaders[k].dot))
          return std::nullopt;
      }
      return leader;
    };

    std::optional<Found> best;
    // The nearest free place to a dot whose leader passes, by the
    // distance from the dot to the label's box grown by one: the box's
    // columns in order of their distance, and in each column its rows
    // outward from the dot, each way to the next free place only. Without
    // crossings, a column's rows are those between the curves just above
    // and below the dot, in that column: a box beyond them has a leader
    // that crosses one.
    auto searchDot = [&](const Dot& dot, bool crossing) {
      const float x = dot.at.x;
      const float y = dot.at.y;
      const int w = static_cast<int>(width);
      const int h = static_cast<int>(height);
      const int dotColumn = static_cast<int>(std::lround(x));
      auto column = [&](int left, float dx) {
        const float limit2 = best ? std::min(best->distance2, kLongestLeader * kLongestLeader)
                                  : kLongestLeader * kLongestLeader;
        if (dx * dx >= limit2)
          return;
        float lowest = -std::numeric_limits<float>::infinity();  // the least top
        float highest = std::numeric_limits<float>::infinity();  // the greatest top
        // The box lies between those curves at its first and last column.
        for (const int edge : {left, left + w}) {
          const long at = edge - firstColumn;
          if (crossing || at < 0 || at >= grid.Width())
            continue;
          const size_t c = static_cast<size_t>(at);
          if (dot.above != kNoCurve && !std::isnan(ys[dot.above][c]))
            lowest = std::max(lowest, ys[dot.above][c]);
          if (dot.below != kNoCurve && !std::isnan(ys[dot.below][c]))
            highest = std::min(highest, ys[dot.below][c] - static_cast<float>(h));
        }
        if (lowest > highest)
          return;
        const int placeX = left - clearance - grid.Left();
        auto topOf = [&](int placeY) { return placeY + clearance + grid.Top(); };
        auto dyOf = [&](int top) {
          const float t = static_cast<float>(top);
          return std::max({t - 1 - y, 0.0f, y - (t + static_cast<float>(h) + 1)});
        };
        const int start = static_cast<int>(std::ceil(y - static_cast<float>(h) - 1));
        const int first =
            std::isfinite(lowest) ? std::max(start, static_cast<int>(std::ceil(lowest))) : start;
        const int last = std::isfinite(highest)
                             ? std::min(start - 1, static_cast<int>(std::floor(highest)))
                             : start - 1;
        int down = places.NextInColumn(placeX, first - clearance - grid.Top());
        int up = places.PrevInColumn(placeX, last - clearance - grid.Top());
        while (down != FreePlaces::kEnd || up != FreePlaces::kEnd) {
          if ((count > kEveryCurveLabelled && walks >= kWalksPerCurve) || tries >= triesPerCurve)
            return;
          const float downDy = down != FreePlaces::kEnd ? dyOf(topOf(down))
                                                        : std::numeric_limits<float>::infinity();
          const float upDy =
              up != FreePlaces::kEnd ? dyOf(topOf(up)) : std::numeric_limits<float>::infinity();
          const bool goDown = downDy <= upDy;
          const int placeY = goDown ? down : up;
          const float dy = goDown ? downDy : upDy;
          const float distance2 = dx * dx + dy * dy;
          const float bound2 = best ? std::min(best->distance2, kLongestLeader * kLongestLeader)
                                    : kLongestLeader * kLongestLeader;
          if (distance2 >= bound2)
            return;
          const int top = topOf(placeY);
          const float topF = static_cast<float>(top);
          if (goDown) {
            down = topF > highest ? FreePlaces::kEnd : places.NextInColumn(placeX, placeY + 1);
            if (topF > highest)
              continue;
          } else {
            up = topF < lowest ? FreePlaces::kEnd : places.PrevInColumn(placeX, placeY - 1);
            if (topF < lowest)
              continue;
          }
          // At least kShortestLeader pixels between the dot and the label
          // itself, so that the leader shows as a line.
          const PixelBox box{static_cast<float>(left), topF, static_cast<float>(left + w),
                             topF + static_cast<float>(h)};
          const float gapX = std::max({box.left - x, 0.0f, x - box.right});
          const float gapY = std::max({box.top - y, 0.0f, y - box.bottom});
          if (std::max(gapX, gapY) < kShortestLeader)
            continue;
          tries++;
          if (const std::optional<Leader> leader = tryPlace(box, dot, crossing)) {
            best = Found{LeaderLabel{LabelSpot{box, PixelPoint{box.left, box.top + ascent},
                                               box.bottom < dot.at.y},
                                     *leader},
                         distance2};
            return;
          }
        }
      };
      // The columns where the grown box spans the dot first, then outward.
      for (int left = dotColumn - w - 1; left <= dotColumn + 1; left++)
        column(left, 0);
      for (int k = 1; static_cast<float>(k) <= kLongestLeader; k++) {
        if (best && static_cast<float>(k * k) >= best->distance2)
          break;
        if ((count > kEveryCurveLabelled && walks >= kWalksPerCurve) || tries >= triesPerCurve)
          break;
        column(dotColumn + 1 + k, static_cast<float>(k));
        column(dotColumn - w - 1 - k, static_cast<float>(k));
      }
    };
    // Without crossings first, from a clear dot, else from any; then the
    // same with crossings.
    for (const bool crossing : {false, true}) {
      walks = 0;
      tries = 0;
      for (const std::vector<Dot>* set : {&dots.clear, &dots.along}) {
        for (const Dot& dot : *set)
          searchDot(dot, crossing);
        if (best)
          break;
      }
      if (best)
        break;
    }
    if (!best) {
      failed.push_back(i);
      continue;
    }
    layout.labels[i] = best->label;
    take(best->label.spot.box);
    leaders.push_back(best->label.leader);
  }
  const bool better = !earlier || failed.size() < earlier->failed;
  const bool last = failed.empty() || count > kEveryCurveLabelled || attempt + 1 == kAttempts;
  if (last && !better) {
    layout.labels = std::move(earlier->labels);
    taken = std::move(earlier->taken);
    leaders = std::move(earlier->leaders);
    grid = std::move(earlier->grid);
  }
  if (last)
    break;
  if (better)
    earlier = Attempt{layout.labels, taken, leaders, grid, failed.size()};
  std::vector<size_t> again = failed;
  for (const size_t i : order) {
    if (std::find(failed.begin(), failed.end(), i) == failed.end())
      again.push_back(i);
  }
  order = std::move(again);
  std::fill(layout.labels.begin(), layout.labels.end(), std::nullopt);
  taken.clear();
  leaders.clear();
  placesBySize.clear();
  grid = gridAtStart;
  }

  const bool someUnlabelled = [&] {
    for (size_t i = 0; i < count; i++) {
      if (i < input.wanted.size() && input.wanted[i] && !layout.labels[i])
        return true;
    }
    return false;
  }();
  if (!someUnlabelled)
    layout.tally.reset();
  else if (!layout.tally)
    placeTally();
  return layout;
}

PileLabels LayOutPileLabels(const PileLabelInput& input)
{
  const size_t count = std::min(input.curves.size(), input.diameterRatios.size());

  // Today's labels, the whole pile's.
  std::vector<LabelCurve> all;
  all.reserve(count);
  for (size_t i = 0; i < count; i++)
    all.push_back(LabelCurve{input.curves[i], input.measure(CurveLabelText(input.diameterRatios[i]))});
  return CompletePileLabels(LayOutCurveLabels(all, input.plot, input.keepOut), input);
}

PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input)
{
  PileLabels result;
  const size_t count = std::min({input.curves.size(), input.diameterRatios.size(), beside.size()});
  if (count == 0)
    return result;

  // The sets of coinciding curves; a set of which a curve has a label of
  // its own is taken apart.
  std::vector<size_t> lead = CoincidingCurves(input.curves.first(count));
  for (size_t i = 0; i < count; i++) {
    if (beside[i] && lead[i] != i) {
      const size_t set = lead[i];
      for (size_t k = 0; k < count; k++) {
        if (lead[k] == set)
          lead[k] = k;
      }
    }
  }
  for (size_t i = 0; i < count; i++) {
    if (beside[i] && lead[i] == i) {
      for (size_t k = i + 1; k < count; k++) {
        if (lead[k] == i)
          lead[k] = k;
      }
    }
  }

  // One entry for each distinct curve.
  struct Entry {
    std::vector<size_t> members;
    std::string text;
    std::optional<LabelSpot> spot;
    std::optional<Leader> leader;
  };
  std::vector<Entry> entries;
  std::vector<size_t> entryOf(count);
  for (size_t i = 0; i < count; i++) {
    if (lead[i] == i) {
      entryOf[i] = entries.size();
      entries.push_back(Entry{{i}, {}, beside[i], {}});
    } else {
      entries[entryOf[lead[i]]].members.push_back(i);
    }
  }
  std::vector<LabelCurve> distinct;
  distinct.reserve(entries.size());
  std::vector<PixelBox> placed;
  bool shared = false;
  for (Entry& entry : entries) {
    std::vector<double> ratios;
    for (size_t i : entry.members)
      ratios.push_back(input.diameterRatios[i]);
    entry.text = SharedLabelText(ratios);
    distinct.push_back(LabelCurve{input.curves[entry.members.front()], input.measure(entry.text)});
    if (entry.spot)
      placed.push_back(entry.spot->box);
    shared = shared || entry.members.size() > 1;
  }

  // A shared label beside its curves where one fits, clear of today's.
  if (shared) {
    std::vector<PixelBox> keepOut(input.keepOut.begin(), input.keepOut.end());
    for (const PixelBox& box : placed)
      keepOut.push_back(box);
    const std::vector<std::optional<LabelSpot>> again =
        LayOutCurveLabels(distinct, input.plot, keepOut);
    for (size_t e = 0; e < entries.size(); e++) {
      if (entries[e].members.size() > 1 && again[e]) {
        entries[e].spot = again[e];
        placed.push_back(again[e]->box);
      }
    }
  }

  std::vector<bool> wantedFlags(entries.size());
  bool anyWanted = false;
  for (size_t e = 0; e < entries.size(); e++) {
    wantedFlags[e] = !entries[e].spot;
    anyWanted = anyWanted || wantedFlags[e];
  }
  std::optional<PixelBox> tally;
  float tallyAscent = 0;
  if (anyWanted) {
    // std::vector<bool> has no contiguous storage for a span.
    const std::unique_ptr<bool[]> wanted(new bool[entries.size()]);
    for (size_t e = 0; e < entries.size(); e++)
      wanted[e] = wantedFlags[e];
    std::optional<TextSize> tallySize;
    if (!input.tallyText.empty()) {
      tallySize = input.measure(input.tallyText);
      tallyAscent = std::ceil(tallySize->ascent);
    }
    const LeaderLayout leaders = LayOutLeaderLabels(LeaderLayoutInput{
        distinct, std::span<const bool>(wanted.get(), entries.size()), input.plot, input.keepOut,
        input.leaderKeepOut, placed, tallySize});
    for (size_t e = 0; e < entries.size(); e++) {
      if (leaders.labels[e]) {
        entries[e].spot = leaders.labels[e]->spot;
        entries[e].leader = leaders.labels[e]->leader;
      }
    }
    tally = leaders.tally;
  }

  for (Entry& entry : entries) {
    if (!entry.spot) {
      result.unlabelled++;
      continue;
    }
    result.labels.push_back(
        PileLabel{std::move(entry.text), std::move(entry.members), *entry.spot, entry.leader});
  }
  if (result.unlabelled > 0 && tally) {
    result.tally = tally;
    result.tallyPen = PixelPoint{tally->left, tally->top + tallyAscent};
  }
  return result;
}
