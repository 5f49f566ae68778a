// Compares the grooved shaft's fits (Pilkey's U-groove polynomials) with
// Roark's Table 17.1 fit of the same case, a U-notch in a circular shaft,
// for each load on a grid of D/d and r/d, and measures how far each fit's
// two sets part at h/r = 2. Writes both as Markdown sections of
// docs/accuracy.md; the fits themselves are GroovePolynomial's and Roark's.
#pragma once

#include "ComparisonTable.h"

#include <optional>
#include <string>
#include <vector>

enum class GrooveLoad { kForce, kBending, kTorsion };

// Roark's Formulas for Stress and Strain (Young, Budynas), Table 17.1: U-notch
// in a circular shaft; empty outside 0.25 <= h/r <= 50.
std::optional<double> RoarkGrooveKt(GrooveLoad load, double diameterRatio, double radiusRatio);

std::vector<LoadComparisonRow> BuildGrooveRows(GrooveLoad load);
std::string FormatGrooveReport(GrooveLoad load, const std::vector<LoadComparisonRow>& rows);

// The largest (upper - lower)/lower at h/r = 2, in percent, over D/d 1.01 to
// 2.2 in steps of 0.01 (r/d = (D/d - 1)/4 <= 0.30), and the D/d it occurs at.
struct SetGap {
  double percent;
  double diameterRatio;
};

SetGap PilkeySetGap(GrooveLoad load);
SetGap RoarkSetGap(GrooveLoad load);

std::string FormatSetGapReport();

// The three load sections and the set change, as docs/accuracy.md holds them.
std::string FormatGrooveReports();
