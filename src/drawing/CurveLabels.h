// The D/d label of each plotted Kt curve ("1.20"), drawn into the chart area
// after the curve, in the area's font and the curve's colour. The caller keeps the
// frames of the labels placed since the last repaint, so that a new label
// keeps clear of them; it clears them when the curves are cleared.
#pragma once

#include <vector>

#include "model/RatioPair.h"
#include "model/LoadModel.h"
#include "platform/Rect.h"

class BView;

// The chart's pixels a label may use: above the r/d axis, right of the Kt axis.
BRect CurveLabelBounds();

// Draws into chartArea the label of the curve that PlotKtCurve drew for
// model's fit at ratioPair's D/d near its right end (the last column under
// axial force; where the fit ends under the other loads), and adds its frame
// to placed; draws nothing when no clear place is left.
void DrawCurveLabel(BView* chartArea, const LoadModel& model, const RatioPair& ratioPair,
                    const PreparedFit& fit, std::vector<BRect>& placed);
