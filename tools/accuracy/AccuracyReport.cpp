#include "AccuracyReport.h"

#include "PublishedFits.h"
#include "ReportFormat.h"
#include "model/ForceFit.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

namespace {

constexpr std::array kDiameterRatios = {1.01, 1.02, 1.05, 1.1, 1.2, 1.5, 2.0, 3.0};
constexpr std::array kRadiusRatios = {0.02, 0.05, 0.1, 0.2, 0.3};

std::string Cell(std::optional<double> value, const std::function<std::string(double)>& format)
{
  return value ? format(*value) : std::string();
}

struct LargestDifference {
  std::optional<double> percent;
  double diameterRatio = 0.0;
  double radiusRatio = 0.0;
  int comparedPoints = 0;
};

LargestDifference FindLargest(
    const std::vector<AccuracyRow>& rows,
    const std::function<std::optional<double>(const AccuracyRow&)>& difference)
{
  LargestDifference largest;
  for (const AccuracyRow& row : rows) {
    const std::optional<double> percent = difference(row);
    if (!percent)
      continue;
    ++largest.comparedPoints;
    if (!largest.percent || std::fabs(*percent) > std::fabs(*largest.percent)) {
      largest.percent = percent;
      largest.diameterRatio = row.diameterRatio;
      largest.radiusRatio = row.radiusRatio;
    }
  }
  return largest;
}

std::string LargestLine(const std::string& what, const LargestDifference& largest,
                        std::size_t gridPoints)
{
  if (!largest.percent)
    return "- " + what + ": no grid point in range.\n";
  return "- " + what + ": " + Percent(*largest.percent) +
         " at D/d = " + ShortestText(largest.diameterRatio) +
         ", r/d = " + ShortestText(largest.radiusRatio) + " (" +
         std::to_string(largest.comparedPoints) + " of " + std::to_string(gridPoints) +
         " grid points compared).\n";
}

}  // namespace

std::vector<AccuracyRow> BuildAccuracyRows()
{
  std::vector<AccuracyRow> rows;
  for (double diameterRatio : kDiameterRatios) {
    const KtCoefficients coefficients = ComputeKtCoefficients(diameterRatio);
    for (double radiusRatio : kRadiusRatios) {
      rows.push_back({diameterRatio, radiusRatio, EvaluateKt(coefficients, radiusRatio),
                      PilkeyPetersonKt(diameterRatio, radiusRatio),
                      RoarkKt(diameterRatio, radiusRatio)});
    }
  }
  return rows;
}

std::string FormatAccuracyReport(const std::vector<AccuracyRow>& rows)
{
  const auto kt = [](double value) { return Fixed(value, 3); };
  const auto pilkeyDifference = [](const AccuracyRow& row) {
    return RelativeDifference(row.programKt, row.pilkeyKt);
  };
  const auto roarkDifference = [](const AccuracyRow& row) {
    return RelativeDifference(row.programKt, row.roarkKt);
  };
  const auto betweenPublished = [](const AccuracyRow& row) -> std::optional<double> {
    if (!row.pilkeyKt)
      return std::nullopt;
    return RelativeDifference(*row.pilkeyKt, row.roarkKt);
  };

  std::string text;
  text += "## Kt on a grid of D/d and r/d\n\n";
  text +=
      "Kt of the Tarvex fit beside Pilkey's polynomial for Peterson's Chart 3.4\n"
      "and Roark's Table 17.1, each followed by the relative difference\n"
      "(Tarvex - published) / published. A blank cell lies outside the range of\n"
      "that published fit.\n\n";
  text += "| D/d | r/d | Tarvex | Pilkey | vs Pilkey | Roark | vs Roark |\n";
  text += "|----:|----:|-------:|-------:|----------:|------:|---------:|\n";
  for (const AccuracyRow& row : rows) {
    text += "| " + ShortestText(row.diameterRatio) + " | " + ShortestText(row.radiusRatio) + " | " +
            kt(row.programKt) + " | " + Cell(row.pilkeyKt, kt) + " | " +
            Cell(pilkeyDifference(row), Percent) + " | " + Cell(row.roarkKt, kt) + " | " +
            Cell(roarkDifference(row), Percent) + " |\n";
  }

  const PublishedFitRange pilkeyRange = PilkeyPetersonRange();
  const PublishedFitRange roarkRange = RoarkRange();
  text += "\nRanges of the published fits, with t = h = (D - d) / 2:\n\n";
  text +=
      "- Pilkey's polynomial for Peterson's Chart 3.4: " + ShortestText(pilkeyRange.lowestStepRatio) +
      " <= t/r <= " + ShortestText(pilkeyRange.highestStepRatio) + ".\n";
  text += "- Roark's Table 17.1: " + ShortestText(roarkRange.lowestStepRatio) +
          " <= h/r <= " + ShortestText(roarkRange.highestStepRatio) + ".\n";

  text += "\nLargest differences:\n\n";
  text += LargestLine("Tarvex against Pilkey's polynomial", FindLargest(rows, pilkeyDifference),
                      rows.size());
  text += LargestLine("Tarvex against Roark's Table 17.1", FindLargest(rows, roarkDifference),
                      rows.size());
  text += LargestLine("Pilkey's polynomial against Roark's Table 17.1",
                      FindLargest(rows, betweenPublished), rows.size());
  return text;
}
