/*
 * Builds the copied line from two templates: the notch part is filled first and then goes into the
 * outer template as its last value. Words pass through the lookup and computed numbers through the
 * formatters of the result lines, while d, Sut and Sy come from the typed texts. Form and outcome
 * therefore have to belong to the same calculation.
 */
#include "model/SafetyFactorText.h"

#include "model/NotchFactorLines.h"
#include "model/RatioText.h"
#include "model/SafetyFactorLines.h"
#include "model/TextTemplate.h"

namespace {

// The white space the number rule allows around a number.
std::string_view Trimmed(std::string_view text)
{
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos)
    return std::string_view();
  // For " 30 " the first non-space is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters remain.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string WithUnit(std::string_view text, const char* unit)
{
  return std::string(Trimmed(text)) + " " + unit;
}

}  // namespace

std::string ComposeSafetyFactorText(const TextLookup& lookup, const SafetyFactorOutcome& outcome,
                                    const SafetyFactorForm& form, const NotchSection& notch,
                                    Criterion criterion)
{
  const SafetyUnits& units = SafetyUnitsOf(form.units);
  const SafetyFactorValues& values = outcome.values;

  std::string others;
  for (const Criterion other : kCriteria) {
    if (other == criterion)
      continue;
    // Tested before appending, so the separator stands only between entries, whichever criterion
    // was skipped.
    if (!others.empty())
      others += ", ";
    others += lookup(CriterionName(other)) + " " + FactorText(FactorOf(values.factors, other));
  }

  // The values stand in the order of %1 to %8; texts 0, 1 and 2 are d, Sut and Sy, as in the form.
  const std::string notchPart = FillPlaceholders(
      lookup(kSafetyNotchTemplate),
      {lookup(GeometryName(notch.geometry)), RoundTripText(notch.radiusRatio),
       RoundTripText(notch.diameterRatio), WithUnit(form.texts[0], units.lengthUnit),
       WithUnit(form.texts[1], units.strengthUnit), WithUnit(form.texts[2], units.strengthUnit),
       lookup(SurfaceShortName(form.surface)), lookup(ReliabilityLabel(form.reliability))});

  return FillPlaceholders(
      lookup(kSafetyFactorTextTemplate),
      {FactorText(FactorOf(values.factors, criterion)), lookup(CriterionLabel(criterion)), others,
       FactorText(values.factors.yield), NotchFactorText(values.bending, values.bending.kf),
       NotchFactorText(values.torsion, values.torsion.kf),
       StressText(values.enduranceLimit, units), notchPart});
}
