// The two ratios of an entered point, r/d and D/d, as the Calculate command
// converted them. What they mean for a fit is each model's business.
#pragma once

struct RatioPair {
  double radiusRatio;    // r/d
  double diameterRatio;  // D/d
};
