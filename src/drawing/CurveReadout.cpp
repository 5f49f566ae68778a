#include "drawing/CurveReadout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/ChartMapping.h"
#include "drawing/LabelLayout.h"
#include "model/NotchCurves.h"

namespace {

// The distance from p to the segment a-b.
float SegmentDistance(PixelPoint p, PixelPoint a, PixelPoint b)
{
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  double t = 0;
  if (length > 0)
    t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x;
  const double ey = a.y + t * dy - p.y;
  return static_cast<float>(std::sqrt(ex * ex + ey * ey));
}

bool Finite(PixelPoint p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The least distance from pointer to curve's segments that reach within
// reach of its column (the points are in order of x), or none.
std::optional<float> CurveDistance(const std::vector<PixelPoint>& curve, PixelPoint pointer,
                                   float reach)
{
  if (curve.empty())
    return std::nullopt;
  const float left = pointer.x - reach;
  const float right = pointer.x + reach;
  // The first point at or past the left edge; the segment before it may
  // still cross into the columns.
  auto first = std::lower_bound(curve.begin(), curve.end(), left,
                                [](const PixelPoint& point, float x) { return point.x < x; });
  if (first != curve.begin())
    --first;
  std::optional<float> best;
  if (curve.size() == 1) {
    if (Finite(curve.front()))
      best = SegmentDistance(pointer, curve.front(), curve.front());
    return best;
  }
  for (auto it = first; it + 1 != curve.end() && it->x <= right; ++it) {
    if (!Finite(*it) || !Finite(*(it + 1)))
      continue;
    const float distance = SegmentDistance(pointer, *it, *(it + 1));
    if (!best || distance < *best)
      best = distance;
  }
  return best;
}

std::string Fixed(double value, int decimals)
{
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                          std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

constexpr const char* kSeparator = " \u00b7 ";

// The column's r/d kept within [lowest, highest].
double ClampedRatio(float x, double lowest, double highest)
{
  return std::clamp(ColumnRadiusRatio(x), lowest, highest);
}

}  // namespace

std::optional<NearestCurve> NearestCurveAt(std::span<const std::vector<PixelPoint>* const> curves,
                                           PixelPoint pointer, float reach)
{
  std::optional<NearestCurve> nearest;
  for (size_t i = 0; i < curves.size(); i++) {
    const std::optional<float> distance = CurveDistance(*curves[i], pointer, reach);
    if (distance && *distance <= reach && (!nearest || *distance < nearest->distance))
      nearest = NearestCurve{i, *distance};
  }
  return nearest;
}

double ColumnRadiusRatio(float x)
{
  return CurveSampleRatio(static_cast<int>(std::lround(x - kChartOriginX)));
}

std::optional<PileReading> ReadPileAt(const ChartPile& pile, PixelPoint pointer)
{
  const std::vector<ChartPile::Curve>& curves = pile.Curves();
  std::vector<const std::vector<PixelPoint>*> polylines;
  polylines.reserve(curves.size());
  for (const ChartPile::Curve& curve : curves)
    polylines.push_back(&curve.points);
  const std::optional<NearestCurve> nearest = NearestCurveAt(polylines, pointer);
  if (!nearest)
    return std::nullopt;
  const ChartPile::Curve& curve = curves[nearest->index];
  // Drawn from the first plotted sample (0.001) or the fit's lowest r/d,
  // whichever is larger, to the last (0.28) or the fit's highest.
  const RatioInterval interval = curve.model->radiusInterval(curve.diameterRatio);
  const double lowest = std::max(interval.lowest, CurveSampleRatio(1));
  const double highest = std::min(interval.highest, CurveSampleRatio(kCurveSamples));
  double radiusRatio = ClampedRatio(pointer.x, lowest, highest);
  if (!curve.model->holds(curve.fit, radiusRatio))
    radiusRatio = std::abs(radiusRatio - lowest) < std::abs(radiusRatio - highest) ? lowest
                                                                                  : highest;
  return PileReading{nearest->index, curve.diameterRatio, radiusRatio,
                     curve.model->evaluate(curve.fit, radiusRatio)};
}

std::string PileReadingText(const PileReading& reading)
{
  return CurveLabelText(reading.diameterRatio) + kSeparator + "r/d " +
         Fixed(reading.radiusRatio, 3) + kSeparator + "Kt " + Fixed(reading.kt, 2);
}

std::vector<std::vector<PixelPoint>> NotchChartPolylines(const NotchChartPoint& point)
{
  std::vector<std::vector<PixelPoint>> curves(2);
  const KtAxis& axis = point.model->ktAxis;
  for (const NotchCurveSample& sample : NotchChartSamples(point)) {
    const float x = CrossPointX(sample.radiusRatio);
    curves[0].push_back(PixelPoint{x, CurveY(axis, sample.kt)});
    curves[1].push_back(PixelPoint{x, CurveY(axis, sample.kf)});
  }
  return curves;
}

std::optional<NotchReading> ReadNotchChartAt(const NotchChartPoint& point, PixelPoint pointer)
{
  const std::vector<NotchCurveSample> samples = NotchChartSamples(point);
  if (samples.empty())
    return std::nullopt;
  const std::vector<std::vector<PixelPoint>> curves = NotchChartPolylines(point);
  const std::vector<PixelPoint>* polylines[] = {&curves[0], &curves[1]};
  const std::optional<NearestCurve> nearest = NearestCurveAt(polylines, pointer);
  if (!nearest)
    return std::nullopt;
  const double radiusRatio =
      ClampedRatio(pointer.x, samples.front().radiusRatio, samples.back().radiusRatio);
  const NotchModel& model = *point.model;
  const PreparedFit fit = model.prepare(point.diameterRatio);
  const std::vector<NotchCurveSample> at = SampleNotchCurves(
      [&](double ratio) { return model.evaluate(fit, ratio); },
      RatioInterval{radiusRatio, radiusRatio}, point.diameter, point.neuberConstantRoot, 2);
  if (at.empty())
    return std::nullopt;
  return NotchReading{nearest->index, radiusRatio, at.front().kt, at.front().kf};
}

std::string NotchReadingText(const NotchReading& reading)
{
  return "r/d " + Fixed(reading.radiusRatio, 3) + kSeparator + "Kt " + Fixed(reading.kt, 2) +
         kSeparator + "Kf " + Fixed(reading.kf, 2);
}
