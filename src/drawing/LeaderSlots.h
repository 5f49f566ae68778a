// Where leader labels and the tally of unlabelled curves may stand: the
// plot's whole pixels marked with what lies on them (the curves' strokes;
// the keep-out boxes and the labels already placed), each map summed so
// that any box is tested in constant time, and the free places packed
// into slots one label apart. Which curve takes which slot, and the
// leaders, are the leader pass's (LabelLeaders).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "drawing/PixelGeometry.h"

// Marks on the whole pixels of a box, counted in a summed-area table.
class PixelCounts {
public:
  explicit PixelCounts(const PixelBox& area);

  // The pixels from (x0, y0) to (x1, y1), both included, clipped to the area.
  void Mark(int x0, int y0, int x1, int y1);
  // Every whole pixel the box touches, rounded outward.
  void MarkBox(const PixelBox& box);
  // Makes the table; marks after it are not counted.
  void Sum();
  // No mark on a pixel the box touches (rounded outward).
  bool Empty(const PixelBox& box) const;
  // The rows top to bottom (rounded outward) seen as one band: for each
  // column of the area, the last column at or left of it with a mark in the
  // band, -1 where none. With it, EmptyIn answers Empty for every box of
  // those rows in constant time without the table's four reads.
  void LastMarked(float top, float bottom, std::vector<int>& last) const;
  // For whole columns left to right over the band last was made for: 0
  // where they are empty, else how far right the span must move before it
  // can be (every span between meets the same mark).
  int ShiftToFree(const std::vector<int>& last, int left, int right) const;

private:
  int fLeft;
  int fTop;
  int fWidth;
  int fHeight;
  std::vector<int> fCells;  // the marks, then the table, (fWidth + 1) x (fHeight + 1)
  bool fSummed = false;
};

struct SlotMaps {
  PixelBox plot;
  const PixelCounts& curves;  // each curve's stroke, a pixel to either side
  PixelCounts blocked;        // the keep-out boxes and the placed labels, grown by the gap
};

// Every curve's stroke in the plot's pixels, a pixel to either side, summed:
// the same for every layout of the same curves.
PixelCounts MakeCurveMap(const PixelBox& plot, std::span<const std::vector<PixelPoint>> curves);

// The maps of a plot: its curves (MakeCurveMap, which must outlive the
// maps), every keep-out box, every placed label grown by gap - 1 so that a
// box clear of it keeps gap pixels from it.
SlotMaps MakeSlotMaps(const PixelBox& plot, const PixelCounts& curves,
                      std::span<const PixelBox> keepOut, std::span<const PixelBox> placed,
                      float gap);

// The box in the plot, clear of the keep-out boxes and placed labels, and
// more than clearance pixels from every curve.
bool BoxFits(const SlotMaps& maps, const PixelBox& box, float clearance);

// Free slots of width x height, packed row by row from the plot's top left:
// each fits (BoxFits) and keeps gap pixels from the others and from every
// box of avoid.
std::vector<PixelBox> PackSlots(const SlotMaps& maps, int width, int height, float clearance,
                                float gap, std::span<const PixelBox> avoid);

// A free place of width x height nearest to one of the plot's corners (lower
// left, upper right, lower right, upper left, in that order), keeping gap
// from every box of avoid.
std::optional<PixelBox> CornerPlace(const SlotMaps& maps, int width, int height, float clearance,
                                    float gap, std::span<const PixelBox> avoid);
