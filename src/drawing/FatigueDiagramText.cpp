#include "drawing/FatigueDiagramText.h"

#include "model/NotchFactorLines.h"
#include "model/SafetyChoices.h"
#include "model/SafetyFactorLines.h"
#include "model/SafetyUnits.h"
#include "model/TextTemplate.h"

std::string DescribeFatigueDiagram(const TextLookup& lookup, const FatigueDiagramInput& input)
{
  const SafetyUnits& units = SafetyUnitsOf(input.units);
  const SafetyFactors& n = input.factors;
  return FillPlaceholders(lookup(kFatigueDiagramDescriptionTemplate),
                          {lookup(CriterionLabel(input.criterion)),
                           StressText(input.point.mean, units),
                           StressText(input.point.alternating, units), FactorText(n.goodman),
                           FactorText(n.gerber), FactorText(n.asmeElliptic),
                           FactorText(n.soderberg), FactorText(n.yield)});
}
