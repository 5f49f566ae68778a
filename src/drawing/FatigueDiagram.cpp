#include "drawing/FatigueDiagram.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawing/ChartMapping.h"
#include "drawing/FatigueDiagramFrame.h"
#include "drawing/FatigueDiagramLines.h"
#include "drawing/FatigueDiagramMapping.h"
#include "drawing/FatigueDiagramStyle.h"
#include "drawing/LabelDrawing.h"
#include "model/SafetyChoices.h"
#include "platform/Font.h"
#include "platform/Locale.h"
#include "platform/View.h"

namespace {

BPoint ViewPoint(const PixelPoint& point)
{
  return BPoint(point.x, point.y);
}

void StrokeSegment(BView* area, const PixelSegment& segment)
{
  area->StrokeLine(ViewPoint(segment.from), ViewPoint(segment.to), B_SOLID_HIGH);
}

void StrokePolyline(BView* area, const std::vector<PixelPoint>& points)
{
  area->MovePenTo(ViewPoint(points.front()));
  for (size_t i = 1; i < points.size(); i++)
    area->StrokeLine(ViewPoint(points[i]), B_SOLID_HIGH);
}

}  // namespace

FatigueDiagramInput FatigueDiagramInputOf(const SafetyFactorValues& values,
                                          const SafetyInputs& inputs, Criterion criterion)
{
  return FatigueDiagramInput{
      DiagramStrengths{values.enduranceLimit, inputs.ultimateStrength, inputs.yieldStrength},
      StressPoint{values.stresses.mean, values.stresses.alternating},
      values.factors,
      criterion,
      inputs.units,
  };
}

void DrawBlankFatigueDiagram(BView* area, UnitSystem units)
{
  area->SetPenSize(kDiagramPenSize);
  DrawFatigueDiagramFrame(area, nullptr, units);
}

void DrawFatigueDiagram(BView* area, const FatigueDiagramInput& input)
{
  const DiagramAxes axes = FatigueDiagramAxes(input.strengths, input.point.alternating);
  area->SetPenSize(kDiagramPenSize);
  DrawFatigueDiagramFrame(area, &axes, input.units);

  // Cross lines first, so that the curves lie on top where they meet.
  std::vector<PixelBox> keepOut;
  AddDiagramAxisKeepOut(keepOut);
  area->SetHighColor(kCrossLineGreen);
  const CrossLinePixels cross = OperatingCrossLines(input.point, axes);
  for (const PixelSegment& line : {cross.down, cross.across}) {
    StrokeSegment(area, line);
    AddLineKeepOut(line, keepOut);
  }

  // The chosen curve last, so that its width lies over the others.
  std::vector<std::vector<PixelPoint>> curves;
  for (const Criterion criterion : kCriteria)
    curves.push_back(CriterionCurvePixels(criterion, input.strengths, axes));
  for (const Criterion criterion : kCriteria) {
    if (criterion == input.criterion)
      continue;
    area->SetHighColor(CriterionColor(criterion));
    StrokePolyline(area, curves[static_cast<size_t>(criterion)]);
  }
  area->SetHighColor(CriterionColor(input.criterion));
  area->SetPenSize(kChosenCurvePenSize);
  StrokePolyline(area, curves[static_cast<size_t>(input.criterion)]);
  area->SetPenSize(kDiagramPenSize);

  PixelSegment loadLine;
  if (LoadLinePixels(input.point, FactorOf(input.factors, input.criterion), axes, &loadLine)) {
    StrokeSegment(area, loadLine);
    AddLineKeepOut(loadLine, keepOut);
  }

  // Each curve's name where it is clearly the nearest curve, by the same
  // rule as the Kt charts' labels; none where no such place exists.
  std::vector<std::string> names;
  for (const Criterion criterion : kCriteria)
    names.emplace_back(be_locale->GetString(CriterionName(criterion)));
  BFont font;
  area->GetFont(&font);
  const std::vector<std::optional<LabelSpot>> spots =
      LayOutTextLabels(curves, names, font, DiagramLabelPlotBox(), keepOut);
  for (size_t i = 0; i < spots.size(); i++) {
    area->SetHighColor(CriterionColor(kCriteria[i]));
    DrawTextLabels(area, std::span(names).subspan(i, 1), std::span(spots).subspan(i, 1));
  }
}
