#include "LoadComparisons.h"

#include "ComparisonTable.h"
#include "ReportFormat.h"
#include "model/BendingModel.h"
#include "model/TorsionModel.h"

#include <array>
#include <cmath>

namespace {

// Young, Budynas: Roark's Formulas for Stress and Strain, 7th ed., Table 17.1,
// case "square shoulder with fillet in circular shaft", bending. Same form as
// Pilkey's, with h = t:
// Kt = C1 + C2 (2h/D) + C3 (2h/D)^2 + C4 (2h/D)^3, Ci = a + b sqrt(h/r) + c h/r,
// the first set for 0.25 <= h/r <= 2, the second for 2 < h/r <= 20.
// Both sets as printed by eng-calculations.com, "Square shoulder with fillet
// in circular shaft for elastic stress, bending" (its pages on Roark's Table
// 17.1). The first set is checked value by value against a second copy:
// calcs.org.uk, PROC059 "Circular shaft, square shoulder, bending & tension
// SCFs" (www.calcs.org.uk/calcs/proc/p059.htm), which cites the same case of
// Roark's 5th edition (Table 37, case 17b) and prints all twelve values of
// the first set in its worked example. For the second set no second copy was
// found; it rests on eng-calculations.com alone.
constexpr PilkeyPolynomial kRoarkBending = {
    {0.25, 20.0},
    2,
    {{
        {2.0,
         {{{0.927, 1.149, -0.086},
           {0.015, -3.281, 0.837},
           {0.847, 1.716, -0.506},
           {-0.790, 0.417, -0.246}}}},
        {20.0,
         {{{1.225, 0.831, -0.010},
           {-3.790, 0.958, -0.257},
           {7.374, -4.834, 0.862},
           {-3.809, 3.046, -0.595}}}},
    }},
};

// Power-law fits Kts = A (r/d)^b of Peterson's chart of a stepped round bar
// in torsion, one per D/d. Taken from two public shaft-design scripts that
// agree on all eight values: WinstonHChou/MAE190_Projects,
// MAE190_Shaft_Design_Project/calculateStressConcentration.m, and
// pierre-chamoun/MECH393_Team1, tools/bending_equations.py (Kt_torsion_step).
// The table is usually attributed to Norton's Machine Design (the A and b per
// D/d beside the chart), but neither script names its book and no citable
// page printing it with that attribution was found, so the attribution is
// unconfirmed.
struct PowerLawRow {
  double diameterRatio;
  double factor;    // A
  double exponent;  // b
};

constexpr std::array kTorsionPowerLaws = {
    PowerLawRow{1.09, 0.90337, -0.12692},
    PowerLawRow{1.2, 0.83425, -0.21649},
    PowerLawRow{1.33, 0.84897, -0.23161},
    PowerLawRow{2.0, 0.86331, -0.23865},
};

constexpr std::array kBendingDiameterRatios = {1.01, 1.02, 1.05, 1.1, 1.2, 1.5, 2.0, 3.0};
constexpr std::array kBendingRadiusRatios = {0.02, 0.05, 0.1, 0.2, 0.3};
constexpr std::array kTorsionRadiusRatios = {0.02, 0.05, 0.1, 0.15, 0.2, 0.3};

}  // namespace

std::optional<double> RoarkBendingKt(double diameterRatio, double radiusRatio)
{
  const PreparedFit fit = PreparePilkey(diameterRatio);
  if (!PilkeyHolds(kRoarkBending, fit, radiusRatio))
    return std::nullopt;
  return EvaluatePilkey(kRoarkBending, fit, radiusRatio);
}

std::optional<double> PowerLawTorsionKt(double diameterRatio, double radiusRatio)
{
  for (const PowerLawRow& row : kTorsionPowerLaws) {
    if (row.diameterRatio == diameterRatio)
      return row.factor * std::pow(radiusRatio, row.exponent);
  }
  return std::nullopt;
}

std::vector<LoadComparisonRow> BuildBendingRows()
{
  std::vector<LoadComparisonRow> rows;
  for (double diameterRatio : kBendingDiameterRatios) {
    for (double radiusRatio : kBendingRadiusRatios) {
      rows.push_back({diameterRatio, radiusRatio,
                      ModelKt(BendingModel(), diameterRatio, radiusRatio),
                      RoarkBendingKt(diameterRatio, radiusRatio)});
    }
  }
  return rows;
}

std::vector<LoadComparisonRow> BuildTorsionRows()
{
  std::vector<LoadComparisonRow> rows;
  for (const PowerLawRow& law : kTorsionPowerLaws) {
    for (double radiusRatio : kTorsionRadiusRatios) {
      rows.push_back({law.diameterRatio, radiusRatio,
                      ModelKt(TorsionModel(), law.diameterRatio, radiusRatio),
                      PowerLawTorsionKt(law.diameterRatio, radiusRatio)});
    }
  }
  return rows;
}

std::string FormatBendingReport(const std::vector<LoadComparisonRow>& rows)
{
  std::string text = "## Bending: Pilkey's polynomial against Roark's Table 17.1\n\n";
  text +=
      "Kt of the Tarvex bending model (Pilkey's polynomial for Peterson's Chart\n"
      "3.10, valid for 0.1 <= t/r <= 20) beside Roark's Table 17.1 (valid for\n"
      "0.25 <= h/r <= 20), and the relative difference (Tarvex - Roark) / Roark.\n"
      "A blank cell lies outside that fit's range.\n\n";
  return text + FormatComparisonTable(rows, "t/r", "Roark");
}

std::string FormatTorsionReport(const std::vector<LoadComparisonRow>& rows)
{
  std::string text = "## Torsion: Pilkey's polynomial against the power-law fits\n\n";
  text +=
      "Kts of the Tarvex torsion model (Pilkey's polynomial for Peterson's Chart\n"
      "3.12, valid for 0.25 <= t/r <= 4 and 1.09 <= D/d <= 2) beside the power-law\n"
      "fit A (r/d)^b of the same chart for the four D/d it is tabulated at, and\n"
      "the relative difference (Tarvex - power law) / power law. A blank cell\n"
      "lies outside Pilkey's range; the power law is given for every r/d.\n\n";
  return text + FormatComparisonTable(rows, "t/r", "A (r/d)^b");
}
