// Where on its curve a leader's dot may go: every curve's y at each whole
// column of the plot, the curves in their vertical order at each column,
// and from these how far a curve stands from its nearest neighbour (of
// another set of coinciding curves) and how many curves lie between two
// points. Which dot a label takes is the leader pass's (LabelLeaders).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "drawing/PixelGeometry.h"

class CurveColumns {
public:
  // sets: for each curve the first curve of its set of coinciding curves
  // (CoincidingCurves); curves of one set are not each other's neighbours.
  CurveColumns(std::span<const std::vector<PixelPoint>> curves, std::span<const size_t> sets,
               const PixelBox& plot);

  int FirstColumn() const { return fFirst; }
  int ColumnCount() const { return fCount; }
  // NaN where the curve has no y.
  float Y(size_t curve, int column) const
  {
    return fYs[curve * static_cast<size_t>(fCount) + static_cast<size_t>(column - fFirst)];
  }
  // Rows from the curve to the nearest curve of another set at the column,
  // infinity where it is alone there; NaN where it has no y.
  float Apart(size_t curve, int column) const;
  // How many curves lie above (smaller y than) the row at the column.
  size_t CurvesAbove(int column, float y) const;
  // The columns where the curve stands at least apart rows from every
  // other set, its y at least margin inside the plot.
  std::vector<int> ColumnsApart(size_t curve, float apart, float margin) const;
  // The columns where it stands furthest from the others (within a tenth
  // of a row), inside the plot by margin.
  std::vector<int> FurthestColumns(size_t curve, float margin) const;

private:
  int fFirst;
  int fCount;
  PixelBox fPlot;
  size_t fCurves;
  std::vector<size_t> fSets;
  std::vector<float> fYs;  // curve-major
  // Per column the curves with a y there, top to bottom, and where each
  // curve stands in that order.
  std::vector<std::vector<uint32_t>> fOrder;
  std::vector<uint32_t> fRank;  // curve-major; kNone where absent
  static constexpr uint32_t kNone = 0xffffffffu;
};
