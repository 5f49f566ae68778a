#include "FatigueDiagramFixture.h"

#include <cmath>

#include "TestForm.h"

namespace {

constexpr double kMegapascalsPerKpsi = 6.894757;

}  // namespace

FatigueDiagramInput DiagramInputAt(double mean, double alternating, Criterion criterion)
{
  const VonMisesStresses stresses{alternating, mean, std::hypot(alternating, mean)};
  return FatigueDiagramInput{
      DiagramStrengths{kReferenceSe, kReferenceSut, kReferenceSy},
      StressPoint{mean, alternating},
      ComputeSafetyFactors(stresses, kReferenceSe, kReferenceSut, kReferenceSy),
      criterion,
      UnitSystem::kMillimetreMegapascal,
  };
}

FatigueDiagramInput ReferenceDiagramInput(Criterion criterion, UnitSystem units)
{
  FatigueDiagramInput input = DiagramInputAt(kReferenceMean, kReferenceAlternating, criterion);
  input.factors.yield = kReferenceSy / kReferenceMaximum;
  if (units == UnitSystem::kInchKpsi) {
    input.units = units;
    for (double* stress : {&input.strengths.enduranceLimit, &input.strengths.ultimateStrength,
                           &input.strengths.yieldStrength, &input.point.mean,
                           &input.point.alternating})
      *stress /= kMegapascalsPerKpsi;
  }
  return input;
}

DiagramArea::DiagramArea()
    : BView(BRect(0, 0, 506, 300), "fatigueDiagram", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
{
  SetViewColor(kPanelColor);
  SetLowColor(kPanelColor);
}

void DiagramArea::Draw(BRect)
{
  if (fInput)
    DrawFatigueDiagram(this, *fInput);
  else
    DrawBlankFatigueDiagram(this, fUnits);
}

void DiagramArea::Show(const FatigueDiagramInput& input)
{
  fInput = input;
  Invalidate();
}

void DiagramArea::ShowBlank(UnitSystem units)
{
  fInput.reset();
  fUnits = units;
  Invalidate();
}
