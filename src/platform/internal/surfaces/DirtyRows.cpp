/*
 * Sizes and empties per-row marks; Clear wipes only rows from fTop up to fBottom.
 */
#include "platform/internal/surfaces/DirtyRows.h"

#include <algorithm>

namespace BPrivate {

void DirtyRows::Reset(int width, int height)
{
  fWidth = std::max(width, 0);
  fHeight = std::max(height, 0);
  fBlockShift = 0;
  // Smallest shift at which 64 blocks span the width: 1920 gives 5, as 64 << 5 is 2048.
  while ((64 << fBlockShift) < fWidth)
    fBlockShift++;
  fRows.assign(static_cast<size_t>(fHeight), 0);
  fTop = fHeight;
  fBottom = 0;
  fAll = false;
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
