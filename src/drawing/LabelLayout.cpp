#include "drawing/LabelLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The curves are looked at in unit columns [c, c + 1], from the one left of
// the plot's first column to the one right of its last, so that a label's
// window reaches one column past its box on either side: a stroke lights
// the pixels around it.
struct Grid {
  int firstColumn;  // the plot's first whole column
  int lastColumn;
  int unitStart;  // c of the first unit
  int unitCount;

  explicit Grid(const PixelBox& plot)
      : firstColumn(static_cast<int>(std::ceil(plot.left))),
        lastColumn(static_cast<int>(std::floor(plot.right))),
        unitStart(firstColumn - 1),
        unitCount(std::max(0, lastColumn - firstColumn + 2))
  {
  }
};

// A curve reduced to what the layout asks of it: its extent in y over each
// unit column, whether it covers that column whole, and its y at every whole
// and half column (NaN where it has none).
struct CurveTrack {
  std::vector<float> unitMin;  // +inf where the curve is absent
  std::vector<float> unitMax;  // -inf there
  std::vector<bool> unitWhole;
  std::vector<float> halfY;  // x = unitStart + k / 2
  double meanY = 0;          // over the half columns it has
};

std::vector<PixelPoint> FinitePoints(const std::vector<PixelPoint>& points)
{
  std::vector<PixelPoint> finite;
  finite.reserve(points.size());
  for (const PixelPoint& point : points) {
    if (std::isfinite(point.x) && std::isfinite(point.y))
      finite.push_back(point);
  }
  return finite;
}

// y on the polyline at x, within its extent.
float YAt(const std::vector<PixelPoint>& points, float x)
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

CurveTrack TrackCurve(const std::vector<PixelPoint>& input, const Grid& grid)
{
  const size_t units = static_cast<size_t>(grid.unitCount);
  CurveTrack track{std::vector<float>(units, kInfinity), std::vector<float>(units, -kInfinity),
                   std::vector<bool>(units, false),
                   std::vector<float>(2 * units + 1, std::numeric_limits<float>::quiet_NaN())};
  const std::vector<PixelPoint> points = FinitePoints(input);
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
  double sum = 0;
  int count = 0;
  for (size_t k = 0; k < track.halfY.size(); k++) {
    const float x = static_cast<float>(grid.unitStart) + static_cast<float>(k) / 2;
    if (x >= first && x <= last) {
      track.halfY[k] = YAt(points, x);
      sum += track.halfY[k];
      count++;
    }
  }
  track.meanY = count > 0 ? sum / count : 0;
  return track;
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

// A curve's extent over every window of one width, and whether it covers
// each window whole.
struct CurveWindows {
  std::vector<float> low;
  std::vector<float> high;
  std::vector<bool> whole;
};

CurveWindows WindowsOf(const CurveTrack& track, int width)
{
  CurveWindows windows;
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

struct Candidate {
  float score;
  int left;
  bool above;
  PixelBox box;
};

// Better first: the higher score, then the column further right (where the
// curves run flatter), then above.
bool Better(const Candidate& a, const Candidate& b)
{
  if (a.score != b.score)
    return a.score > b.score;
  if (a.left != b.left)
    return a.left > b.left;
  return a.above && !b.above;
}

struct LabelShape {
  int width;   // box.right - box.left
  int height;  // box.bottom - box.top
  float ascent;
};

LabelShape ShapeOf(const TextSize& size)
{
  const float ascent = std::ceil(size.ascent);
  return LabelShape{static_cast<int>(std::ceil(size.width)),
                    static_cast<int>(ascent + std::ceil(size.descent)), ascent};
}

bool ClearOfKeepOut(const PixelBox& box, std::span<const PixelBox> keepOut)
{
  const PixelBox grown = GrownBox(box, kLabelClearance);
  return std::none_of(keepOut.begin(), keepOut.end(),
                      [&](const PixelBox& other) { return BoxesOverlap(grown, other); });
}

// Whether curve j keeps at least kLabelCurveSeparation rows above (sign 1)
// or below (sign -1) curve i over each unit column: compared at the unit's
// ends and middle where both are there, by their extents over the unit
// where j is there only in part. A unit without j is clear.
std::vector<int> UnitsNotApart(const CurveTrack& own, const CurveTrack& other, float sign)
{
  const size_t units = own.unitMin.size();
  std::vector<int> notApart(units + 1, 0);  // prefix counts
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
  return notApart;
}

// What is known of one place, above and below, while the other curves are
// looked at in turn.
struct Place {
  PixelBox box;
  bool ok;
  float middle;  // the box's middle row
  float room;    // free rows beyond the box, up to the label's height
  float other;   // the nearest other curve to the box's middle, at its centre column
};

struct Window {
  Place above;
  Place below;
  float ownCentre;     // the own curve at the box's centre column
  float nearestAbove;  // the nearest other curve there, above and below it
  float nearestBelow;
  float steepness;
};

// Every place along curve i where its label could only be read as its own,
// best first. A label above its curve must have every other curve in its
// columns either wholly above the box, with kLabelClearance rows to spare,
// or below its own curve throughout, by kLabelCurveSeparation; below, the
// other way round.
std::vector<Candidate> CandidatesOf(size_t i, const std::vector<CurveTrack>& tracks,
                                    const std::vector<CurveWindows>& windows,
                                    const LabelShape& shape, const Grid& grid, const PixelBox& plot,
                                    std::span<const PixelBox> keepOut)
{
  const CurveWindows& own = windows[i];
  const float height = static_cast<float>(shape.height);
  const size_t span = static_cast<size_t>(shape.width) + 2;  // units under a window
  std::vector<Window> places(own.low.size());
  for (size_t s = 0; s < places.size(); s++) {
    Window& w = places[s];
    const float left = static_cast<float>(grid.firstColumn + static_cast<int>(s));
    const float right = left + static_cast<float>(shape.width);
    // The box's bottom row two rows above the curve's top pixel row, less
    // the gap; below likewise.
    const float aboveBottom = std::ceil(own.low[s]) - 2 - kLabelOwnGap;
    const float belowTop = std::floor(own.high[s]) + 2 + kLabelOwnGap;
    w.above.box = PixelBox{left, aboveBottom - height, right, aboveBottom};
    w.below.box = PixelBox{left, belowTop, right, belowTop + height};
    for (Place* place : {&w.above, &w.below}) {
      place->ok =
          own.whole[s] && BoxContains(plot, place->box) && ClearOfKeepOut(place->box, keepOut);
      place->middle = (place->box.top + place->box.bottom) / 2;
      place->room = height;
      place->other = kInfinity;
    }
    w.ownCentre = tracks[i].halfY[2 * (s + 1) + static_cast<size_t>(shape.width)];
    w.nearestAbove = kInfinity;
    w.nearestBelow = kInfinity;
    w.steepness = own.high[s] - own.low[s];
  }

  // The other curves nearest on average first: they rule out most places,
  // and once none is left the rest need not be looked at. Each step only
  // rules places out or lowers a least distance, so the order changes
  // nothing in the outcome.
  std::vector<std::pair<double, size_t>> others;
  for (size_t j = 0; j < tracks.size(); j++) {
    if (j != i)
      others.emplace_back(std::fabs(tracks[j].meanY - tracks[i].meanY), j);
  }
  std::sort(others.begin(), others.end());
  for (const auto& [distance, j] : others) {
    if (std::none_of(places.begin(), places.end(),
                     [](const Window& w) { return w.above.ok || w.below.ok; }))
      break;
    const std::vector<int> notAbove = UnitsNotApart(tracks[i], tracks[j], 1);
    const std::vector<int> notBelow = UnitsNotApart(tracks[i], tracks[j], -1);
    for (size_t s = 0; s < places.size(); s++) {
      Window& w = places[s];
      if (!w.above.ok && !w.below.ok)
        continue;
      const float low = windows[j].low[s];
      const float high = windows[j].high[s];
      if (low > high)
        continue;  // not in these columns
      const bool allAbove = notAbove[s + span] == notAbove[s];
      const bool allBelow = notBelow[s + span] == notBelow[s];
      if (w.above.ok) {
        const float limit = w.above.box.top - kLabelClearance - 1;
        if (high <= limit)
          w.above.room = std::min(w.above.room, limit - high);
        else if (!allBelow)
          w.above.ok = false;
      }
      if (w.below.ok) {
        const float limit = w.below.box.bottom + kLabelClearance + 1;
        if (low >= limit)
          w.below.room = std::min(w.below.room, low - limit);
        else if (!allAbove)
          w.below.ok = false;
      }
      const float y = tracks[j].halfY[2 * (s + 1) + static_cast<size_t>(shape.width)];
      if (std::isnan(y))
        continue;
      if (y <= w.ownCentre)
        w.nearestAbove = std::min(w.nearestAbove, w.ownCentre - y);
      if (y >= w.ownCentre)
        w.nearestBelow = std::min(w.nearestBelow, y - w.ownCentre);
      w.above.other = std::min(w.above.other, std::fabs(y - w.above.middle));
      w.below.other = std::min(w.below.other, std::fabs(y - w.below.middle));
    }
  }

  // On the side away from the nearest neighbour, and nearer its own curve
  // than any other by a row at least. The room beyond the box counts, a
  // steep run of the curve under the label counts against it.
  std::vector<Candidate> candidates;
  for (size_t s = 0; s < places.size(); s++) {
    const Window& w = places[s];
    const int left = grid.firstColumn + static_cast<int>(s);
    if (w.above.ok && w.nearestAbove >= w.nearestBelow &&
        w.above.other >= std::fabs(w.ownCentre - w.above.middle) + 1)
      candidates.push_back(Candidate{w.above.room - w.steepness, left, true, w.above.box});
    if (w.below.ok && w.nearestBelow >= w.nearestAbove &&
        w.below.other >= std::fabs(w.ownCentre - w.below.middle) + 1)
      candidates.push_back(Candidate{w.below.room - w.steepness, left, false, w.below.box});
  }
  std::sort(candidates.begin(), candidates.end(), Better);
  return candidates;
}

}  // namespace

std::string CurveLabelText(double diameterRatio)
{
  // Room for FLT_MAX written in full with its decimals.
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(diameterRatio),
                    std::chars_format::fixed, 2);
  std::string text = "D/d ";
  if (error == std::errc{})
    text.append(buffer, end);
  return text;
}

// Each curve's places are found alone, against the curves and keepOut; only
// labels compete with labels. The curve with the fewest places chooses
// first (on a tie, the one earlier in the pile), each taking its best place
// that keeps clear of the labels already placed.
std::vector<std::optional<LabelSpot>> LayOutCurveLabels(std::span<const LabelCurve> curves,
                                                        const PixelBox& plot,
                                                        std::span<const PixelBox> keepOut)
{
  std::vector<std::optional<LabelSpot>> spots(curves.size());
  const Grid grid(plot);
  if (curves.empty() || grid.unitCount == 0)
    return spots;

  std::vector<CurveTrack> tracks;
  tracks.reserve(curves.size());
  for (const LabelCurve& curve : curves)
    tracks.push_back(TrackCurve(curve.points, grid));

  // The windows of every curve for each label width in the pile (usually
  // one: the digits share an advance).
  std::vector<LabelShape> shapes;
  std::vector<int> widths;
  std::vector<std::vector<CurveWindows>> windowsByWidth;
  std::vector<size_t> widthOf(curves.size());
  for (size_t i = 0; i < curves.size(); i++) {
    shapes.push_back(ShapeOf(curves[i].label));
    const auto found = std::find(widths.begin(), widths.end(), shapes[i].width);
    widthOf[i] = static_cast<size_t>(found - widths.begin());
    if (found == widths.end()) {
      widths.push_back(shapes[i].width);
      std::vector<CurveWindows> windows;
      for (const CurveTrack& track : tracks)
        windows.push_back(WindowsOf(track, shapes[i].width + 2));
      windowsByWidth.push_back(std::move(windows));
    }
  }

  std::vector<std::vector<Candidate>> candidates(curves.size());
  for (size_t i = 0; i < curves.size(); i++) {
    if (shapes[i].width + 2 > grid.unitCount)
      continue;
    candidates[i] =
        CandidatesOf(i, tracks, windowsByWidth[widthOf[i]], shapes[i], grid, plot, keepOut);
  }

  std::vector<size_t> order(curves.size());
  for (size_t i = 0; i < order.size(); i++)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return candidates[a].size() < candidates[b].size(); });

  std::vector<PixelBox> placed;
  for (size_t i : order) {
    for (const Candidate& candidate : candidates[i]) {
      const PixelBox grown = GrownBox(candidate.box, kLabelSpacing);
      const bool clear = std::none_of(placed.begin(), placed.end(), [&](const PixelBox& other) {
        return BoxesOverlap(grown, other);
      });
      if (!clear)
        continue;
      placed.push_back(candidate.box);
      spots[i] = LabelSpot{candidate.box,
                           PixelPoint{candidate.box.left, candidate.box.top + shapes[i].ascent},
                           candidate.above};
      break;
    }
  }
  return spots;
}
