#include "drawing/KtCurvePlot.h"

#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "model/ForceModel.h"
#include "platform/View.h"

#include <cstddef>

void PlotKtCurveInto(BView* area, const NotchModel& model, const RatioPair& ratioPair,
                     const PreparedFit& fit, double kt)
{
  // Cross lines first, so that the curve's black lies on top where they meet.
  DrawCrossLinesInto(area, model.ktAxis, ratioPair.radiusRatio, kt);
  DrawKtCurveInto(area, model, fit);
}

void DrawCrossLinesInto(BView* area, const KtAxis& axis, double radiusRatio, double kt)
{
  // Points far outside the area (r/d 0.30 lies at x = 330, an infinite Kt at
  // y = -inf) are handed over as they are; the kit clips them.
  area->SetHighColor(kCrossLineGreen);
  const BPoint cross(CrossPointX(radiusRatio), CrossPointY(axis, kt));
  area->StrokeLine(cross, BPoint(cross.x, kChartOriginY), B_SOLID_HIGH);
  area->StrokeLine(cross, BPoint(kChartOriginX, cross.y), B_SOLID_HIGH);
}

void DrawKtCurveInto(BView* area, const NotchModel& model, const PreparedFit& fit)
{
  // One polyline; under axial force from column 31 to column 310.
  area->SetHighColor(kChartBlack);
  const CurvePoints curve = ComputeCurvePoints(model, fit);
  if (curve.count == 0)
    return;
  area->MovePenTo(curve.points[0]);
  for (int i = 1; i < curve.count; i++)
    area->StrokeLine(curve.points[static_cast<size_t>(i)], B_SOLID_HIGH);
}

void PlotKtCurve(BView* mainView, const RatioPair& ratioPair, const KtCoefficients& coefficients,
                 double kt)
{
  const PreparedFit fit{ratioPair.diameterRatio, {coefficients.a, coefficients.b, coefficients.c}};
  PlotKtCurveInto(mainView->FindView(kChartAreaName), ForceModel(), ratioPair, fit, kt);
}
