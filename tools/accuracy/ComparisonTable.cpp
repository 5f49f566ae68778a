#include "ComparisonTable.h"

#include "ReportFormat.h"

#include <cmath>

namespace {

std::string Cell(std::optional<double> value)
{
  return value ? Fixed(*value, 3) : std::string();
}

std::optional<double> Difference(const LoadComparisonRow& row)
{
  if (!row.programKt)
    return std::nullopt;
  return RelativeDifference(*row.programKt, row.publishedKt);
}

}  // namespace

std::optional<double> ModelKt(const NotchModel& model, double diameterRatio, double radiusRatio)
{
  const PreparedFit fit = model.prepare(diameterRatio);
  if (!model.holds(fit, radiusRatio))
    return std::nullopt;
  return model.evaluate(fit, radiusRatio);
}

std::string FormatComparisonTable(const std::vector<LoadComparisonRow>& rows, const char* ratioName,
                                  const char* published)
{
  std::string text;
  text +=
      std::string("| D/d | r/d | ") + ratioName + " | Tarvex | " + published + " | difference |\n";
  text += "|----:|----:|----:|-------:|------:|-----------:|\n";
  int compared = 0;
  std::optional<double> largest;
  const LoadComparisonRow* at = nullptr;
  for (const LoadComparisonRow& row : rows) {
    const double depthRatio = (row.diameterRatio - 1.0) / 2.0 / row.radiusRatio;
    const std::optional<double> difference = Difference(row);
    text += "| " + ShortestText(row.diameterRatio) + " | " + ShortestText(row.radiusRatio) + " | " +
            Fixed(depthRatio, 3) + " | " + Cell(row.programKt) + " | " + Cell(row.publishedKt) +
            " | " + (difference ? Percent(*difference) : std::string()) + " |\n";
    if (!difference)
      continue;
    compared++;
    if (!largest || std::fabs(*difference) > std::fabs(*largest)) {
      largest = difference;
      at = &row;
    }
  }
  text += "\n";
  if (!largest)
    return text + "No grid point lies in both ranges.\n";
  text += "Largest difference: " + Percent(*largest) + " at D/d = " + ShortestText(at->diameterRatio) +
          ", r/d = " + ShortestText(at->radiusRatio) + " (" + std::to_string(compared) + " of " +
          std::to_string(rows.size()) + " grid points in both ranges).\n";
  return text;
}
