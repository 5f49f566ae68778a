// Labels for the curves that LayOutCurveLabels leaves without one: curves
// lying on top of each other are found and share one label, and a curve
// with no place beside it gets its label in the nearest free place of the
// plot with a thin leader line to a dot on it. Pure geometry in the chart's
// pixels; measuring the texts and drawing are the caller's (LabelDrawing).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/LabelLayout.h"
#include "drawing/PixelGeometry.h"

// A pile of up to this many distinct curves gets a label on every one.
constexpr size_t kEveryCurveLabelled = 8;
// Rows between a curve and its neighbours at a leader's dot, where the
// curve has such a place.
constexpr float kLeaderDotApart = 3;
// Where those places have no free place near, a dot still keeps this many
// rows from every other curve, so that it is never on one.
constexpr float kLeaderDotOffCurve = 1;
// A curve within a row of another all along has its dot where it is
// furthest from them, at least this far (curves nearer everywhere share a
// label).
constexpr float kLeaderDotLeast = 0.25f;
// Rows and columns kept free between a leader's label and any curve.
constexpr float kLeaderLabelClearance = 2;
// The least gap, in pixels, between a leader label and any other label,
// so that two labels never read as one text of two lines or two words.
constexpr float kLeaderLabelGap = 5;
// The least gap between a leader label and its dot, in pixels, so that the
// leader reads as a line and not as a mark of the text.
constexpr float kShortestLeader = 6;
// The longest leader looked for, in pixels.
constexpr float kLongestLeader = 120;

// For each curve the first curve of the pile that it lies on top of over
// its whole length (within one row at every column both cover, the same
// first and last column within one), or itself. A curve is compared only
// with those whose rows overlap its own.
std::vector<size_t> CoincidingCurves(std::span<const std::vector<PixelPoint>> curves);

// "D/d 1.50, 1.52": the first ratio as CurveLabelText writes it, the other
// values after it, each distinct text once.
std::string SharedLabelText(std::span<const double> diameterRatios);

struct Leader {
  PixelPoint from;  // on the label's box, grown by one
  PixelPoint dot;   // on its own curve; the leader's last point
};

struct LeaderLabel {
  LabelSpot spot;
  Leader leader;
};

struct LeaderLayoutInput {
  std::span<const LabelCurve> curves;  // every distinct curve
  std::span<const bool> wanted;        // which of them need a leader label
  PixelBox plot;
  std::span<const PixelBox> keepOut;        // what labels keep clear of
  std::span<const PixelBox> leaderKeepOut;  // what leaders keep clear of too (markers, notes)
  std::span<const PixelBox> placed;         // the labels placed beside their curves
  // The size of a tally note ("+3 unlabelled"), placed in the plot's lower
  // left corner (or the next free place) when some curve stays unlabelled.
  std::optional<TextSize> tally;
};

struct LeaderLayout {
  std::vector<std::optional<LeaderLabel>> labels;  // one for each curve
  std::optional<PixelBox> tally;
};

// Each wanted curve in turn, in the pile's order, takes the nearest free
// place for its label to a dot on it, the dot where the curve stands at
// least kLeaderDotApart rows from its neighbours if it does anywhere. A
// label keeps kLeaderLabelClearance from every curve and clear of keepOut,
// placed and every other label and leader; its leader crosses no label, no
// other leader and nothing in leaderKeepOut, and crosses another curve only
// where no place within kLongestLeader allows otherwise. No other leader's
// dot is nearer to a label than its own.
// A leader label never reads as another curve's: its box is nearer its own
// curve than any other, or stands a label's height off every other curve
// (where it reads as a note with a line, not as a label beside a curve);
// and it keeps kLeaderLabelGap from every other label, so that two labels
// never read as one text of two lines or two words. In a pile of more than
// kEveryCurveLabelled curves the tally's place is taken first.
LeaderLayout LayOutLeaderLabels(const LeaderLayoutInput& input);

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
  std::span<const PixelBox> keepOut;
  std::span<const PixelBox> leaderKeepOut;
  std::string tallyText;  // the tally as it would read with every curve unlabelled
};

// Today's labels beside their curves first (LayOutCurveLabels on the whole
// pile, unchanged), then a shared label beside each set of coinciding
// curves, then leader labels for the rest.
PileLabels LayOutPileLabels(const PileLabelInput& input);
// The same, from the labels beside their curves as LayOutCurveLabels laid
// them out for input's curves (one entry for each).
PileLabels CompletePileLabels(std::span<const std::optional<LabelSpot>> beside,
                              const PileLabelInput& input);
