// The labels of a whole pile: those beside their curves as LayOutCurveLabels
// places them, one shared label for curves lying on top of each other, and
// for every other curve a label in a free slot of the plot with a thin
// leader line to a dot on its curve, or a tally of those left. This file
// puts the pass together; the slots are LeaderSlots', the dots'
// columns LeaderDots', the segment tests LeaderSegments', the coinciding
// curves CoincidingCurves', what is kept of the curves between layouts
// LeaderCache's. Measuring the texts and drawing are the
// caller's (LabelDrawing).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/CoincidingCurves.h"
#include "drawing/LabelLayout.h"
#include "drawing/LeaderSegments.h"
#include "drawing/PixelGeometry.h"

class LeaderCache;

// A pile of more than this many distinct curves keeps a place for its tally
// before any leader label is placed.
constexpr size_t kEveryCurveLabelled = 8;
// Rows between a curve and its neighbours at a leader's dot, where the
// curve has such a place.
constexpr float kLeaderDotApart = 3;
// Where no such place takes a leader, a dot still keeps this many rows
// from every other curve, so that it is never on one.
constexpr float kLeaderDotOffCurve = 1;
// The least gap, in pixels, between a leader label and any other label,
// so that two labels never read as one text of two lines or two words.
constexpr float kLeaderLabelGap = 5;

// The labels of a whole pile, as a chart shows them.
struct PileLabel {
  std::string text;
  std::vector<size_t> curves;  // the curves it names, in the pile's order
  LabelSpot spot;
  std::optional<Leader> leader;
};

struct PileLabels {
  std::vector<PileLabel> labels;
  size_t unlabelled = 0;  // distinct curves without a label
  std::optional<PixelBox> tally;
  PixelPoint tallyPen{0, 0};  // the start of its baseline
};

struct PileLabelInput {
  std::span<const std::vector<PixelPoint>> curves;
  std::span<const double> diameterRatios;  // one for each curve
  std::function<TextSize(const std::string&)> measure;
  PixelBox plot;
  std::span<const PixelBox> keepOut;        // what every label keeps clear of
  std::span<const PixelBox> leaderKeepOut;  // what leaders keep clear of too (markers, notes)
  std::string tallyText;  // the tally as it would read with every curve unlabelled
};

// Today's labels beside their curves first (LayOutCurveLabels on the whole
// pile, unchanged), then a shared label beside each set of coinciding
// curves, then leader labels for the rest.
//
// The leader labels: the free places of the plot (a label's height from
// every curve, clear of keepOut and kLeaderLabelGap from every other label)
// are packed into slots; the curves without a label take them in their
// vertical order, each the slot with the fewest curves crossed by its
// leader, then the shortest leader, to a dot where its curve stands
// kLeaderDotApart rows from its neighbours (kLeaderDotOffCurve where no
// such dot takes a leader; where it stands nowhere that far, where it
// stands furthest). A leader crosses no other leader and no label, nothing
// of leaderKeepOut, and each leader label is nearer its own dot than any
// other. The cost is the curves times the slots times their columns, the
// slots bounded by what fits in the plot.
PileLabels LayOutPileLabels(const PileLabelInput& input);
// The same, from the labels beside their curves as LayOutCurveLabels laid
// them out for input's curves (one entry for each).
PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input);
// The same, taking what depends only on input's curves and plot from cache
// (made there where it is not yet): the cache's owner clears it whenever
// the curves change.
PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input, LeaderCache& cache);
