#include "drawing/LabelTracks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// y on the polyline at x, within its extent.
float YAt(std::span<const PixelPoint> points, float x)
{
  const auto after = std::upper_bound(points.begin(), points.end(), x,
                                      [](float value, const PixelPoint& p) { return value < p.x; });
  if (after == points.begin())
    return points.front().y;
  if (after == points.end())
    return points.back().y;
  const PixelPoint& b = *after;
  const PixelPoint& a = *(after - 1);
  if (b.x == a.x)
    return b.y;
  const float t = (x - a.x) / (b.x - a.x);
  return a.y + t * (b.y - a.y);
}

// The least (or greatest) of every run of width values, by blocks of that
// width: each window spans the end of one block and the start of the next.
template <typename Pick>
std::vector<float> WindowExtremes(const std::vector<float>& values, int width, Pick pick)
{
  const int n = static_cast<int>(values.size());
  std::vector<float> result;
  if (width <= 0 || width > n)
    return result;
  std::vector<float> fromStart(values.size());
  std::vector<float> toEnd(values.size());
  for (int i = 0; i < n; i++) {
    const size_t at = static_cast<size_t>(i);
    fromStart[at] = i % width == 0 ? values[at] : pick(fromStart[at - 1], values[at]);
  }
  for (int i = n - 1; i >= 0; i--) {
    const size_t at = static_cast<size_t>(i);
    toEnd[at] = (i == n - 1 || (i + 1) % width == 0) ? values[at] : pick(toEnd[at + 1], values[at]);
  }
  result.resize(static_cast<size_t>(n - width + 1));
  for (int s = 0; s + width <= n; s++)
    result[static_cast<size_t>(s)] =
        pick(toEnd[static_cast<size_t>(s)], fromStart[static_cast<size_t>(s + width - 1)]);
  return result;
}

LabelTracks::Windows WindowsOf(const CurveTrack& track, int width)
{
  LabelTracks::Windows windows;
  windows.low =
      WindowExtremes(track.unitMin, width, [](float a, float b) { return std::min(a, b); });
  windows.high =
      WindowExtremes(track.unitMax, width, [](float a, float b) { return std::max(a, b); });
  std::vector<int> gaps(track.unitWhole.size() + 1, 0);
  for (size_t u = 0; u < track.unitWhole.size(); u++)
    gaps[u + 1] = gaps[u] + (track.unitWhole[u] ? 0 : 1);
  windows.whole.resize(windows.low.size());
  for (size_t s = 0; s < windows.whole.size(); s++)
    windows.whole[s] = gaps[s + static_cast<size_t>(width)] == gaps[s];
  return windows;
}

// Better first: the higher score, then the column further right (where the
// curves run flatter), then above. (left, above) is one place, so the order
// is total.
bool Better(const LabelTracks::Candidate& a, const LabelTracks::Candidate& b)
{
  if (a.score != b.score)
    return a.score > b.score;
  if (a.left != b.left)
    return a.left > b.left;
  return a.above && !b.above;
}

// Whether curve j keeps at least kLabelCurveSeparation rows above (sign 1)
// or below (sign -1) curve i over each unit column, as prefix counts of the
// units where it does not: compared at the unit's ends and middle where
// both are there, by their extents over the unit where j is there only in
// part. A unit without j is clear.
void UnitsNotApart(const CurveTrack& own, const CurveTrack& other, float sign,
                   std::vector<int>& notApart)
{
  const size_t units = own.unitMin.size();
  notApart.resize(units + 1);
  notApart[0] = 0;
  for (size_t u = 0; u < units; u++) {
    bool apart = true;
    if (other.unitMin[u] <= other.unitMax[u]) {
      bool compared = true;
      for (size_t k = 2 * u; k <= 2 * u + 2; k++) {
        if (std::isnan(own.halfY[k]) || std::isnan(other.halfY[k]))
          compared = false;
        else if (sign * (own.halfY[k] - other.halfY[k]) < kLabelCurveSeparation)
          apart = false;
      }
      if (!compared) {
        apart = sign > 0 ? other.unitMax[u] <= own.unitMin[u] - kLabelCurveSeparation
                         : other.unitMin[u] >= own.unitMax[u] + kLabelCurveSeparation;
      }
    }
    notApart[u + 1] = notApart[u] + (apart ? 0 : 1);
  }
}

// Which pixels of the chart and its margin a set of boxes covers, one bit a
// pixel, so that a box is tested against all of them in one pass over its
// rows. Boxes include their edges (BoxesOverlap); only boxes on whole
// pixels go into the bits, any other is kept aside and tested as a box.
class Occupancy {
public:
  static constexpr int kLeft = -16;
  static constexpr int kTop = -16;
  static constexpr int kColumns = 384;  // to 367
  static constexpr int kRows = 256;     // to 239
  static constexpr int kWords = kColumns / 64;

  void Add(const PixelBox& box)
  {
    int left, top, right, bottom;
    if (!_Cells(box, true, left, top, right, bottom)) {
      fLoose.push_back(box);
      return;
    }
    for (int row = top; row <= bottom; row++) {
      for (int word = left / 64; word <= right / 64; word++)
        fBits[Index(row, word)] |= _Mask(word, left, right);
    }
  }

  bool Meets(const PixelBox& box) const
  {
    if (std::any_of(fLoose.begin(), fLoose.end(),
                    [&](const PixelBox& other) { return BoxesOverlap(box, other); }))
      return true;
    int left, top, right, bottom;
    if (!_Cells(box, false, left, top, right, bottom)) {
      // Off the bits, or not on whole pixels: every box as a box.
      return std::any_of(fBoxes.begin(), fBoxes.end(),
                         [&](const PixelBox& other) { return BoxesOverlap(box, other); });
    }
    for (int row = top; row <= bottom; row++) {
      for (int word = left / 64; word <= right / 64; word++) {
        if (fBits[Index(row, word)] & _Mask(word, left, right))
          return true;
      }
    }
    return false;
  }

  // Keeps the boxes as well, for a box that cannot be tested by the bits.
  void Keep(const PixelBox& box) { fBoxes.push_back(box); }

private:
  static size_t Index(int row, int word) { return static_cast<size_t>(row * kWords + word); }

  static std::uint64_t _Mask(int word, int left, int right)
  {
    const int from = std::max(left, word * 64) - word * 64;
    const int to = std::min(right, word * 64 + 63) - word * 64;
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
  }

  // The box's cells in the bits: false if the box is not on whole pixels.
  // A box that is added is clipped to the bits (what lies beyond them meets
  // no box tested by the bits); one that is tested must lie within them.
  static bool _Cells(const PixelBox& box, bool clip, int& left, int& top, int& right,
                     int& bottom)
  {
    for (const float value : {box.left, box.top, box.right, box.bottom}) {
      if (!std::isfinite(value) || std::floor(value) != value || std::fabs(value) > 1e6f)
        return false;
    }
    if (box.left > box.right || box.top > box.bottom)
      return false;
    left = static_cast<int>(box.left) - kLeft;
    top = static_cast<int>(box.top) - kTop;
    right = static_cast<int>(box.right) - kLeft;
    bottom = static_cast<int>(box.bottom) - kTop;
    if (!clip)
      return left >= 0 && top >= 0 && right < kColumns && bottom < kRows;
    left = std::max(static_cast<int>(box.left) - kLeft, 0);
    top = std::max(static_cast<int>(box.top) - kTop, 0);
    right = std::min(static_cast<int>(box.right) - kLeft, kColumns - 1);
    bottom = std::min(static_cast<int>(box.bottom) - kTop, kRows - 1);
    return left <= right && top <= bottom;
  }

  std::array<std::uint64_t, static_cast<size_t>(kRows * kWords)> fBits{};
  std::vector<PixelBox> fLoose;
  std::vector<PixelBox> fBoxes;
};

}  // namespace

LabelGrid::LabelGrid(const PixelBox& plot)
    : firstColumn(static_cast<int>(std::ceil(plot.left))),
      lastColumn(static_cast<int>(std::floor(plot.right))),
      unitStart(firstColumn - 1),
      unitCount(std::max(0, lastColumn - firstColumn + 2))
{
}

CurveTrack TrackCurve(std::span<const PixelPoint> input, const LabelGrid& grid)
{
  const size_t units = static_cast<size_t>(grid.unitCount);
  CurveTrack track{std::vector<float>(units, kInfinity), std::vector<float>(units, -kInfinity),
                   std::vector<bool>(units, false),
                   std::vector<float>(2 * units + 1, std::numeric_limits<float>::quiet_NaN())};
  std::vector<PixelPoint> points;
  points.reserve(input.size());
  for (const PixelPoint& point : input) {
    if (std::isfinite(point.x) && std::isfinite(point.y))
      points.push_back(point);
  }
  if (points.empty())
    return track;
  const float first = points.front().x;
  const float last = points.back().x;

  size_t vertex = 0;
  for (size_t u = 0; u < units; u++) {
    const float c = static_cast<float>(grid.unitStart + static_cast<int>(u));
    const float a = std::max(c, first);
    const float b = std::min(c + 1, last);
    if (a > b)
      continue;
    float low = std::min(YAt(points, a), YAt(points, b));
    float high = std::max(YAt(points, a), YAt(points, b));
    while (vertex < points.size() && points[vertex].x < a)
      vertex++;
    for (size_t v = vertex; v < points.size() && points[v].x <= b; v++) {
      low = std::min(low, points[v].y);
      high = std::max(high, points[v].y);
    }
    track.unitMin[u] = low;
    track.unitMax[u] = high;
    track.unitWhole[u] = first <= c && c + 1 <= last;
  }
  for (size_t k = 0; k < track.halfY.size(); k++) {
    const float x = static_cast<float>(grid.unitStart) + static_cast<float>(k) / 2;
    if (x >= first && x <= last)
      track.halfY[k] = YAt(points, x);
  }
  return track;
}

LabelTracks::LabelTracks(const PixelBox& plot) : fPlot(plot), fGrid(plot) {}

void LabelTracks::Clear()
{
  fWidths.clear();
  fCurves.clear();
}

void LabelTracks::_AddWidth(int width)
{
  fWidths.push_back(width);
  for (Curve& curve : fCurves)
    curve.windows.push_back(WindowsOf(curve.track, width + 2));
}

// The places of the new curve as its own window alone allows them (a label
// above its curve has its bottom row two rows above the curve's top pixel
// row, less the gap; below likewise), then narrowed by each other curve,
// and theirs by it. Narrowing only rules places out or lowers a least
// distance, so the order of the curves changes nothing.
void LabelTracks::Add(std::span<const PixelPoint> points, const TextSize& label)
{
  Curve curve;
  curve.track = TrackCurve(points, fGrid);
  const float ascent = std::ceil(label.ascent);
  curve.shape = Shape{static_cast<int>(std::ceil(label.width)),
                      static_cast<int>(ascent + std::ceil(label.descent)), ascent};
  for (const int width : fWidths)
    curve.windows.push_back(WindowsOf(curve.track, width + 2));
  fCurves.push_back(std::move(curve));
  const size_t n = fCurves.size() - 1;
  const auto found = std::find(fWidths.begin(), fWidths.end(), fCurves[n].shape.width);
  fCurves[n].width = static_cast<size_t>(found - fWidths.begin());
  if (found == fWidths.end())
    _AddWidth(fCurves[n].shape.width);

  Curve& added = fCurves[n];
  if (fGrid.unitCount > 0 && added.shape.width + 2 <= fGrid.unitCount) {
    const Windows& own = added.windows[added.width];
    const float height = static_cast<float>(added.shape.height);
    added.places.resize(own.low.size());
    for (size_t s = 0; s < added.places.size(); s++) {
      Window& w = added.places[s];
      const float left = static_cast<float>(fGrid.firstColumn + static_cast<int>(s));
      const float right = left + static_cast<float>(added.shape.width);
      const float aboveBottom = std::ceil(own.low[s]) - 2 - kLabelOwnGap;
      const float belowTop = std::floor(own.high[s]) + 2 + kLabelOwnGap;
      w.above.box = PixelBox{left, aboveBottom - height, right, aboveBottom};
      w.below.box = PixelBox{left, belowTop, right, belowTop + height};
      for (Place* place : {&w.above, &w.below}) {
        place->ok = own.whole[s] && BoxContains(fPlot, place->box);
        place->middle = (place->box.top + place->box.bottom) / 2;
        place->room = height;
        place->other = kInfinity;
      }
      w.ownCentre = added.track.halfY[2 * (s + 1) + static_cast<size_t>(added.shape.width)];
      w.nearestAbove = kInfinity;
      w.nearestBelow = kInfinity;
      w.steepness = own.high[s] - own.low[s];
    }
  }
  for (size_t j = 0; j < n; j++) {
    _Narrow(n, j);
    if (_Narrow(j, n))
      fCurves[j].stale = true;
  }
  for (Curve& each : fCurves) {
    if (each.stale)
      _MakeCandidates(each);
  }
}

// A label above its curve must have curve j in its columns either wholly
// above the box, with kLabelClearance rows to spare, or below its own curve
// throughout, by kLabelCurveSeparation; below, the other way round. Only a
// curve whose rows come near the box needs the unit by unit comparison.
bool LabelTracks::_Narrow(size_t i, size_t j)
{
  Curve& own = fCurves[i];
  if (own.places.empty())
    return false;
  const Curve& other = fCurves[j];
  const Windows& windows = other.windows[own.width];
  const size_t span = static_cast<size_t>(own.shape.width) + 2;  // units under a window
  const size_t centre = static_cast<size_t>(own.shape.width) + 2;
  bool compared = false;
  bool changed = false;
  for (size_t s = 0; s < own.places.size(); s++) {
    Window& w = own.places[s];
    if (!w.above.ok && !w.below.ok)
      continue;
    const float low = windows.low[s];
    const float high = windows.high[s];
    if (low > high)
      continue;  // not in these columns
    if (w.above.ok) {
      const float limit = w.above.box.top - kLabelClearance - 1;
      if (high <= limit) {
        if (limit - high < w.above.room) {
          w.above.room = limit - high;
          changed = true;
        }
      } else {
        if (!compared) {
          UnitsNotApart(own.track, other.track, 1, fNotAbove);
          UnitsNotApart(own.track, other.track, -1, fNotBelow);
          compared = true;
        }
        if (fNotBelow[s + span] != fNotBelow[s]) {
          w.above.ok = false;
          changed = true;
        }
      }
    }
    if (w.below.ok) {
      const float limit = w.below.box.bottom + kLabelClearance + 1;
      if (low >= limit) {
        if (low - limit < w.below.room) {
          w.below.room = low - limit;
          changed = true;
        }
      } else {
        if (!compared) {
          UnitsNotApart(own.track, other.track, 1, fNotAbove);
          UnitsNotApart(own.track, other.track, -1, fNotBelow);
          compared = true;
        }
        if (fNotAbove[s + span] != fNotAbove[s]) {
          w.below.ok = false;
          changed = true;
        }
      }
    }
    const float y = other.track.halfY[2 * s + centre];
    if (std::isnan(y))
      continue;
    if (y <= w.ownCentre && w.ownCentre - y < w.nearestAbove) {
      w.nearestAbove = w.ownCentre - y;
      changed = true;
    }
    if (y >= w.ownCentre && y - w.ownCentre < w.nearestBelow) {
      w.nearestBelow = y - w.ownCentre;
      changed = true;
    }
    const float aboveOther = std::fabs(y - w.above.middle);
    if (aboveOther < w.above.other) {
      w.above.other = aboveOther;
      changed = true;
    }
    const float belowOther = std::fabs(y - w.below.middle);
    if (belowOther < w.below.other) {
      w.below.other = belowOther;
      changed = true;
    }
  }
  return changed;
}

// On the side away from the nearest neighbour, and nearer its own curve
// than any other by a row at least. The room beyond the box counts, a
// steep run of the curve under the label counts against it.
void LabelTracks::_MakeCandidates(Curve& curve) const
{
  curve.candidates.clear();
  for (size_t s = 0; s < curve.places.size(); s++) {
    const Window& w = curve.places[s];
    const int left = fGrid.firstColumn + static_cast<int>(s);
    if (w.above.ok && w.nearestAbove >= w.nearestBelow &&
        w.above.other >= std::fabs(w.ownCentre - w.above.middle) + 1)
      curve.candidates.push_back(Candidate{w.above.room - w.steepness, left, true, w.above.box});
    if (w.below.ok && w.nearestBelow >= w.nearestAbove &&
        w.below.other >= std::fabs(w.ownCentre - w.below.middle) + 1)
      curve.candidates.push_back(Candidate{w.below.room - w.steepness, left, false, w.below.box});
  }
  std::sort(curve.candidates.begin(), curve.candidates.end(), Better);
  curve.stale = false;
}

// Each curve's places are found alone, against the curves and keepOut; only
// labels compete with labels. The curve with the fewest places chooses
// first (on a tie, the one earlier in the pile), each taking its best place
// that keeps clear of the labels already placed.
std::vector<std::optional<LabelSpot>> LabelTracks::LayOut(std::span<const PixelBox> keepOut) const
{
  std::vector<std::optional<LabelSpot>> spots(fCurves.size());
  if (fCurves.empty() || fGrid.unitCount == 0)
    return spots;

  Occupancy kept;
  for (const PixelBox& box : keepOut) {
    kept.Add(box);
    kept.Keep(box);
  }
  // Each curve's candidates clear of keepOut, as indices into its list.
  std::vector<std::vector<size_t>> clear(fCurves.size());
  for (size_t i = 0; i < fCurves.size(); i++) {
    const std::vector<Candidate>& candidates = fCurves[i].candidates;
    for (size_t c = 0; c < candidates.size(); c++) {
      if (!kept.Meets(GrownBox(candidates[c].box, kLabelClearance)))
        clear[i].push_back(c);
    }
  }

  std::vector<size_t> order(fCurves.size());
  for (size_t i = 0; i < order.size(); i++)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return clear[a].size() < clear[b].size(); });

  Occupancy placed;
  for (const size_t i : order) {
    for (const size_t c : clear[i]) {
      const Candidate& candidate = fCurves[i].candidates[c];
      if (placed.Meets(GrownBox(candidate.box, kLabelSpacing)))
        continue;
      placed.Add(candidate.box);
      placed.Keep(candidate.box);
      spots[i] = LabelSpot{candidate.box,
                           PixelPoint{candidate.box.left, candidate.box.top + fCurves[i].shape.ascent},
                           candidate.above};
      break;
    }
  }
  return spots;
}
