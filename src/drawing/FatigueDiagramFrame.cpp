#include "drawing/FatigueDiagramFrame.h"

#include <charconv>
#include <cmath>

#include "drawing/Arrowhead.h"
#include "drawing/ChartMapping.h"
#include "drawing/FatigueDiagramMapping.h"
#include "model/TextKey.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/View.h"

namespace {

constexpr float kTickHalfLength = 2;
// Tick labels: right-aligned 4 px left of the σ'a axis with their baseline
// 4 rows below the tick (digits then stand about centred on it), and
// centred under the σ'm axis's ticks, 14 rows below it.
constexpr float kAlternatingLabelGap = 4;
constexpr float kAlternatingLabelDrop = 4;
constexpr float kMeanLabelBaseline = kDiagramOriginY + 14;
// The σ'a title right of its arrowhead on row 11, the σ'm title on row 232
// ending under the σ'm axis's tip, 32 rows below it.
constexpr BPoint kAlternatingTitlePen(54, 11);
constexpr float kMeanTitleBaseline = kDiagramOriginY + 32;
constexpr float kLabelPlotTop = 18;
constexpr float kLabelPlotRight = kFatigueDiagramRight - 2;

void DrawText(BView* area, const std::string& text, BPoint pen)
{
  area->MovePenTo(pen);
  area->DrawString(text.c_str());
}

float Width(BView* area, const std::string& text)
{
  BFont font;
  area->GetFont(&font);
  return font.StringWidth(text.c_str());
}

}  // namespace

const char* MeanAxisTitle(UnitSystem units)
{
  return units == UnitSystem::kInchKpsi ? TextKey("\u03c3'm (kpsi)") : TextKey("\u03c3'm (MPa)");
}

const char* AlternatingAxisTitle(UnitSystem units)
{
  return units == UnitSystem::kInchKpsi ? TextKey("\u03c3'a (kpsi)") : TextKey("\u03c3'a (MPa)");
}

std::string DiagramTickText(int stepIndex, double step)
{
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), stepIndex * step,
                                          std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

PixelBox DiagramLabelPlotBox()
{
  return PixelBox{kDiagramOriginX + 1, kLabelPlotTop, kLabelPlotRight, kDiagramOriginY - 1};
}

void AddDiagramAxisKeepOut(std::vector<PixelBox>& keepOut)
{
  keepOut.push_back(PixelBox{kDiagramOriginX - kTickHalfLength, kDiagramArrowTipY,
                             kDiagramOriginX + kTickHalfLength,
                             kDiagramOriginY + kTickHalfLength});
  keepOut.push_back(PixelBox{kDiagramOriginX - kTickHalfLength, kDiagramOriginY - kTickHalfLength,
                             kDiagramArrowTipX, kDiagramOriginY + kTickHalfLength});
}

void DrawFatigueDiagramFrame(BView* area, const DiagramAxes* axes, UnitSystem units)
{
  area->SetHighColor(kChartBlack);
  const BPoint origin(kDiagramOriginX, kDiagramOriginY);
  area->StrokeLine(BPoint(kDiagramOriginX, kDiagramArrowTipY), origin, B_SOLID_HIGH);
  FillArrowhead(area, BPoint(kDiagramOriginX, kDiagramArrowTipY), 0, 1);
  area->StrokeLine(origin, BPoint(kDiagramArrowTipX, kDiagramOriginY), B_SOLID_HIGH);
  FillArrowhead(area, BPoint(kDiagramArrowTipX, kDiagramOriginY), -1, 0);

  // A tick at 0 on each axis and at every step up to the axis's highest
  // value, which lies 12 px short of its arrowhead's tip.
  if (axes != nullptr) {
    for (int k = 0; k * axes->meanTickStep <= axes->meanHighest * (1 + 1e-12); k++) {
      const float x = DiagramX(*axes, k * axes->meanTickStep);
      area->StrokeLine(BPoint(x, kDiagramOriginY - kTickHalfLength),
                       BPoint(x, kDiagramOriginY + kTickHalfLength), B_SOLID_HIGH);
      const std::string text = DiagramTickText(k, axes->meanTickStep);
      DrawText(area, text, BPoint(x - std::round(Width(area, text) / 2), kMeanLabelBaseline));
    }
    for (int k = 0; k * axes->alternatingTickStep <= axes->alternatingHighest * (1 + 1e-12);
         k++) {
      const float y = DiagramY(*axes, k * axes->alternatingTickStep);
      area->StrokeLine(BPoint(kDiagramOriginX - kTickHalfLength, y),
                       BPoint(kDiagramOriginX + kTickHalfLength, y), B_SOLID_HIGH);
      const std::string text = DiagramTickText(k, axes->alternatingTickStep);
      DrawText(area, text,
               BPoint(kDiagramOriginX - kAlternatingLabelGap - std::ceil(Width(area, text)),
                      y + kAlternatingLabelDrop));
    }
  }

  DrawText(area, be_locale->GetString(AlternatingAxisTitle(units)), kAlternatingTitlePen);
  const std::string meanTitle = be_locale->GetString(MeanAxisTitle(units));
  DrawText(area, meanTitle,
           BPoint(kDiagramArrowTipX - std::ceil(Width(area, meanTitle)), kMeanTitleBaseline));
}
