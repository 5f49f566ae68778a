// Which device pixels of a surface a message has drawn on, row by row: each
// row holds a mask of 64 column blocks (8 pixels wide for the 311-pixel chart), so that a thin curve across the
// chart marks a few blocks of every row, not its bounding box. Publishing
// copies only these pixels (ViewSurface::PublishInto); what marks them, and
// with which margin, is the surface's business.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BPrivate {

class DirtyRows {
public:
  // An image of width x height device pixels, nothing marked.
  void Reset(int width, int height);

  // Marks the pixels [left, right) x [top, bottom), clipped to the image.
  // Inline: a curve marks each of its 279 segments.
  void Add(int left, int top, int right, int bottom)
  {
    if (fAll)
      return;
    left = left > 0 ? left : 0;
    top = top > 0 ? top : 0;
    right = right < fWidth ? right : fWidth;
    bottom = bottom < fHeight ? bottom : fHeight;
    if (left >= right || top >= bottom)
      return;
    const int first = left >> fBlockShift;
    const int last = (right - 1) >> fBlockShift;
    const uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    const uint64_t mask = upTo & ~((uint64_t{1} << first) - 1);
    for (int row = top; row < bottom; row++)
      fRows[static_cast<std::size_t>(row)] |= mask;
    fTop = top < fTop ? top : fTop;
    fBottom = bottom > fBottom ? bottom : fBottom;
  }
  void AddAll();
  void Clear();

  bool IsEmpty() const { return !fAll && fTop >= fBottom; }
  bool IsAll() const { return fAll; }

  // Calls copy(row, left, right) for each run of marked pixels [left, right)
  // of each marked row, top to bottom.
  template <typename Copy>
  void ForEachRun(Copy copy) const
  {
    if (fAll) {
      for (int row = 0; row < fHeight; row++)
        copy(row, 0, fWidth);
      return;
    }
    for (int row = fTop; row < fBottom; row++) {
      uint64_t mask = fRows[static_cast<std::size_t>(row)];
      while (mask != 0) {
        // A run of set bits: its first block, and the first clear one after.
        const int first = std::countr_zero(mask);
        const int end = first + std::countr_one(mask >> first);
        const int right = end << fBlockShift;
        copy(row, first << fBlockShift, right < fWidth ? right : fWidth);
        mask = end >= 64 ? 0 : mask & ~((uint64_t{1} << end) - 1);
      }
    }
  }

private:
  int fWidth = 0;
  int fHeight = 0;
  // Pixels per column block, 1 << fBlockShift: the smallest power of two
  // that covers the width in 64 blocks.
  int fBlockShift = 0;
  std::vector<uint64_t> fRows;
  // The rows that may hold marks: [fTop, fBottom).
  int fTop = 0;
  int fBottom = 0;
  bool fAll = false;
};

}  // namespace BPrivate
