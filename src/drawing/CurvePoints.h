// The points of the Kt curve for a notch model's fit: the chart's samples,
// one per column from r/d 0.001 to 0.28, that fall where the fit holds, plus
// an exact sample at each end of the fit's r/d interval that lies within the
// plotted 0.001 to 0.28, so that an entered point at an end lies on the
// curve. Pure computation; KtCurvePlot draws them.
#pragma once

#include <array>

#include "model/NotchModel.h"
#include "platform/Point.h"

struct CurvePoints {
  // The samples and at most two end samples, in order of x.
  std::array<BPoint, 282> points;
  int count;
};

// Under axial force, whose fit holds everywhere, these are the 280 samples
// exactly: (31, y1) to (310, y280). An end sample takes the place of a
// sample that falls in the same column.
CurvePoints ComputeCurvePoints(const NotchModel& model, const PreparedFit& fit);
