// NotchView: the content of the notch-factor window. It builds the form (d,
// Sut, Calculate!, target Kf, Smallest r), the result lines (Kt, r, sqrt(a), q, Kf and the line
// for a radius past the charts' data), the chart and its context menu; it
// keeps the main window's last result, the unit system and the last Kf
// result, and turns a Calculate! into a result or an alert
// (EvaluateNotchFactorTexts), and a Smallest r into the designed ratios for
// the main window or an alert (EvaluateKfDesignTexts); sending them is the
// window's. The chart is drawn again on every repaint from what it keeps,
// so a new result replaces the old curves.
#pragma once

#include <optional>
#include <string>

#include "drawing/NotchChart.h"
#include "model/NotchFactorCommand.h"
#include "model/UnitConversion.h"
#include "platform/View.h"
#include "shell/ReportPart.h"
#include "shell/SectionMessages.h"
#include "shell/ShellForm.h"

struct NotchModel;


class NotchView : public BView {
public:
  NotchView(BRect frame, const char* name);
  ~NotchView() override;

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;

  // A result of the main window under model: Kt is shown, and Kf computed
  // at once, without an alert, when both fields pass every check; otherwise
  // the other lines go back to their blanks. designTarget: the target Kf of
  // the design that produced it, shown (dashed line, copied line) with the
  // Kf; none for a plain result, which ends a design's showing.
  void SetMainResult(const NotchModel& model, const KtResult& result,
                     std::optional<double> designTarget = std::nullopt);
  // The main window chose model: no Kt any more, every line blank and an
  // empty chart frame on model's axis.
  void ClearMainResult(const NotchModel& model);
  void Calculate();
  // Smallest r: the checks' or the unreachable target's alert (then none,
  // and nothing changes), or the design for the main window.
  std::optional<DesignRequest> SmallestRadius();
  // The labels, the formulas and the ranges follow; the results go back to
  // their blanks (Kt stays: it is the main window's) and the typed numbers
  // are converted (SwitchedFieldText: switching back before an edit gives
  // the texts back as typed).
  void SetUnits(UnitSystem units);
  UnitSystem Units() const { return fUnits; }

  // Each does nothing when there is nothing to take.
  void CopyResult();
  void CopyChart();
  void SaveChart();
  // The report's part of this window: d and Sut as typed, the lines as
  // shown, the notes that apply, the source and the chart; none before a Kf.
  std::optional<ReportPart> Report() const;

private:
  // The fields' texts through the checks, under the main window's result.
  NotchFactorOutcome _Evaluate() const;
  // Sets the lines to outcome (a result) or to the blanks with Kt as the
  // main window's, and repaints the chart.
  void _ShowOutcome(const std::optional<NotchFactorOutcome>& outcome,
                    std::optional<double> designTarget = std::nullopt);
  void _DescribeChart();
  std::string _ChartDescription() const;
  // "; smallest r for Kf <= 1.60" while a design is shown, else empty.
  std::string _DesignSuffix() const;
  void _DrawChart(BView* target) const;
  // What the chart shows curves for; none before a Kf.
  std::optional<NotchChartPoint> _ChartPoint() const;

  ShellForm fForm;  // fields d, Sut; lines Kt, r, sqrt(a), q, Kf, beyond, below the charts

  UnitSystem fUnits = UnitSystem::kMillimetreMegapascal;
  SwitchedFieldText fDiameterSwitch{NotchQuantity::kLength};
  SwitchedFieldText fStrengthSwitch{NotchQuantity::kStrength};
  const NotchModel* fModel;                  // the main window's model
  std::optional<KtResult> fMainResult;       // its last result, if any
  std::optional<NotchFactorOutcome> fResult;  // what the lines show, if a Kf
  std::optional<double> fDesignTarget;        // the target of the design fResult is, if any
};
