/*
 * Samples the curves at the plot's whole columns, sorts them by y in each column and answers
 * questions about neighbours from that order. The constructor does all the sampling and sorting;
 * the queries only read fYs, fOrder and fRank, which must agree with each other. ColumnsApart and
 * FurthestColumns both filter by margin first and then rely on Apart.
 */
#include "drawing/LeaderDots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/CoincidingCurves.h"

CurveColumns::CurveColumns(std::span<const std::vector<PixelPoint>> curves,
                           std::span<const size_t> sets, const PixelBox& plot)
    : fFirst(static_cast<int>(std::ceil(plot.left))),
      fCount(static_cast<int>(std::floor(plot.right)) - fFirst + 1),
      fPlot(plot),
      fCurves(curves.size()),
      fSets(sets.begin(), sets.end())
{
  const size_t count = static_cast<size_t>(fCount);
  fYs.resize(fCurves * count);
  std::vector<float> ys;
  for (size_t i = 0; i < fCurves; i++) {
    ColumnYs(curves[i], fFirst, fCount, ys);
    std::copy(ys.begin(), ys.end(), fYs.begin() + static_cast<std::ptrdiff_t>(i * count));
  }
  // The order of one column is nearly that of the last: an insertion sort
  // from it costs about one pass.
  fOrder.resize(count);
  fRank.assign(fCurves * count, kNone);
  std::vector<uint32_t> order;
  for (size_t c = 0; c < count; c++) {
    const int column = fFirst + static_cast<int>(c);
    std::vector<uint32_t> next;
    next.reserve(fCurves);
    std::vector<bool> in(fCurves, false);
    // Carries over the last column's order without the curves that end here; the loop after it
    // appends those that begin here, in index order. Curves with NaN must stay out, since no
    // comparison could place them.
    for (uint32_t i : order) {
      if (!std::isnan(Y(i, column))) {
        next.push_back(i);
        in[i] = true;
      }
    }
    for (size_t i = 0; i < fCurves; i++) {
      if (!in[i] && !std::isnan(Y(i, column)))
        next.push_back(static_cast<uint32_t>(i));
    }
    for (size_t k = 1; k < next.size(); k++) {
      const uint32_t curve = next[k];
      const float y = Y(curve, column);
      size_t at = k;
      // The strict > leaves curves with equal y in the order they came in, so coinciding curves
      // don't swap from column to column.
      while (at > 0 && Y(next[at - 1], column) > y) {
        next[at] = next[at - 1];
        at--;
      }
      next[at] = curve;
    }
    for (size_t k = 0; k < next.size(); k++)
      fRank[next[k] * count + c] = static_cast<uint32_t>(k);
    fOrder[c] = next;
    order = std::move(next);
  }
}

float CurveColumns::Apart(size_t curve, int column) const
{
  const size_t c = static_cast<size_t>(column - fFirst);
  const uint32_t rank = fRank[curve * static_cast<size_t>(fCount) + c];
  if (rank == kNone)
    return std::numeric_limits<float>::quiet_NaN();
  const std::vector<uint32_t>& order = fOrder[c];
  const float y = Y(curve, column);
  float nearest = std::numeric_limits<float>::infinity();
  // Walks outward from the curve's own rank, past members of its own set. As the column is sorted,
  // the first curve of another set on either side is the nearest there and the walk can stop. With
  // rows 10, 12, 12, 17 and the two at 12 in one set, either of them gets min(2, 5) = 2.
  for (size_t k = rank; k-- > 0;) {
    if (fSets[order[k]] != fSets[curve]) {
      nearest = std::min(nearest, y - Y(order[k], column));
      break;
    }
  }
  for (size_t k = rank + 1; k < order.size(); k++) {
    if (fSets[order[k]] != fSets[curve]) {
      nearest = std::min(nearest, Y(order[k], column) - y);
      break;
    }
  }
  return nearest;
}

size_t CurveColumns::CurvesAbove(int column, float y) const
{
  column = std::clamp(column, fFirst, fFirst + fCount - 1);
  const std::vector<uint32_t>& order = fOrder[static_cast<size_t>(column - fFirst)];
  // Counts the curves strictly above the row, so one exactly on it is left out: rows 4, 9, 9, 15
  // asked with y = 9 give 1.
  return static_cast<size_t>(
      std::lower_bound(order.begin(), order.end(), y,
                       [&](uint32_t curve, float row) { return Y(curve, column) < row; }) -
      order.begin());
}

std::vector<int> CurveColumns::ColumnsApart(size_t curve, float apart, float margin) const
{
  std::vector<int> columns;
  for (int column = fFirst; column < fFirst + fCount; column++) {
    const float y = Y(curve, column);
    if (std::isnan(y) || static_cast<float>(column) < fPlot.left + margin ||
        static_cast<float>(column) > fPlot.right - margin ||
        y < fPlot.top + margin || y > fPlot.bottom - margin)
      continue;
    // A curve alone in its column has infinite distance and passes whatever apart is.
    if (Apart(curve, column) >= apart)
      columns.push_back(column);
  }
  return columns;
}

std::vector<int> CurveColumns::FurthestColumns(size_t curve, float margin) const
{
  float best = 0;
  // -1 marks columns that are skipped below; it stays under any threshold the last loop can use.
  std::vector<float> apart(static_cast<size_t>(fCount), -1);
  for (int column = fFirst; column < fFirst + fCount; column++) {
    const float y = Y(curve, column);
    if (std::isnan(y) || static_cast<float>(column) < fPlot.left + margin ||
        static_cast<float>(column) > fPlot.right - margin ||
        y < fPlot.top + margin || y > fPlot.bottom - margin)
      continue;
    apart[static_cast<size_t>(column - fFirst)] = Apart(curve, column);
    best = std::max(best, apart[static_cast<size_t>(column - fFirst)]);
  }
  std::vector<int> columns;
  for (int column = fFirst; column < fFirst + fCount; column++) {
    // With distances 7.95, 8 and 6 the threshold is 7.9 and the first two columns are kept. If the
    // curve is alone somewhere, best is infinite and only such columns qualify. Without best > 0,
    // a curve that touches another set everywhere would return all those columns.
    if (apart[static_cast<size_t>(column - fFirst)] >= best - 0.1f && best > 0)
      columns.push_back(column);
  }
  return columns;
}
