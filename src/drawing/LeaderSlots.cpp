#include "drawing/LeaderSlots.h"

#include <algorithm>
#include <cmath>

#include "drawing/LeaderSegments.h"

namespace {

// The larger of the column and the row gap between two boxes.
float BoxGap(const PixelBox& a, const PixelBox& b)
{
  return std::max(std::max(b.left - a.right, a.left - b.right),
                  std::max(b.top - a.bottom, a.top - b.bottom));
}

bool KeepsGap(const PixelBox& box, std::span<const PixelBox> others, float gap)
{
  return std::all_of(others.begin(), others.end(),
                     [&](const PixelBox& other) { return BoxGap(box, other) >= gap; });
}

bool Inside(const PixelBox& outer, const PixelBox& box)
{
  return box.left >= outer.left && box.right <= outer.right && box.top >= outer.top &&
         box.bottom <= outer.bottom;
}

}  // namespace

PixelCounts::PixelCounts(const PixelBox& area)
    : fLeft(static_cast<int>(std::floor(area.left))),
      fTop(static_cast<int>(std::floor(area.top))),
      fWidth(static_cast<int>(std::ceil(area.right)) - fLeft + 1),
      fHeight(static_cast<int>(std::ceil(area.bottom)) - fTop + 1),
      fCells(static_cast<size_t>((fWidth + 1) * (fHeight + 1)), 0)
{
}

void PixelCounts::Mark(int x0, int y0, int x1, int y1)
{
  x0 = std::max(x0 - fLeft, 0);
  x1 = std::min(x1 - fLeft, fWidth - 1);
  y0 = std::max(y0 - fTop, 0);
  y1 = std::min(y1 - fTop, fHeight - 1);
  for (int y = y0; y <= y1; y++) {
    int* row = &fCells[static_cast<size_t>((y + 1) * (fWidth + 1) + 1)];
    for (int x = x0; x <= x1; x++)
      row[x] = 1;
  }
}

void PixelCounts::MarkBox(const PixelBox& box)
{
  Mark(static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(box.top)),
       static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom)));
}

void PixelCounts::Sum()
{
  // Each row's running sum added to the row above's table: the same table
  // as the four-term step, with one dependent add a cell.
  const size_t stride = static_cast<size_t>(fWidth) + 1;
  for (size_t y = 1; y <= static_cast<size_t>(fHeight); y++) {
    int* row = &fCells[y * stride];
    const int* above = &fCells[(y - 1) * stride];
    int run = 0;
    for (size_t x = 1; x < stride; x++) {
      run += row[x];
      row[x] = run + above[x];
    }
  }
  fSummed = true;
}

bool PixelCounts::Empty(const PixelBox& box) const
{
  const int x0 = std::max(static_cast<int>(std::floor(box.left)) - fLeft, 0);
  const int x1 = std::min(static_cast<int>(std::ceil(box.right)) - fLeft, fWidth - 1);
  const int y0 = std::max(static_cast<int>(std::floor(box.top)) - fTop, 0);
  const int y1 = std::min(static_cast<int>(std::ceil(box.bottom)) - fTop, fHeight - 1);
  if (x0 > x1 || y0 > y1 || !fSummed)
    return true;
  const int stride = fWidth + 1;
  const auto at = [&](int x, int y) { return fCells[static_cast<size_t>(y * stride + x)]; };
  return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) == 0;
}

void PixelCounts::LastMarked(float top, float bottom, std::vector<int>& last) const
{
  last.assign(static_cast<size_t>(fWidth), -1);
  const int y0 = std::max(static_cast<int>(std::floor(top)) - fTop, 0);
  const int y1 = std::min(static_cast<int>(std::ceil(bottom)) - fTop, fHeight - 1);
  if (y0 > y1 || !fSummed)
    return;
  const int stride = fWidth + 1;
  const int* upper = &fCells[static_cast<size_t>(y0 * stride)];
  const int* lower = &fCells[static_cast<size_t>((y1 + 1) * stride)];
  int marked = -1;
  for (int x = 0; x < fWidth; x++) {
    if (lower[x + 1] - lower[x] - upper[x + 1] + upper[x] != 0)
      marked = x;
    last[static_cast<size_t>(x)] = marked;
  }
}

int PixelCounts::ShiftToFree(const std::vector<int>& last, int left, int right) const
{
  const int x0 = std::max(left - fLeft, 0);
  const int x1 = std::min(right - fLeft, fWidth - 1);
  if (x0 > x1 || last[static_cast<size_t>(x1)] < x0)
    return 0;
  return last[static_cast<size_t>(x1)] - x0 + 1;
}

PixelCounts MakeCurveMap(const PixelBox& plot, std::span<const std::vector<PixelPoint>> curves)
{
  PixelCounts map(plot);
  // Each segment's columns, over its rows and one to either side: what its
  // antialiased stroke may light.
  for (const std::vector<PixelPoint>& curve : curves) {
    const PixelPoint* previous = nullptr;
    for (const PixelPoint& point : curve) {
      if (!std::isfinite(point.x) || !std::isfinite(point.y))
        continue;
      const PixelPoint& a = previous != nullptr ? *previous : point;
      map.Mark(static_cast<int>(std::floor(std::min(a.x, point.x))),
               static_cast<int>(std::floor(std::min(a.y, point.y) - 1)),
               static_cast<int>(std::ceil(std::max(a.x, point.x))),
               static_cast<int>(std::ceil(std::max(a.y, point.y) + 1)));
      previous = &point;
    }
  }
  map.Sum();
  return map;
}

SlotMaps MakeSlotMaps(const PixelBox& plot, const PixelCounts& curves,
                      std::span<const PixelBox> keepOut, std::span<const PixelBox> placed,
                      float gap)
{
  SlotMaps maps{plot, curves, PixelCounts(plot)};
  for (const PixelBox& box : keepOut)
    maps.blocked.MarkBox(box);
  for (const PixelBox& box : placed)
    maps.blocked.MarkBox(GrownBox(box, gap - 1));
  maps.blocked.Sum();
  return maps;
}

bool BoxFits(const SlotMaps& maps, const PixelBox& box, float clearance)
{
  return Inside(maps.plot, box) && maps.blocked.Empty(box) &&
         maps.curves.Empty(GrownBox(box, clearance));
}

std::vector<PixelBox> PackSlots(const SlotMaps& maps, int width, int height, float clearance,
                                float gap, std::span<const PixelBox> avoid)
{
  std::vector<PixelBox> slots;
  const int left = static_cast<int>(std::ceil(maps.plot.left));
  const int top = static_cast<int>(std::ceil(maps.plot.top));
  const int right = static_cast<int>(std::floor(maps.plot.right)) - width;
  const int bottom = static_cast<int>(std::floor(maps.plot.bottom)) - height;
  // Each row's boxes are tested against that row's bands of the maps and
  // against only the boxes near enough in rows to come within the gap:
  // the same answers as BoxFits and KeepsGap, at a few reads a box.
  const int reach = static_cast<int>(std::ceil(clearance));
  std::vector<int> curveBand;
  std::vector<int> blockedBand;
  std::vector<PixelBox> near;
  size_t rowsAbove = 0;  // slots this far back keep the gap by their rows alone
  for (int y = top; y <= bottom; y++) {
    const float rowTop = static_cast<float>(y);
    const float rowBottom = static_cast<float>(y + height);
    maps.curves.LastMarked(rowTop - clearance, rowBottom + clearance, curveBand);
    maps.blocked.LastMarked(rowTop, rowBottom, blockedBand);
    near.clear();
    for (const PixelBox& other : avoid) {
      if (!(rowTop - other.bottom >= gap) && !(other.top - rowBottom >= gap))
        near.push_back(other);
    }
    while (rowsAbove < slots.size() && rowTop - slots[rowsAbove].bottom >= gap)
      rowsAbove++;
    for (int x = left; x <= right; x++) {
      // The next column whose box is clear of both maps.
      const int shift = std::max(maps.blocked.ShiftToFree(blockedBand, x, x + width),
                                 maps.curves.ShiftToFree(curveBand, x - reach, x + width + reach));
      if (shift > 0) {
        x += shift - 1;
        continue;
      }
      const PixelBox box{static_cast<float>(x), rowTop, static_cast<float>(x + width), rowBottom};
      if (!Inside(maps.plot, box) ||
          !KeepsGap(box, std::span<const PixelBox>(slots).subspan(rowsAbove), gap) ||
          !KeepsGap(box, near, gap))
        continue;
      slots.push_back(box);
      x += width + static_cast<int>(gap) - 1;
    }
  }
  return slots;
}

std::optional<PixelBox> CornerPlace(const SlotMaps& maps, int width, int height, float clearance,
                                    float gap, std::span<const PixelBox> avoid)
{
  // How far in from a corner a place is looked for.
  constexpr int kReach = 90;
  const int left = static_cast<int>(std::ceil(maps.plot.left));
  const int top = static_cast<int>(std::ceil(maps.plot.top));
  const int right = static_cast<int>(std::floor(maps.plot.right)) - width;
  const int bottom = static_cast<int>(std::floor(maps.plot.bottom)) - height;
  struct Corner {
    int x;
    int y;
    int dx;
    int dy;
  };
  const Corner corners[] = {{left, bottom, 1, -1}, {right, top, -1, 1}, {right, bottom, -1, -1},
                            {left, top, 1, 1}};
  for (const Corner& corner : corners) {
    // By distance from the corner, the larger of the column and row steps.
    for (int ring = 0; ring < kReach; ring++) {
      for (int k = 0; k <= 2 * ring; k++) {
        const int along = k <= ring ? k : ring;
        const int across = k <= ring ? ring : 2 * ring - k;
        const int x = corner.x + corner.dx * along;
        const int y = corner.y + corner.dy * across;
        if (x < left || x > right || y < top || y > bottom)
          continue;
        const PixelBox box{static_cast<float>(x), static_cast<float>(y),
                           static_cast<float>(x + width), static_cast<float>(y + height)};
        if (BoxFits(maps, box, clearance) && KeepsGap(box, avoid, gap))
          return box;
      }
    }
  }
  return std::nullopt;
}
