#include "drawing/CurveLabels.h"

#include <algorithm>
#include <cmath>

#include "drawing/ChartMapping.h"
#include "drawing/CurvePoints.h"
#include "drawing/CurveLabelPlacement.h"
#include "platform/Font.h"
#include "platform/String.h"
#include "platform/View.h"

namespace {

// The highest point (the least y) of the curve from column firstColumn to
// its end; the curve joins its points with straight lines, so its points
// and the one just before firstColumn bound it.
float CurveTopFrom(const CurvePoints& curve, float firstColumn)
{
  float top = curve.points[static_cast<size_t>(curve.count - 1)].y;
  for (int i = curve.count - 1; i >= 0; i--) {
    const BPoint& point = curve.points[static_cast<size_t>(i)];
    top = std::min(top, point.y);
    if (point.x < firstColumn)
      break;
  }
  return top;
}

}  // namespace

BRect CurveLabelBounds()
{
  return BRect(kChartOriginX + 1, kChartTopEdge, kChartRightEdge, kChartOriginY - 1);
}

void DrawCurveLabel(BView* area, const LoadModel& model, const RatioPair& ratioPair,
                    const PreparedFit& fit, std::vector<BRect>& placed)
{
  const CurvePoints curve = ComputeCurvePoints(model, fit);
  if (curve.count == 0)
    return;
  const float endColumn = curve.points[static_cast<size_t>(curve.count - 1)].x;

  BString text;
  text << static_cast<float>(ratioPair.diameterRatio);
  BFont font;
  area->GetFont(&font);
  font_height height;
  font.GetHeight(&height);
  const LabelSize size{std::ceil(font.StringWidth(text.String())), std::ceil(height.ascent),
                       std::ceil(height.descent)};

  // Placed once against the curve under the label's first guess; a label
  // moved up stays clear of its curve, one moved down may cross it, which
  // reads better than a label that covers its neighbour's.
  const BRect guess = PreferredLabelFrame(endColumn, CurveY(model.ktAxis, 0), size);
  const float curveTop = CurveTopFrom(curve, guess.left);
  if (!std::isfinite(curveTop))
    return;
  const std::optional<BRect> frame =
      PlaceLabel(PreferredLabelFrame(endColumn, curveTop, size), placed, CurveLabelBounds());
  if (!frame)
    return;

  area->SetHighColor(kChartBlack);
  area->MovePenTo(BPoint(frame->left, LabelBaseline(*frame, size)));
  area->DrawString(text.String());
  placed.push_back(*frame);
}
