// The chart's own state: which model's chart it is, and the Kt curves piled
// up in it since its last repaint, each with its D/d label. It plots a new
// curve with its label on top of the others into the chart area, draws the
// whole chart again into another view (for a vector copy), and says what the
// chart shows for screen readers. Clearing the pixels is the repaint's.
#pragma once

#include <string>
#include <vector>

#include "model/CalculateCommand.h"
#include "platform/Rect.h"

class BView;

class ChartPile {
public:
  explicit ChartPile(const LoadModel& model) : fModel(&model) {}

  // The chart of another model: the pile is cleared.
  void SetModel(const LoadModel& model);
  const LoadModel& Model() const { return *fModel; }

  // outcome: a result under Model().
  void Plot(BView* chartArea, const CalculateOutcome& outcome);
  void Clear();
  bool IsEmpty() const { return fCurves.empty(); }

  // The frame on the model's Kt axis and every curve with its label, in the
  // order plotted, into chartArea.
  void DrawAll(BView* chartArea) const;

  // E.g. "Kt curves for axial force, D/d 1.05, 1.20 and 2.00; last entered
  // point r/d 0.10, Kt 1.69", or with no curve "Kt chart for axial force, no
  // curve yet", looked up. Curves of different loads never pile up: a change
  // of load clears the pile.
  std::string Describe() const;

private:
  struct Curve {
    const LoadModel* model;
    RatioPair ratios;
    PreparedFit fit;
    double kt;
  };
  static void _PlotCurve(BView* chartArea, const Curve& curve, std::vector<BRect>& labels,
                         const std::vector<Curve>& earlier);

  const LoadModel* fModel;
  std::vector<Curve> fCurves;
  std::vector<BRect> fLabels;
};
