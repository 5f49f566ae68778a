// Compares the program's bending and torsion fits (Pilkey's polynomials for
// Peterson's Charts 3.10 and 3.12) with a second published source for the
// same case, on a grid of D/d and r/d, and writes each comparison as a
// Markdown section of docs/accuracy.md: bending against Roark's Table 17.1,
// torsion against the power-law fits A (r/d)^b of Peterson's torsion chart.
#pragma once

#include "ComparisonTable.h"

#include <optional>
#include <string>
#include <vector>

// Roark's Formulas for Stress and Strain (Young, Budynas, Sadegh), Table
// 17.1: square shoulder with fillet in a circular shaft, bending; empty
// outside 0.25 <= h/r <= 20.
std::optional<double> RoarkBendingKt(double diameterRatio, double radiusRatio);

// Kts = A (r/d)^b for the four D/d of the table (1.09, 1.2, 1.33, 2); empty
// for any other D/d: the table is not interpolated.
std::optional<double> PowerLawTorsionKt(double diameterRatio, double radiusRatio);

std::vector<LoadComparisonRow> BuildBendingRows();
std::vector<LoadComparisonRow> BuildTorsionRows();

std::string FormatBendingReport(const std::vector<LoadComparisonRow>& rows);
std::string FormatTorsionReport(const std::vector<LoadComparisonRow>& rows);
