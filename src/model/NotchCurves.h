// Kt and Kf against r/d for the notch-factor chart, as plain numbers: for a
// fixed d and sqrt(a), each r/d gives r = (r/d) d, q and Kf from the Kt that
// the caller's function returns. Mapping them to pixels and drawing are left
// to the chart.
#pragma once

#include <functional>
#include <vector>

#include "model/NotchModel.h"

struct NotchCurveSample {
  double radiusRatio;
  double kt;
  double kf;
};

// count samples spread evenly over the closed interval, both ends included
// (count >= 2). A sample at r/d <= 0 is left out: the shared r/d range is
// open at 0, where Kt has no value. ktOf is called once per sample kept.
std::vector<NotchCurveSample> SampleNotchCurves(const std::function<double(double)>& ktOf,
                                                const RatioInterval& interval, double diameter,
                                                double neuberConstantRoot, int count);
