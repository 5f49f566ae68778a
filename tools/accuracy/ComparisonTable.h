// The table that each load's comparison in docs/accuracy.md is written as:
// one row per grid point with the program's Kt beside a published fit's and
// their relative difference, then where they differ most. The load reports
// choose the grid and the fits; this only looks the program's Kt up and
// writes the rows.
#pragma once

#include "model/NotchModel.h"

#include <optional>
#include <string>
#include <vector>

struct LoadComparisonRow {
  double diameterRatio;
  double radiusRatio;
  std::optional<double> programKt;    // empty outside the program's fit
  std::optional<double> publishedKt;  // empty outside the second source
};

// The model's Kt, or empty where its fit does not hold.
std::optional<double> ModelKt(const NotchModel& model, double diameterRatio, double radiusRatio);

// The rows as a Markdown table with the columns D/d, r/d, the depth ratio
// (named by ratioName, "t/r" or "h/r", (D/d - 1)/2 over r/d), Tarvex, the
// published fit (named by published) and the difference, then a line naming
// the largest difference and how many points both fits cover.
std::string FormatComparisonTable(const std::vector<LoadComparisonRow>& rows, const char* ratioName,
                                  const char* published);
