#include "drawing/FatigueDiagramLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Steps of the ellipse's angle: under one pixel of arc on the 274 x 180 px
// quarter at its largest (440 x 240 px).
constexpr int kEllipseSteps = 540;
constexpr float kKeepOutPiece = 4;

}  // namespace

std::vector<PixelPoint> CriterionCurvePixels(Criterion criterion,
                                             const DiagramStrengths& strengths,
                                             const DiagramAxes& axes)
{
  const double se = strengths.enduranceLimit;
  const double end = CurveEnd(criterion, strengths);
  std::vector<PixelPoint> points{DiagramPixel(axes, StressPoint{0, se})};
  switch (criterion) {
    case Criterion::kGoodman:
    case Criterion::kSoderberg:
      break;
    case Criterion::kGerber: {
      const double columns = std::ceil(DiagramX(axes, end) - kDiagramOriginX);
      for (int i = 1; i < columns; i++) {
        const double mean = end * i / columns;
        points.push_back(
            DiagramPixel(axes, StressPoint{mean, CurveStress(criterion, mean, strengths)}));
      }
      break;
    }
    case Criterion::kAsmeElliptic:
      // σ'm = Sy sin t, σ'a = Se cos t for t from 0 to π/2.
      for (int k = 1; k < kEllipseSteps; k++) {
        const double t = (std::numbers::pi / 2) * k / kEllipseSteps;
        points.push_back(DiagramPixel(axes, StressPoint{end * std::sin(t), se * std::cos(t)}));
      }
      break;
  }
  points.push_back(DiagramPixel(axes, StressPoint{end, 0}));
  return points;
}

bool LoadLinePixels(const StressPoint& point, double criterionFactor, const DiagramAxes& axes,
                    PixelSegment* line)
{
  if (!(std::isfinite(criterionFactor) && criterionFactor > 0))
    return false;
  const StressPoint end = LoadLineEnd(point, std::max(criterionFactor, 1.0));
  *line = PixelSegment{DiagramPixel(axes, StressPoint{0, 0}), DiagramPixel(axes, end)};
  return true;
}

CrossLinePixels OperatingCrossLines(const StressPoint& point, const DiagramAxes& axes)
{
  const PixelPoint at = DiagramPixel(axes, point);
  return CrossLinePixels{PixelSegment{at, PixelPoint{at.x, kDiagramOriginY}},
                         PixelSegment{at, PixelPoint{kDiagramOriginX, at.y}}};
}

void AddLineKeepOut(const PixelSegment& line, std::vector<PixelBox>& keepOut)
{
  const float dx = line.to.x - line.from.x;
  const float dy = line.to.y - line.from.y;
  if (!(std::isfinite(dx) && std::isfinite(dy)))
    return;
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) /
                                             kKeepOutPiece)));
  for (int i = 0; i < pieces; i++) {
    const float t0 = static_cast<float>(i) / static_cast<float>(pieces);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
    const float x0 = line.from.x + t0 * dx;
    const float y0 = line.from.y + t0 * dy;
    const float x1 = line.from.x + t1 * dx;
    const float y1 = line.from.y + t1 * dy;
    keepOut.push_back(PixelBox{std::floor(std::min(x0, x1)) - 1, std::floor(std::min(y0, y1)) - 1,
                               std::ceil(std::max(x0, x1)) + 1, std::ceil(std::max(y0, y1)) + 1});
  }
}
