#include "drawing/LabelDrawing.h"

#include <algorithm>

#include "platform/Font.h"
#include "platform/View.h"

TextSize MeasuredText(const BFont& font, const std::string& text)
{
  font_height height;
  font.GetHeight(&height);
  return TextSize{font.StringWidth(text.c_str()), height.ascent, height.descent};
}

std::vector<std::optional<LabelSpot>> LayOutTextLabels(
    std::span<const std::vector<PixelPoint>> curves, std::span<const std::string> texts,
    const BFont& font, const PixelBox& plot, std::span<const PixelBox> keepOut)
{
  std::vector<LabelCurve> labelled;
  const size_t count = std::min(curves.size(), texts.size());
  labelled.reserve(count);
  for (size_t i = 0; i < count; i++)
    labelled.push_back(LabelCurve{curves[i], MeasuredText(font, texts[i])});
  return LayOutCurveLabels(labelled, plot, keepOut);
}

void DrawTextLabels(BView* view, std::span<const std::string> texts,
                    std::span<const std::optional<LabelSpot>> spots)
{
  const size_t count = std::min(texts.size(), spots.size());
  for (size_t i = 0; i < count; i++) {
    if (!spots[i])
      continue;
    view->MovePenTo(BPoint(spots[i]->pen.x, spots[i]->pen.y));
    view->DrawString(texts[i].c_str());
  }
}
