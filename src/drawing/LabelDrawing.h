// Labels beside the curves of any chart: the texts measured in a font, laid
// out by LayOutCurveLabels against the curves and what they must keep clear
// of, and drawn where they were placed; and a pile's labels with their
// leaders, each drawn as one named group. A chart hands over its curves as
// polylines in its own pixels and one text per curve ("D/d 1.50", "Kt").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/LabelLayout.h"
#include "drawing/LabelLeaders.h"
#include "platform/GraphicsDefs.h"
#include "drawing/PixelGeometry.h"

class BFont;
class BView;

// The size of text in font, as the layouts take it.
TextSize MeasuredText(const BFont& font, const std::string& text);

// One entry for each curve: where texts[i], measured in font, goes beside
// curves[i], or nothing. curves and texts are of the same length; plot and
// keepOut as LayOutCurveLabels takes them.
std::vector<std::optional<LabelSpot>> LayOutTextLabels(
    std::span<const std::vector<PixelPoint>> curves, std::span<const std::string> texts,
    const BFont& font, const PixelBox& plot, std::span<const PixelBox> keepOut);

// Draws each placed text into view, in its font and high colour, at its
// spot's pen; nothing for a curve without one.
void DrawTextLabels(BView* view, std::span<const std::string> texts,
                    std::span<const std::optional<LabelSpot>> spots);

// A leader's line and dot: grey, so that a leader reads as no curve of the
// chart where it crosses one.
constexpr rgb_color kLeaderGrey = {72, 72, 72, 255};

// Each label of labels as one group named by its text (a vector copy holds
// <g data-label="D/d 1.50">): its text in textColor, then its leader from
// the dot on its curve, the leader last (from the label's edge to the dot). Then tallyText
// where labels.tally places it, when some curve has no label.
void DrawPileLabels(BView* view, const PileLabels& labels, rgb_color textColor,
                    const std::string& tallyText);
