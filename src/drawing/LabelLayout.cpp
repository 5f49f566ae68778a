#include "drawing/LabelLayout.h"

#include <charconv>

#include "drawing/LabelTracks.h"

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

// The pile's tracks made at once: what LabelTracks keeps up to date one
// curve at a time.
std::vector<std::optional<LabelSpot>> LayOutCurveLabels(std::span<const LabelCurve> curves,
                                                        const PixelBox& plot,
                                                        std::span<const PixelBox> keepOut)
{
  LabelTracks tracks(plot);
  for (const LabelCurve& curve : curves)
    tracks.Add(curve.points, curve.label);
  return tracks.LayOut(keepOut);
}
