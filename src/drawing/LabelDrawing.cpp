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

void DrawPileLabels(BView* view, const PileLabels& labels, rgb_color textColor,
                    const std::string& tallyText)
{
  for (const PileLabel& label : labels.labels) {
    view->BeginGroup(label.text.c_str());
    view->SetHighColor(textColor);
    view->MovePenTo(BPoint(label.spot.pen.x, label.spot.pen.y));
    view->DrawString(label.text.c_str());
    if (label.leader) {
      const PixelPoint from = label.leader->from;
      const PixelPoint dot = label.leader->dot;
      view->SetHighColor(kLeaderGrey);
      // The dot, a cross one pixel to each side (three pixels across),
      // then the leader, which ends on it.
      view->StrokeLine(BPoint(dot.x - 1, dot.y), BPoint(dot.x + 1, dot.y));
      view->StrokeLine(BPoint(dot.x, dot.y - 1), BPoint(dot.x, dot.y + 1));
      view->StrokeLine(BPoint(from.x, from.y), BPoint(dot.x, dot.y));
    }
    view->EndGroup();
  }
  if (labels.unlabelled > 0 && labels.tally) {
    view->SetHighColor(textColor);
    view->MovePenTo(BPoint(labels.tallyPen.x, labels.tallyPen.y));
    view->DrawString(tallyText.c_str());
  }
}
