// Labels beside the curves of any chart: the texts measured in a font, laid
// out by LayOutCurveLabels against the curves and what they must keep clear
// of, and drawn where they were placed. A chart hands over its curves as
// polylines in its own pixels and one text per curve ("D/d 1.50", "Kt").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/LabelLayout.h"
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
