#include "drawing/LabelLeaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "drawing/LeaderCache.h"
#include "drawing/LeaderDots.h"
#include "drawing/LeaderSlots.h"

namespace {

// A curve that wants a leader label: its first curve in the pile (of its
// set of coinciding curves) and its label's measured size.
struct LeaderWant {
  size_t curve;
  TextSize label;
};

struct LeaderLabel {
  LabelSpot spot;
  Leader leader;
};

struct LeaderPass {
  std::vector<std::optional<LeaderLabel>> labels;  // one for each want
  std::optional<PixelBox> tally;
};

// Dots tried for one slot, best first: a slot whose few best dots all fail
// the checks is passed over, unless no slot takes the curve that way; then
// up to kDotsTriedAtMost of them.
constexpr size_t kDotsTried = 6;
constexpr size_t kDotsTriedAtMost = 48;
// The dots a curve offers at most, spread evenly over its usable columns
// (one every few columns is as good a choice and bounds the cost).
constexpr size_t kDotsAtMost = 40;
// Rows and columns a dot keeps from the plot's edges.
constexpr float kDotMargin = 2;
// Pixels a tally keeps from any curve.
constexpr float kTallyClearance = 2;

// At most count of the columns, spread evenly, the first and last kept.
std::vector<int> Thinned(const std::vector<int>& columns, size_t count)
{
  if (columns.size() <= count)
    return columns;
  std::vector<int> kept;
  kept.reserve(count);
  for (size_t k = 0; k < count; k++)
    kept.push_back(columns[k * (columns.size() - 1) / (count - 1)]);
  return kept;
}

// What the placed leader labels are checked against as each new one comes.
struct Placed {
  std::span<const PixelBox> leaderKeepOut;
  std::vector<PixelBox> boxes;  // every label's, the tally's
  std::vector<LeaderLabel> leaders;
};

// A new label and its leader among those placed: its leader crosses no
// leader, label or box of leaderKeepOut, no leader crosses its box, and it
// is nearer its own dot than any other, as each other leader label is.
bool LeaderFits(const Placed& placed, const PixelBox& box, const Leader& leader)
{
  for (const PixelBox& other : placed.leaderKeepOut) {
    if (SegmentMeetsBox(leader.from, leader.dot, other))
      return false;
  }
  for (const PixelBox& other : placed.boxes) {
    if (SegmentMeetsBox(leader.from, leader.dot, other))
      return false;
  }
  const float own = BoxPointDistance(box, leader.dot);
  for (const LeaderLabel& other : placed.leaders) {
    if (LeadersMeet(leader, other.leader) ||
        SegmentMeetsBox(other.leader.from, other.leader.dot, box) ||
        !(own < BoxPointDistance(box, other.leader.dot)) ||
        !(BoxPointDistance(other.spot.box, other.leader.dot) <
          BoxPointDistance(other.spot.box, leader.dot)))
      return false;
  }
  return true;
}

struct Choice {
  float score = std::numeric_limits<float>::infinity();
  size_t slot = 0;
  PixelBox box{};
  Leader leader{};
};

DotSet MakeDotSet(const CurveColumns& columns, size_t curve, const std::vector<int>& dots)
{
  DotSet set;
  set.points.reserve(dots.size());
  set.above.reserve(dots.size());
  for (int column : dots) {
    const PixelPoint dot{static_cast<float>(column), columns.Y(curve, column)};
    set.points.push_back(dot);
    set.above.push_back(columns.CurvesAbove(column, dot.y));
  }
  if (!set.points.empty()) {
    set.bounds = PixelBox{set.points.front().x, set.points.front().y, set.points.front().x,
                          set.points.front().y};
    for (const PixelPoint& p : set.points) {
      set.bounds.left = std::min(set.bounds.left, p.x);
      set.bounds.right = std::max(set.bounds.right, p.x);
      set.bounds.top = std::min(set.bounds.top, p.y);
      set.bounds.bottom = std::max(set.bounds.bottom, p.y);
    }
  }
  return set;
}

// No leader from the box to one of the dots scores less than this: the
// squared distance between the box grown by one and the dots' bounds, in
// the same float steps as a leader's own, so never above it.
float LeastScore(const DotSet& dots, const PixelBox& box)
{
  const PixelBox edge = GrownBox(box, 1);
  const float dx = std::max({dots.bounds.left - edge.right, 0.0f, edge.left - dots.bounds.right});
  const float dy = std::max({dots.bounds.top - edge.bottom, 0.0f, edge.top - dots.bounds.bottom});
  return dx * dx + dy * dy;
}

// The best leader from the box to one of the dots on the curve: the fewest
// curves crossed, then the shortest, of the tried best that fit. Only
// leaders scoring under beat are of use (the best of other slots so far):
// the dots of others are left out before their curves are counted, which
// changes neither which of the rest come first nor which of them fits.
std::optional<Choice> BestLeader(const CurveColumns& columns, const DotSet& dots,
                                 const PixelBox& box, const Placed& placed, size_t tried,
                                 float beat)
{
  struct Try {
    float score;
    Leader leader;
  };
  std::vector<Try> best(tried);
  size_t kept = 0;
  const PixelBox edge = GrownBox(box, 1);
  for (size_t d = 0; d < dots.points.size(); d++) {
    const PixelPoint dot = dots.points[d];
    const PixelPoint from = NearestOnBox(edge, dot);
    const float length2 = (dot.x - from.x) * (dot.x - from.x) + (dot.y - from.y) * (dot.y - from.y);
    if (!(length2 < beat) || (kept == tried && length2 >= best[kept - 1].score))
      continue;
    // The curves between the leader's ends, counted in each end's column:
    // those its leader crosses where the curves keep their order.
    const size_t atFrom = columns.CurvesAbove(static_cast<int>(std::lround(from.x)), from.y);
    const size_t atDot = dots.above[d];
    const float crossed = static_cast<float>(atFrom > atDot ? atFrom - atDot : atDot - atFrom);
    // Crossed curves first, then the squared length (under 10^6 in any plot).
    const float score = crossed * 1e6f + length2;
    if (kept == tried && score >= best[kept - 1].score)
      continue;
    size_t at = std::min(kept, tried - 1);
    while (at > 0 && best[at - 1].score > score) {
      best[at] = best[at - 1];
      at--;
    }
    best[at] = Try{score, Leader{from, dot}};
    kept = std::min(kept + 1, tried);
  }
  for (size_t k = 0; k < kept; k++) {
    if (LeaderFits(placed, box, best[k].leader))
      return Choice{best[k].score, 0, box, best[k].leader};
  }
  return std::nullopt;
}

// The wanted curves in their vertical order (by their mean row over the
// columns they cover), each taking its best slot.
LeaderPass PlaceLeaders(const PileLabelInput& input, std::span<const size_t> sets,
                        std::span<const LeaderWant> wants, std::span<const PixelBox> labels,
                        size_t distinct, const std::optional<TextSize>& tallySize,
                        LeaderCache& cache)
{
  LeaderPass pass;
  pass.labels.resize(wants.size());
  // A chart too small to have a plot (a window narrowed past its margins)
  // has no room for a leader label either.
  if (!(input.plot.right - input.plot.left >= 1 && input.plot.bottom - input.plot.top >= 1))
    return pass;
  const SlotMaps maps = MakeSlotMaps(input.plot, cache.CurveMap(input.curves, input.plot),
                                     input.keepOut, labels, kLeaderLabelGap);
  Placed placed{input.leaderKeepOut, {labels.begin(), labels.end()}, {}};

  int tallyWidth = 0;
  int tallyHeight = 0;
  if (tallySize) {
    tallyWidth = static_cast<int>(std::ceil(tallySize->width));
    tallyHeight = static_cast<int>(std::ceil(tallySize->ascent) + std::ceil(tallySize->descent));
    if (distinct > kEveryCurveLabelled) {
      pass.tally = CornerPlace(maps, tallyWidth, tallyHeight, kTallyClearance, kLeaderLabelGap,
                               placed.boxes);
      if (pass.tally)
        placed.boxes.push_back(*pass.tally);
    }
  }

  int width = 0;
  int height = 0;
  for (const LeaderWant& want : wants) {
    width = std::max(width, static_cast<int>(std::ceil(want.label.width)));
    height = std::max(height, static_cast<int>(std::ceil(want.label.ascent) +
                                               std::ceil(want.label.descent)));
  }
  // A label's height from every curve, less the row a stroke lights: it
  // reads as a note with a line, never as the label beside another curve.
  const float clearance = static_cast<float>(height - 1);
  std::vector<PixelBox> slots = PackSlots(maps, width, height, clearance, kLeaderLabelGap,
                                          placed.boxes);
  std::vector<bool> taken(slots.size(), false);

  const CurveColumns& columns = cache.Columns(input.curves, sets, input.plot);
  // The dots of each curve: where it stands clearly apart, else off every
  // other curve, else where it stands furthest from them.
  std::vector<const std::vector<DotSet>*> tiers(wants.size());
  struct Turn {
    size_t dots;  // off every other curve
    float row;    // the curve's mean row
    size_t want;
  };
  std::vector<Turn> order;
  for (size_t w = 0; w < wants.size(); w++) {
    const size_t curve = wants[w].curve;
    std::optional<CurveDots>& kept = cache.Dots(curve);
    if (!kept) {
      CurveDots made;
      std::vector<std::vector<int>> found;
      found.push_back(columns.ColumnsApart(curve, kLeaderDotApart, kDotMargin));
      found.push_back(columns.ColumnsApart(curve, kLeaderDotOffCurve, kDotMargin));
      if (found.back().empty())
        found.push_back(columns.FurthestColumns(curve, kDotMargin));
      made.usable = found.back().size();
      for (const std::vector<int>& dots : found)
        made.tiers.push_back(MakeDotSet(columns, curve, Thinned(dots, kDotsAtMost)));
      float sum = 0;
      int count = 0;
      for (int c = columns.FirstColumn(); c < columns.FirstColumn() + columns.ColumnCount(); c++) {
        const float y = columns.Y(curve, c);
        if (!std::isnan(y)) {
          sum += y;
          count++;
        }
      }
      if (count > 0)
        made.row = sum / static_cast<float>(count);
      kept = std::move(made);
    }
    tiers[w] = &kept->tiers;
    if (kept->row)
      order.push_back(Turn{kept->usable, *kept->row, w});
  }
  // The curves with the fewest dots first (the inner curves of a bundle),
  // then in their vertical order.
  std::stable_sort(order.begin(), order.end(), [](const Turn& a, const Turn& b) {
    return a.dots != b.dots ? a.dots < b.dots : a.row < b.row;
  });

  // The best free slot and leader for a want, among those placed.
  std::vector<size_t> slotOf(wants.size(), 0);
  const auto choose = [&](size_t w) {
    const LeaderWant& want = wants[w];
    const float ownWidth = std::ceil(want.label.width);
    const float ownHeight = std::ceil(want.label.ascent) + std::ceil(want.label.descent);
    std::optional<Choice> best;
    for (const size_t tried : {kDotsTried, kDotsTriedAtMost}) {
      // A large pile labels what fits at the first try.
      if (tried > kDotsTried && distinct > kEveryCurveLabelled)
        break;
      for (const DotSet& dots : *tiers[w]) {
        if (dots.points.empty())
          continue;
        for (size_t s = 0; s < slots.size(); s++) {
          if (taken[s])
            continue;
          const PixelBox box{slots[s].left, slots[s].top, slots[s].left + ownWidth,
                             slots[s].top + ownHeight};
          // A slot none of whose leaders can beat the best is passed by.
          if (best && !(LeastScore(dots, box) < best->score))
            continue;
          std::optional<Choice> choice = BestLeader(
              columns, dots, box, placed, tried,
              best ? best->score : std::numeric_limits<float>::infinity());
          if (choice && (!best || choice->score < best->score)) {
            best = choice;
            best->slot = s;
          }
        }
        if (best)
          return best;
      }
    }
    return best;
  };
  const auto commit = [&](size_t w, const Choice& choice) {
    taken[choice.slot] = true;
    slotOf[w] = choice.slot;
    const LabelSpot spot{
        choice.box, PixelPoint{choice.box.left, choice.box.top + std::ceil(wants[w].label.ascent)},
        false};
    pass.labels[w] = LeaderLabel{spot, choice.leader};
    placed.boxes.push_back(choice.box);
    placed.leaders.push_back(*pass.labels[w]);
  };
  const auto withdraw = [&](size_t w) {
    const PixelBox box = pass.labels[w]->spot.box;
    taken[slotOf[w]] = false;
    placed.boxes.erase(std::find(placed.boxes.begin(), placed.boxes.end(), box));
    placed.leaders.erase(std::find_if(placed.leaders.begin(), placed.leaders.end(),
                                      [&](const LeaderLabel& l) { return l.spot.box == box; }));
    const Choice was{0, slotOf[w], box, pass.labels[w]->leader};
    pass.labels[w].reset();
    return was;
  };

  std::vector<size_t> done;  // in the order placed
  for (const Turn& turn : order) {
    if (done.size() == slots.size())
      break;
    const size_t w = turn.want;
    if (const std::optional<Choice> best = choose(w)) {
      commit(w, *best);
      done.push_back(w);
      continue;
    }
    // In a pile whose every curve is to be labelled, a curve that finds no
    // place may take that of one placed before, which then looks again.
    if (distinct > kEveryCurveLabelled)
      continue;
    for (size_t k = done.size(); k-- > 0;) {
      const size_t other = done[k];
      const Choice was = withdraw(other);
      if (const std::optional<Choice> mine = choose(w)) {
        commit(w, *mine);
        if (const std::optional<Choice> again = choose(other)) {
          commit(other, *again);
          done.push_back(w);
          break;
        }
        withdraw(w);
      }
      commit(other, was);
    }
  }

  // The tally where some curve is left, dropping the last leader labels
  // placed until it finds a place.
  const bool left = std::any_of(pass.labels.begin(), pass.labels.end(),
                                [](const auto& label) { return !label.has_value(); });
  if (tallySize && left && !pass.tally) {
    while (true) {
      std::vector<PixelBox> avoid;
      for (const auto& label : pass.labels) {
        if (label)
          avoid.push_back(label->spot.box);
      }
      avoid.insert(avoid.end(), labels.begin(), labels.end());
      std::optional<PixelBox> box =
          CornerPlace(maps, tallyWidth, tallyHeight, kTallyClearance, kLeaderLabelGap, avoid);
      const bool crossed = box && std::any_of(pass.labels.begin(), pass.labels.end(),
                                              [&](const auto& label) {
                                                return label && SegmentMeetsBox(
                                                                    label->leader.from,
                                                                    label->leader.dot, *box);
                                              });
      if (box && !crossed) {
        pass.tally = box;
        break;
      }
      auto last = std::find_if(order.rbegin(), order.rend(),
                               [&](const Turn& entry) { return pass.labels[entry.want]; });
      if (last == order.rend())
        break;
      pass.labels[last->want].reset();
    }
  }
  return pass;
}

}  // namespace

PileLabels LayOutPileLabels(const PileLabelInput& input)
{
  const size_t count = std::min(input.curves.size(), input.diameterRatios.size());
  // Today's labels, the whole pile's.
  std::vector<LabelCurve> all;
  all.reserve(count);
  for (size_t i = 0; i < count; i++)
    all.push_back(LabelCurve{input.curves[i], input.measure(CurveLabelText(input.diameterRatios[i]))});
  return CompletePileLabels(LayOutCurveLabels(all, input.plot, input.keepOut), input);
}

PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input)
{
  LeaderCache cache;
  return CompletePileLabels(beside, input, cache);
}

PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input, LeaderCache& cache)
{
  PileLabels result;
  const size_t count = std::min({input.curves.size(), input.diameterRatios.size(), beside.size()});
  if (count == 0)
    return result;

  // The sets of coinciding curves; a set of which a curve has a label of
  // its own is taken apart.
  std::vector<size_t> lead = cache.Coinciding(input.curves.first(count), input.plot);
  for (size_t i = 0; i < count; i++) {
    if (beside[i] && lead[i] != i) {
      const size_t set = lead[i];
      for (size_t k = 0; k < count; k++) {
        if (lead[k] == set)
          lead[k] = k;
      }
    }
  }
  for (size_t i = 0; i < count; i++) {
    if (beside[i] && lead[i] == i) {
      for (size_t k = i + 1; k < count; k++) {
        if (lead[k] == i)
          lead[k] = k;
      }
    }
  }

  // One entry for each distinct curve.
  struct Entry {
    std::vector<size_t> members;
    std::string text;
    std::optional<LabelSpot> spot;
    std::optional<Leader> leader;
  };
  std::vector<Entry> entries;
  std::vector<size_t> entryOf(count);
  for (size_t i = 0; i < count; i++) {
    if (lead[i] == i) {
      entryOf[i] = entries.size();
      entries.push_back(Entry{{i}, {}, beside[i], {}});
    } else {
      entries[entryOf[lead[i]]].members.push_back(i);
    }
  }
  std::vector<LabelCurve> distinct;
  distinct.reserve(entries.size());
  std::vector<PixelBox> placed;
  bool shared = false;
  for (Entry& entry : entries) {
    std::vector<double> ratios;
    for (size_t i : entry.members)
      ratios.push_back(input.diameterRatios[i]);
    entry.text = SharedLabelText(ratios);
    distinct.push_back(LabelCurve{input.curves[entry.members.front()], input.measure(entry.text)});
    if (entry.spot)
      placed.push_back(entry.spot->box);
    shared = shared || entry.members.size() > 1;
  }

  // A shared label beside its curves where one fits, clear of today's.
  if (shared) {
    std::vector<PixelBox> keepOut(input.keepOut.begin(), input.keepOut.end());
    for (const PixelBox& box : placed)
      keepOut.push_back(box);
    const std::vector<std::optional<LabelSpot>> again =
        LayOutCurveLabels(distinct, input.plot, keepOut);
    for (size_t e = 0; e < entries.size(); e++) {
      if (entries[e].members.size() > 1 && again[e]) {
        entries[e].spot = again[e];
        placed.push_back(again[e]->box);
      }
    }
  }

  std::vector<size_t> wanted;
  for (size_t e = 0; e < entries.size(); e++) {
    if (!entries[e].spot)
      wanted.push_back(e);
  }
  std::optional<PixelBox> tally;
  float tallyAscent = 0;
  if (!wanted.empty()) {
    std::vector<LeaderWant> wants;
    for (size_t e : wanted)
      wants.push_back(LeaderWant{entries[e].members.front(), distinct[e].label});
    std::optional<TextSize> tallySize;
    if (!input.tallyText.empty()) {
      tallySize = input.measure(input.tallyText);
      tallyAscent = std::ceil(tallySize->ascent);
    }
    const LeaderPass pass =
        PlaceLeaders(input, lead, wants, placed, entries.size(), tallySize, cache);
    for (size_t w = 0; w < wanted.size(); w++) {
      if (pass.labels[w]) {
        entries[wanted[w]].spot = pass.labels[w]->spot;
        entries[wanted[w]].leader = pass.labels[w]->leader;
      }
    }
    tally = pass.tally;
  }

  for (Entry& entry : entries) {
    if (!entry.spot) {
      result.unlabelled++;
      continue;
    }
    result.labels.push_back(
        PileLabel{std::move(entry.text), std::move(entry.members), *entry.spot, entry.leader});
  }
  if (result.unlabelled > 0 && tally) {
    result.tally = tally;
    result.tallyPen = PixelPoint{tally->left, tally->top + tallyAscent};
  }
  return result;
}
