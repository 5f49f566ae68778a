// SafetyView: the content of the safety-factor window. It builds the form
// (d, Sut, Sy, T, Ma, Mm, Ta, Tm, the Surface and Reliability pop-ups,
// Calculate!, the design's target n, Smallest r and Smallest d), the
// seventeen result lines and the fatigue diagram with its context menu; it
// keeps the main window's model and last notch, the unit system, the chosen
// criterion and the last result, and turns a Calculate! into a result or an
// alert (EvaluateSafetyFactorForm), a Smallest button into a design or an
// alert (EvaluateSafetyDesign). The diagram is drawn again on
// every repaint from what it keeps, so a new result replaces the old one.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/SafetyChoices.h"
#include "model/SafetyDesignCommand.h"
#include "model/SafetyFactorCommand.h"
#include "model/SectionFactors.h"
#include "model/UnitConversion.h"
#include "platform/View.h"
#include "shell/ReportPart.h"
#include "shell/SectionMessages.h"
#include "shell/ShellForm.h"

class BMenuField;
struct FatigueDiagramInput;


class SafetyView : public BView {
public:
  SafetyView(BRect frame, const char* name);
  ~SafetyView() override;

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;

  // A result of the main window: its notch. The factors are computed at
  // once, without an alert, when every field passes every check; otherwise
  // the lines go back to their first texts.
  // model: the main window's, under which it calculated the notch.
  void SetMainResult(const NotchModel& model, const NotchSection& notch);
  // The main window changed its model or refused an entry: no notch any
  // more, every line back to its first text, an empty diagram.
  void ClearMainResult(Geometry geometry);
  void Calculate();
  // Smallest r: the checks' or the unreachable target's alert (then none,
  // and nothing changes), or the design for the main window.
  std::optional<DesignRequest> SmallestRadius();
  // Smallest d: the same alerts, or the designed d typed into the d field
  // and calculated.
  void SmallestDiameter();
  // The labels and the ranges follow; the results go back to their first
  // texts and the typed numbers are converted (SwitchedFieldText: switching
  // back before an edit gives the texts back as typed).
  void SetUnits(UnitSystem units);
  UnitSystem Units() const { return fUnits; }
  // The headline factor: its line bold, first in the copied line, the
  // diagram's load line to its curve.
  void SetCriterion(Criterion criterion);
  Criterion ChosenCriterion() const { return fCriterion; }
  // The pop-ups' choices; choosing one here is as if the user had, and
  // shows in the pop-up.
  Surface ChosenSurface() const;
  void ChooseSurface(Surface surface);
  Reliability ChosenReliability() const;
  void ChooseReliability(Reliability reliability);
  // The form's texts as typed, in form order (d, Sut, Sy, T, Ma, Mm, Ta, Tm,
  // then the design's target n): kFieldCount of them.
  static constexpr int kFieldCount = 9;
  std::string FieldText(int index) const { return fForm.FieldText(index); }
  void SetFieldText(int index, const std::string& text) { fForm.SetFieldText(index, text); }

  // Each does nothing when there is nothing to take.
  void CopyResult();
  void CopyChart();
  void SaveChart();
  // The report's part of this window: every input as typed or chosen, the
  // lines as shown, the chosen criterion, the source and the diagram; none
  // before a result.
  std::optional<ReportPart> Report() const;

private:
  // What the form holds now; its texts point into texts.
  SafetyFactorForm _Form(std::array<std::string, 8>& texts) const;
  SafetyFactorOutcome _Evaluate() const;
  // Sets the lines to outcome's values (a result) or to their first texts,
  // and repaints the diagram.
  void _ShowOutcome(const std::optional<SafetyFactorOutcome>& outcome);
  void _ShowCriterion();
  std::optional<FatigueDiagramInput> _DiagramInput() const;
  std::string _ChartDescription() const;
  void _DrawChart(BView* target) const;
  void _SetLabels();
  // The design's outcome for goal; an alert it has is shown here.
  std::optional<SafetyDesignOutcome> _Design(SafetyDesignGoal goal);

  ShellForm fForm;  // the eight fields and the seventeen lines, in form order
  BMenuField* fSurfaceField = nullptr;
  BMenuField* fReliabilityField = nullptr;

  UnitSystem fUnits = UnitSystem::kMillimetreMegapascal;
  Criterion fCriterion = kDefaultCriterion;
  std::array<SwitchedFieldText, 8> fSwitches;
  Geometry fGeometry = Geometry::kShoulderFillet;  // the main window's model's
  const NotchModel* fModel = nullptr;               // the model of fNotch
  std::optional<NotchSection> fNotch;               // its last result, if any
  std::optional<SafetyFactorOutcome> fResult;       // what the lines show, if any
  // The form and notch of fResult, for the copied line.
  std::array<std::string, 8> fResultTexts;
  SafetyFactorForm fResultForm{};
  NotchSection fResultNotch{};
};
