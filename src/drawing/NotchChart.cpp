#include "drawing/NotchChart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/ChartFrame.h"
#include "drawing/ChartMapping.h"
#include "drawing/CurveLabelPlacement.h"
#include "drawing/CurveLabels.h"
#include "model/KtModel.h"
#include "platform/Font.h"
#include "platform/View.h"

namespace {

// The curve's name is a symbol, written as it stands in any language.
constexpr const char* kKtLabel = "Kt";
constexpr const char* kKfLabel = "Kf";

BPoint PointOf(const KtAxis& axis, double radiusRatio, double factor)
{
  return BPoint(CrossPointX(radiusRatio), CurveY(axis, factor));
}

void StrokeCurve(BView* area, const std::vector<BPoint>& points, rgb_color color)
{
  if (points.size() < 2)
    return;
  area->SetHighColor(color);
  area->MovePenTo(points.front());
  for (size_t i = 1; i < points.size(); i++)
    area->StrokeLine(points[i], B_SOLID_HIGH);
}

LabelSize MeasureLabel(const BView* area, const char* text)
{
  BFont font;
  area->GetFont(&font);
  font_height height;
  font.GetHeight(&height);
  return LabelSize{std::ceil(font.StringWidth(text)), std::ceil(height.ascent),
                   std::ceil(height.descent)};
}

// The least and the greatest y of the curve over the columns from
// firstColumn to its end; its points and the one before firstColumn bound
// the straight lines between them.
struct RowSpan {
  float top;
  float bottom;
};

RowSpan CurveRowsFrom(const std::vector<BPoint>& points, float firstColumn)
{
  RowSpan span{points.back().y, points.back().y};
  for (size_t i = points.size(); i-- > 0;) {
    span.top = std::min(span.top, points[i].y);
    span.bottom = std::max(span.bottom, points[i].y);
    if (points[i].x < firstColumn)
      break;
  }
  return span;
}

// Kt's label goes above its curve's end; Kf's below its own, so that each
// lies nearer its own curve than the other's, which runs above Kf's.
std::optional<BRect> LabelFrame(const std::vector<BPoint>& points, const LabelSize& size,
                                bool above, const std::vector<BRect>& placed)
{
  const float endColumn = points.back().x;
  const BRect guess = PreferredLabelFrame(endColumn, points.back().y, size);
  const RowSpan rows = CurveRowsFrom(points, guess.left);
  if (!std::isfinite(rows.top) || !std::isfinite(rows.bottom))
    return std::nullopt;
  BRect preferred = PreferredLabelFrame(endColumn, rows.top, size);
  if (!above) {
    const float top = std::ceil(rows.bottom + kLabelCurveGap);
    preferred.OffsetTo(BPoint(preferred.left, top));
  }
  return PlaceLabel(preferred, placed, CurveLabelBounds());
}

void DrawLabel(BView* area, const char* text, const std::vector<BPoint>& points, bool above,
               rgb_color color, std::vector<BRect>& placed)
{
  if (points.size() < 2)
    return;
  const LabelSize size = MeasureLabel(area, text);
  const std::optional<BRect> frame = LabelFrame(points, size, above, placed);
  if (!frame)
    return;
  area->SetHighColor(color);
  area->MovePenTo(BPoint(frame->left, LabelBaseline(*frame, size)));
  area->DrawString(text);
  placed.push_back(*frame);
}

}  // namespace

std::vector<NotchCurveSample> NotchChartSamples(const NotchChartPoint& point)
{
  const LoadModel& model = *point.model;
  const RatioInterval fitInterval = model.radiusInterval(point.diameterRatio);
  const RatioInterval interval{std::max(fitInterval.lowest, CurveSampleRatio(1)),
                               std::min(fitInterval.highest, CurveSampleRatio(kCurveSamples))};
  if (!(interval.lowest < interval.highest))
    return {};
  const PreparedFit fit = model.prepare(point.diameterRatio);
  const int columns = static_cast<int>(
      std::ceil((interval.highest - interval.lowest) / CurveSampleRatio(1)));
  return SampleNotchCurves([&](double radiusRatio) { return model.evaluate(fit, radiusRatio); },
                           interval, point.diameter, point.neuberConstantRoot,
                           std::max(2, columns + 1));
}

void DrawNotchChartFrame(BView* area, const KtAxis& axis)
{
  DrawChartFrameInto(area, axis);
}

void DrawNotchChart(BView* area, const NotchChartPoint& point)
{
  const KtAxis& axis = point.model->ktAxis;
  DrawChartFrameInto(area, axis);

  // Cross lines first, so that the curves lie on top where they meet: one
  // down from the Kt point through the Kf point to the r/d axis, and one
  // from each point across to the Kt axis.
  area->SetHighColor(kCrossLineGreen);
  const BPoint ktPoint(CrossPointX(point.radiusRatio), CrossPointY(axis, point.kt));
  const BPoint kfPoint(ktPoint.x, CrossPointY(axis, point.kf));
  area->StrokeLine(ktPoint, BPoint(ktPoint.x, kChartOriginY), B_SOLID_HIGH);
  area->StrokeLine(ktPoint, BPoint(kChartOriginX, ktPoint.y), B_SOLID_HIGH);
  area->StrokeLine(kfPoint, BPoint(kChartOriginX, kfPoint.y), B_SOLID_HIGH);

  std::vector<BPoint> kt;
  std::vector<BPoint> kf;
  for (const NotchCurveSample& sample : NotchChartSamples(point)) {
    kt.push_back(PointOf(axis, sample.radiusRatio, sample.kt));
    kf.push_back(PointOf(axis, sample.radiusRatio, sample.kf));
  }
  StrokeCurve(area, kt, kChartBlack);
  StrokeCurve(area, kf, kNotchFactorBlue);

  std::vector<BRect> placed;
  DrawLabel(area, kKtLabel, kt, true, kChartBlack, placed);
  DrawLabel(area, kKfLabel, kf, false, kNotchFactorBlue, placed);
}
