// What the leader pass takes from the curves alone (and the plot box): the
// curves' strokes in a pixel map, the coinciding curves, the curves ordered
// at each column and each curve's dots, kept from one layout to the next so
// that a press adding only a point makes none of them again. Whoever owns
// the cache clears it when the curves change; what is made from it, and how,
// is the leader pass's (LabelLeaders).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "drawing/LeaderDots.h"
#include "drawing/LeaderSlots.h"
#include "drawing/PixelGeometry.h"

// A curve's dots of one tier: their points, the curves above each (the
// same for every slot, so counted once) and the box around them.
struct DotSet {
  std::vector<PixelPoint> points;
  std::vector<size_t> above;
  PixelBox bounds{};
};

// A curve's dots, best tier first, the columns it can take a dot at, and
// its mean row over the columns it covers (none where it covers none).
struct CurveDots {
  std::vector<DotSet> tiers;
  size_t usable = 0;
  std::optional<float> row;
};

class LeaderCache {
public:
  // Everything is made again at the next ask.
  void Clear();

  // CoincidingCurves of the curves.
  const std::vector<size_t>& Coinciding(std::span<const std::vector<PixelPoint>> curves,
                                        const PixelBox& plot);
  // The curves' strokes in the plot's pixels (MakeCurveMap).
  const PixelCounts& CurveMap(std::span<const std::vector<PixelPoint>> curves,
                              const PixelBox& plot);
  // The curves at each column for these sets; made again, with every
  // curve's dots dropped, when the sets differ from the last.
  const CurveColumns& Columns(std::span<const std::vector<PixelPoint>> curves,
                              std::span<const size_t> sets, const PixelBox& plot);
  // The dots of a curve as last made from Columns, if they were.
  std::optional<CurveDots>& Dots(size_t curve) { return fDots[curve]; }

private:
  // Clears what was made for other curves or another plot.
  void _Keep(size_t curves, const PixelBox& plot);

  size_t fCount = 0;
  PixelBox fPlot{};
  std::optional<std::vector<size_t>> fCoinciding;
  std::optional<PixelCounts> fCurveMap;
  std::optional<CurveColumns> fColumns;
  std::vector<size_t> fSets;
  std::vector<std::optional<CurveDots>> fDots;
};
