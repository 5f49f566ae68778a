#include "drawing/NotchChart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "drawing/ChartFrame.h"
#include "drawing/ChartMapping.h"
#include "drawing/LabelDrawing.h"
#include "drawing/LabelKeepOut.h"
#include "model/ForceFit.h"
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

// A cross line as the box of pixels its stroke may light.
PixelBox LineBox(BPoint from, BPoint to)
{
  return PixelBox{std::floor(std::min(from.x, to.x)) - 1, std::floor(std::min(from.y, to.y)) - 1,
                  std::ceil(std::max(from.x, to.x)) + 1, std::ceil(std::max(from.y, to.y)) + 1};
}

std::vector<PixelPoint> Pixels(const std::vector<BPoint>& points)
{
  std::vector<PixelPoint> pixels;
  pixels.reserve(points.size());
  for (BPoint point : points)
    pixels.push_back(PixelPoint{point.x, point.y});
  return pixels;
}

}  // namespace

std::vector<std::pair<BPoint, BPoint>> DashedLine(float left, float right, float y)
{
  std::vector<std::pair<BPoint, BPoint>> dashes;
  for (float x = left; x < right; x += kTargetDash + kTargetGap)
    dashes.emplace_back(BPoint(x, y), BPoint(std::min(x + kTargetDash - 1, right), y));
  return dashes;
}

std::vector<NotchCurveSample> NotchChartSamples(const NotchChartPoint& point)
{
  const NotchModel& model = *point.model;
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
  const BPoint crossLines[][2] = {{ktPoint, BPoint(ktPoint.x, kChartOriginY)},
                                  {ktPoint, BPoint(kChartOriginX, ktPoint.y)},
                                  {kfPoint, BPoint(kChartOriginX, kfPoint.y)}};
  std::vector<PixelBox> keepOut;
  AddAxisKeepOut(keepOut);
  for (const auto& line : crossLines) {
    area->StrokeLine(line[0], line[1], B_SOLID_HIGH);
    keepOut.push_back(LineBox(line[0], line[1]));
  }

  std::vector<BPoint> kt;
  std::vector<BPoint> kf;
  for (const NotchCurveSample& sample : NotchChartSamples(point)) {
    kt.push_back(PointOf(axis, sample.radiusRatio, sample.kt));
    kf.push_back(PointOf(axis, sample.radiusRatio, sample.kf));
  }

  // The target across the Kf curve's columns, in its blue, under the curves;
  // a target above the axis's top is not drawn.
  if (point.targetKf && kf.size() >= 2 && *point.targetKf <= axis.top) {
    const float y = CurveY(axis, *point.targetKf);
    area->SetHighColor(kNotchFactorBlue);
    for (const auto& [from, to] : DashedLine(kf.front().x, kf.back().x, y))
      area->StrokeLine(from, to, B_SOLID_HIGH);
    keepOut.push_back(LineBox(BPoint(kf.front().x, y), BPoint(kf.back().x, y)));
  }
  StrokeCurve(area, kt, kChartBlack);
  StrokeCurve(area, kf, kNotchFactorBlue);

  // Each curve's name where it is clearly the nearest curve, by the same
  // rule as the main chart's labels; none where no such place exists.
  if (kt.size() < 2)
    return;
  const std::vector<PixelPoint> curves[] = {Pixels(kt), Pixels(kf)};
  const std::string texts[] = {kKtLabel, kKfLabel};
  const rgb_color colors[] = {kChartBlack, kNotchFactorBlue};
  BFont font;
  area->GetFont(&font);
  const std::vector<std::optional<LabelSpot>> spots =
      LayOutTextLabels(curves, texts, font, LabelPlotBox(), keepOut);
  for (size_t i = 0; i < spots.size(); i++) {
    area->SetHighColor(colors[i]);
    DrawTextLabels(area, std::span(texts).subspan(i, 1), std::span(spots).subspan(i, 1));
  }
}
