#include "drawing/Arrowhead.h"

#include "platform/View.h"

std::array<PixelPoint, 3> ArrowheadPoints(PixelPoint tip, double backX, double backY)
{
  // The side vector is the back vector turned a quarter, then flipped so that
  // it points to larger x (or larger y when the line is horizontal); the first
  // base corner is the one against it. For the radius leader, back is
  // (cos t, -sin t) and side (sin t, cos t), already pointing to larger x.
  double sideX = -backY;
  double sideY = backX;
  if (sideX < 0 || (sideX == 0 && sideY < 0)) {
    sideX = -sideX;
    sideY = -sideY;
  }
  // Each coordinate is formed as tip + length * back -/+ halfWidth * side, in
  // double, and narrowed once.
  auto corner = [&](double sign) {
    return PixelPoint{static_cast<float>(tip.x + kArrowheadLength * backX
                                         + sign * (kArrowheadHalfWidth * sideX)),
                      static_cast<float>(tip.y + kArrowheadLength * backY
                                         + sign * (kArrowheadHalfWidth * sideY))};
  };
  return {tip, corner(-1), corner(1)};
}

std::array<BPoint, 3> ArrowheadCorners(BPoint tip, double backX, double backY)
{
  const std::array<PixelPoint, 3> points = ArrowheadPoints(PixelPoint{tip.x, tip.y}, backX, backY);
  return {BPoint(points[0].x, points[0].y), BPoint(points[1].x, points[1].y),
          BPoint(points[2].x, points[2].y)};
}

void FillArrowhead(BView* view, BPoint tip, double backX, double backY)
{
  const std::array<BPoint, 3> corners = ArrowheadCorners(tip, backX, backY);
  view->FillTriangle(corners[0], corners[1], corners[2], B_SOLID_HIGH);
}
