// The mapping of the fatigue diagram: its area of 507 x 301 pixels, with the
// origin (σ'm 0, σ'a 0) at (46, 260), Sut at column 486 and the top of the
// σ'a axis (DiagramAxes) at row 20; each axis runs 12 px on to its
// arrowhead's tip. The plot of 440 x 240 px leaves room between the four
// curves for their names under the labels' rule. Pure functions only; drawing is left to the frame and the
// diagram.
#pragma once

#include "drawing/PixelGeometry.h"
#include "model/FatigueDiagramCurves.h"

// The area's bounds, (0, 0) to (506, 300): the window makes a view of this size.
constexpr float kFatigueDiagramRight = 506;
constexpr float kFatigueDiagramBottom = 300;

constexpr float kDiagramOriginX = 46;
constexpr float kDiagramOriginY = 260;
constexpr float kDiagramMeanEndX = 486;  // σ'm = Sut
constexpr float kDiagramTopY = 20;       // σ'a = the axis's highest
constexpr float kDiagramArrowTipX = 498;
constexpr float kDiagramArrowTipY = 8;

// (σ'm / Sut) * 440 + 46, formed in double and narrowed once: Sut 690,
// σ'm 345 gives 266.
constexpr float DiagramX(const DiagramAxes& axes, double meanStress)
{
  return static_cast<float>((meanStress / axes.meanHighest) *
                                (kDiagramMeanEndX - kDiagramOriginX) +
                            kDiagramOriginX);
}

// 260 - (σ'a / highest) * 240, likewise: σ'a at half the axis gives 140.
constexpr float DiagramY(const DiagramAxes& axes, double alternatingStress)
{
  return static_cast<float>(kDiagramOriginY - (alternatingStress / axes.alternatingHighest) *
                                                  (kDiagramOriginY - kDiagramTopY));
}

constexpr PixelPoint DiagramPixel(const DiagramAxes& axes, const StressPoint& point)
{
  return PixelPoint{DiagramX(axes, point.mean), DiagramY(axes, point.alternating)};
}
