// The fatigue diagram's test section and the area it is drawn into: the
// reference shaft section of the safety-factor window (D 36, d 30, r 3 mm,
// Sut 690, Sy 580 MPa, machined, 99 %, Ma 150, Tm 120 N·m), whose Se,
// σ'a and σ'm were computed independently of the code, and a view of the
// diagram's size outside any window whose Draw paints the diagram.
#pragma once

#include <optional>

#include "drawing/FatigueDiagram.h"
#include "platform/View.h"

// Se, Sut, Sy, σ'm and σ'a in MPa, as the worked section gives them.
constexpr double kReferenceSe = 193.06;
constexpr double kReferenceSut = 690;
constexpr double kReferenceSy = 580;
constexpr double kReferenceMean = 51.51;
constexpr double kReferenceAlternating = 88.48;
// σ'max of the summed loads: with Mm and Ta 0 it is sqrt(σ'a² + σ'm²).
constexpr double kReferenceMaximum = 102.38;

// The section with the factors of its stresses and strengths, under
// criterion; in kpsi with every stress divided by 6.894757.
FatigueDiagramInput ReferenceDiagramInput(Criterion criterion = Criterion::kGoodman,
                                          UnitSystem units = UnitSystem::kMillimetreMegapascal);

// Any operating point on the reference strengths (σ'max as for the
// reference section: sqrt(σ'a² + σ'm²)).
FatigueDiagramInput DiagramInputAt(double mean, double alternating,
                                   Criterion criterion = Criterion::kGoodman);

// A view of the diagram's size (0, 0) to (506, 300) in the panel grey; Draw
// paints the diagram of the input set last, or the blank one.
class DiagramArea : public BView {
public:
  DiagramArea();
  void Draw(BRect updateRect) override;
  void Show(const FatigueDiagramInput& input);  // set the input and repaint
  void ShowBlank(UnitSystem units);

private:
  std::optional<FatigueDiagramInput> fInput;
  UnitSystem fUnits = UnitSystem::kMillimetreMegapascal;
};
