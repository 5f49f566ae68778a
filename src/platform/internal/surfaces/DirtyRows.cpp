#include "platform/internal/surfaces/DirtyRows.h"

#include <algorithm>

namespace BPrivate {

void DirtyRows::Reset(int width, int height)
{
  fWidth = std::max(width, 0);
  fHeight = std::max(height, 0);
  fBlock = std::max(1, (fWidth + 63) / 64);
  fRows.assign(static_cast<size_t>(fHeight), 0);
  fTop = fHeight;
  fBottom = 0;
  fAll = false;
}

void DirtyRows::Add(int left, int top, int right, int bottom)
{
  if (fAll)
    return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, fWidth);
  bottom = std::min(bottom, fHeight);
  if (left >= right || top >= bottom)
    return;
  const int first = left / fBlock;
  const int last = (right - 1) / fBlock;
  const uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
  const uint64_t mask = upTo & ~((uint64_t{1} << first) - 1);
  for (int row = top; row < bottom; row++)
    fRows[static_cast<size_t>(row)] |= mask;
  fTop = std::min(fTop, top);
  fBottom = std::max(fBottom, bottom);
}

void DirtyRows::AddAll()
{
  fAll = true;
}

void DirtyRows::Clear()
{
  if (fTop < fBottom)
    std::fill(fRows.begin() + fTop, fRows.begin() + fBottom, 0);
  fTop = fHeight;
  fBottom = 0;
  fAll = false;
}

}  // namespace BPrivate
