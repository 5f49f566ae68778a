// The ways a result leaves Tarvex: its one-line text on the clipboard, the
// chart as an image on the clipboard, and the chart saved as PNG or SVG
// through the save panel, with a warning alert when that fails. When these
// are offered (the menu, the shortcut) is the view's business.
#pragma once

#include "model/CalculateCommand.h"

class BView;
class ChartPile;

// outcome: the result the label shows, under its model, whose load and
// source the text names.
void CopyResultText(const CalculateOutcome& outcome);

// chartArea: the chart area, as it shows now.
void CopyChartImage(const BView* chartArea);

// Asks for a file name and writes chartArea's pixels (PNG) or pile drawn
// again as vector shapes (SVG).
void SaveChartAs(BView* chartArea, const ChartPile& pile);
