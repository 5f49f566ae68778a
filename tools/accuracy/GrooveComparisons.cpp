#include "GrooveComparisons.h"

#include "ReportFormat.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GroovePolynomial.h"
#include "model/GrooveTorsionModel.h"

#include <array>
#include <cmath>

namespace {

// W. C. Young, R. G. Budynas: Roark's Formulas for Stress and Strain, 7th
// ed., Table 17.1, U-notch in a circular shaft, elastic stress: the same form
// as Pilkey's, Kt = C1 + C2 (2h/D) + C3 (2h/D)^2 + C4 (2h/D)^3 with
// Ci = a + b sqrt(h/r) + c h/r, one set for 0.25 <= h/r <= 2 and one for
// 2 < h/r <= 50, Kt on the nominal stresses 4P/(πd²), 32M/(πd³), 16T/(πd³).
// All 72 values as printed by eng-calculations.com, "U-notch in a circular
// shaft for elastic stress, axial tension" (and ", bending", ", torsion"),
// its pages on Roark's Table 17.1. No second copy was found; two checks
// stand in for one: the force and bending sets share C1 in both ranges, as
// Roark's shoulder sets share theirs, and each load's two sets meet at
// h/r = 2 to within 0.06 % (FormatSetGapReport prints it), which a slipped
// digit or sign would not leave so.
constexpr PilkeyPolynomial kRoarkGrooveForce = {
    {0.25, 50.0},
    2,
    {{
        {2.0,
         {{{0.455, 3.354, -0.769},
           {3.129, -15.955, 7.404},
           {-6.909, 29.286, -16.104},
           {4.325, -16.685, 9.469}}}},
        {50.0,
         {{{0.935, 1.922, 0.004},
           {0.537, -3.708, 0.040},
           {-2.538, 3.438, -0.012},
           {2.066, -1.652, -0.031}}}},
    }},
};

constexpr PilkeyPolynomial kRoarkGrooveBending = {
    {0.25, 50.0},
    2,
    {{
        {2.0,
         {{{0.455, 3.354, -0.769},
           {0.891, -12.721, 4.593},
           {0.286, 15.481, -6.392},
           {-0.632, -6.115, 2.568}}}},
        {50.0,
         {{{0.935, 1.922, 0.004},
           {-0.552, -5.327, 0.086},
           {0.754, 6.281, -0.121},
           {-0.138, -2.876, 0.031}}}},
    }},
};

constexpr PilkeyPolynomial kRoarkGrooveTorsion = {
    {0.25, 50.0},
    2,
    {{
        {2.0,
         {{{1.245, 0.264, 0.491},
           {-3.030, 3.269, -3.633},
           {7.199, -11.286, 8.318},
           {-4.414, 7.753, -5.176}}}},
        {50.0,
         {{{1.651, 0.614, 0.040},
           {-4.794, -0.314, -0.217},
           {8.457, -0.962, 0.389},
           {-4.314, 0.662, -0.212}}}},
    }},
};

constexpr std::array kLoads = {GrooveLoad::kForce, GrooveLoad::kBending, GrooveLoad::kTorsion};
constexpr std::array kDiameterRatios = {1.01, 1.02, 1.05, 1.1, 1.2, 1.5, 2.0, 3.0};
constexpr std::array kRadiusRatios = {0.02, 0.05, 0.1, 0.2, 0.3};

const PilkeyPolynomial& RoarkTable(GrooveLoad load)
{
  switch (load) {
    case GrooveLoad::kForce:
      return kRoarkGrooveForce;
    case GrooveLoad::kBending:
      return kRoarkGrooveBending;
    case GrooveLoad::kTorsion:
      return kRoarkGrooveTorsion;
  }
  return kRoarkGrooveForce;
}

const PilkeyPolynomial& PilkeyTable(GrooveLoad load)
{
  switch (load) {
    case GrooveLoad::kForce:
      return kPilkeyGrooveForce;
    case GrooveLoad::kBending:
      return kPilkeyGrooveBending;
    case GrooveLoad::kTorsion:
      return kPilkeyGrooveTorsion;
  }
  return kPilkeyGrooveForce;
}

const NotchModel& ModelOf(GrooveLoad load)
{
  switch (load) {
    case GrooveLoad::kForce:
      return GrooveForceModel();
    case GrooveLoad::kBending:
      return GrooveBendingModel();
    case GrooveLoad::kTorsion:
      return GrooveTorsionModel();
  }
  return GrooveForceModel();
}

const char* NameOf(GrooveLoad load)
{
  switch (load) {
    case GrooveLoad::kForce:
      return "Axial force";
    case GrooveLoad::kBending:
      return "Bending";
    case GrooveLoad::kTorsion:
      return "Torsion";
  }
  return "?";
}

SetGap LargestGap(const PilkeyPolynomial& table)
{
  SetGap largest{0.0, 0.0};
  for (int step = 0; step <= 119; step++) {
    const double diameterRatio = 1.01 + 0.01 * step;
    const double radiusRatio = (diameterRatio - 1.0) / 4.0;
    const PreparedFit fit = PreparePilkey(diameterRatio);
    const double lower = EvaluateOneSet(table, 0, fit, radiusRatio);
    const double upper = EvaluateOneSet(table, 1, fit, radiusRatio);
    const double percent = (upper - lower) / lower * 100.0;
    if (std::fabs(percent) > std::fabs(largest.percent))
      largest = SetGap{percent, diameterRatio};
  }
  return largest;
}

// Two decimals: the steps are small, and Roark's are near zero.
std::string GapCells(const SetGap& gap)
{
  const std::string percent = Fixed(gap.percent, 2);
  return (gap.percent < 0.0 ? "" : "+") + percent + " % | " + Fixed(gap.diameterRatio, 2);
}

}  // namespace

std::optional<double> RoarkGrooveKt(GrooveLoad load, double diameterRatio, double radiusRatio)
{
  const PilkeyPolynomial& table = RoarkTable(load);
  const PreparedFit fit = PreparePilkey(diameterRatio);
  if (!PilkeyHolds(table, fit, radiusRatio))
    return std::nullopt;
  return EvaluatePilkey(table, fit, radiusRatio);
}

std::vector<LoadComparisonRow> BuildGrooveRows(GrooveLoad load)
{
  std::vector<LoadComparisonRow> rows;
  for (double diameterRatio : kDiameterRatios) {
    for (double radiusRatio : kRadiusRatios) {
      rows.push_back({diameterRatio, radiusRatio,
                      ModelKt(ModelOf(load), diameterRatio, radiusRatio),
                      RoarkGrooveKt(load, diameterRatio, radiusRatio)});
    }
  }
  return rows;
}

std::string FormatGrooveReport(GrooveLoad load, const std::vector<LoadComparisonRow>& rows)
{
  const PilkeyPolynomial& pilkey = PilkeyTable(load);
  std::string text = std::string("## Grooved shaft, ") + NameOf(load) +
                     ": Pilkey's polynomial against Roark's Table 17.1\n\n";
  text +=
      "Kt of the Tarvex grooved model (Pilkey's polynomial for a U-shaped groove,\n"
      "valid for " +
      ShortestText(pilkey.stepRatioRange.lowest) +
      " <= h/r <= " + ShortestText(pilkey.stepRatioRange.highest) +
      ") beside Roark's Table 17.1 (U-notch in a circular\n"
      "shaft, valid for 0.25 <= h/r <= 50), and the relative difference\n"
      "(Tarvex - Roark) / Roark. A blank cell lies outside that fit's range.\n\n";
  return text + FormatComparisonTable(rows, "h/r", "Roark");
}

SetGap PilkeySetGap(GrooveLoad load)
{
  return LargestGap(PilkeyTable(load));
}

SetGap RoarkSetGap(GrooveLoad load)
{
  return LargestGap(RoarkTable(load));
}

std::string FormatSetGapReport()
{
  std::string text = "## Grooved shaft: the two sets at h/r = 2\n\n";
  text +=
      "Each fit has one set of coefficients up to h/r = 2 and another above. The\n"
      "table gives the largest relative step (upper - lower) / lower between the\n"
      "two sets at h/r = 2, over D/d = 1.01 to 2.2 in steps of 0.01 with\n"
      "r/d = (D/d - 1)/4, which is every D/d where h/r = 2 lies within\n"
      "r/d <= 0.30, and the D/d where it occurs.\n\n";
  text += "| Load | Pilkey | at D/d | Roark | at D/d |\n";
  text += "|------|-------:|-------:|------:|-------:|\n";
  for (GrooveLoad load : kLoads) {
    text += std::string("| ") + NameOf(load) + " | " + GapCells(PilkeySetGap(load)) + " | " +
            GapCells(RoarkSetGap(load)) + " |\n";
  }
  return text;
}

std::string FormatGrooveReports()
{
  std::string text;
  for (GrooveLoad load : kLoads)
    text += FormatGrooveReport(load, BuildGrooveRows(load)) + "\n";
  return text + FormatSetGapReport();
}
