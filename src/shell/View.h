// TarvexView: the window's content. Attached to the window it builds the
// input form and the context menu of the chart and the result (ShellForm,
// from the FormLayout table); Draw repaints the shaft sketch of the chosen
// load and the chart frame; Calculate turns the two entry texts into a
// result and a plotted curve under the chosen load model, or a warning. The curves shown are the chart's (ChartPile);
// copying and saving the result are handed to ResultExport.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/ChartPile.h"
#include "model/CalculateCommand.h"
#include "platform/View.h"
#include "shell/ReportPart.h"
#include "shell/ShellForm.h"

struct NotchModel;

class TarvexView : public BView {
public:
  TarvexView(BRect frame, const char* name);
  ~TarvexView() override;

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;
  // True when the texts gave a result (then Result() holds it), false when
  // an alert was shown. A refused entry takes the shown result with it: the
  // label goes back to "Kt : 0.00" and Copy result is disabled, while the
  // chart keeps its curves; then refused runs (to clear what other windows
  // took of the result), and only then the alert shows, so that nothing on
  // screen pairs the refused text with the last result.
  virtual bool Calculate(const std::function<void()>& refused);
  const std::optional<CalculateOutcome>& Result() const { return fResult; }
  // The two fields' texts, as if typed; nothing is calculated.
  void SetRatioTexts(const std::string& radiusRatio, const std::string& diameterRatio);

  // The window's choice of load: the label goes back to "Kt : 0.00", the
  // chart to its frame and the sketch to the new load; the fields keep
  // their texts and nothing is calculated. Copy result is disabled.
  void SetModel(const NotchModel& model);

  // The pile is cleared and the chart repainted to its frame alone.
  void ClearChart();
  const ChartPile& Pile() const { return fPile; }

  // Each does nothing when there is nothing to take: no result shown.
  void CopyResult();
  void CopyChart();
  void SaveChart();
  // The report of the result shown (ReportDocument) saved as PDF; fileName
  // is the calculation file's name, empty for none; parts are the other
  // windows' that show a result, in menu order.
  void SaveReport(const std::string& fileName, const std::vector<ReportPart>& parts);
  // The same report printed through the print dialog.
  void PrintReport(const std::string& fileName, const std::vector<ReportPart>& parts);

private:
  void _DescribeChart();
  // The label back to "Kt : 0.00", no result, nothing to copy.
  void _ClearResult();

  ShellForm fForm;  // fields r/d, D/d; line: the result label
  std::optional<CalculateOutcome> fResult;  // what the label shows, if any
  ChartPile fPile;                          // also which model is chosen
};
