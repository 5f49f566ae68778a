/*
 * Makes the coinciding sets, the curve map and the columns on first ask and returns the kept ones
 * after that. Each getter first hands the curve count and plot to _Keep, which empties everything
 * when either differs. Points that move while the count stays equal go unnoticed, so Clear must be
 * called then.
 */
#include "drawing/LeaderCache.h"

#include <algorithm>

#include "drawing/CoincidingCurves.h"

void LeaderCache::Clear()
{
  fCoinciding.reset();
  fCurveMap.reset();
  fColumns.reset();
  fSets.clear();
  fDots.clear();
}

void LeaderCache::_Keep(size_t curves, const PixelBox& plot)
{
  if (curves != fCount || !(plot == fPlot)) {
    Clear();
    fCount = curves;
    fPlot = plot;
  }
}

const std::vector<size_t>& LeaderCache::Coinciding(std::span<const std::vector<PixelPoint>> curves,
                                                   const PixelBox& plot)
{
  _Keep(curves.size(), plot);
  if (!fCoinciding)
    fCoinciding = CoincidingCurves(curves);
  return *fCoinciding;
}

const PixelCounts& LeaderCache::CurveMap(std::span<const std::vector<PixelPoint>> curves,
                                         const PixelBox& plot)
{
  _Keep(curves.size(), plot);
  if (!fCurveMap)
    fCurveMap = MakeCurveMap(plot, curves);
  return *fCurveMap;
}

const CurveColumns& LeaderCache::Columns(std::span<const std::vector<PixelPoint>> curves,
                                         std::span<const size_t> sets, const PixelBox& plot)
{
  _Keep(curves.size(), plot);
  // fDots gets its size only here, so Dots may be asked for a curve only after Columns.
  if (!fColumns || !std::equal(sets.begin(), sets.end(), fSets.begin(), fSets.end())) {
    fColumns.emplace(curves, sets, plot);
    fSets.assign(sets.begin(), sets.end());
    fDots.assign(curves.size(), std::nullopt);
  }
  return *fColumns;
}
