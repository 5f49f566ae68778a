/*
 * Turns computed safety factors into the strings shown behind the form's labels. Labels and values
 * are parallel arrays matched by position alone, so an entry added or moved in one has to be added
 * or moved in the other. The blank form goes through the same formatter as a result, which keeps
 * its decimals and units equal to those of a real answer.
 */
#include "model/SafetyFactorLines.h"

#include "model/NotchFactorLines.h"
#include "model/TextKey.h"

#include <charconv>

namespace {

constexpr std::array<const char*, kSafetyLineCount> kLabels = {
    "Kt : ",
    "Kts : ",
    "Kf : ",
    "Kfs : ",
    "ka : ",
    "kb : ",
    "kc : ",
    "kd : ",
    "ke : ",
    "Se : ",
    "\u03c3'a : ",
    "\u03c3'm : ",
    TextKey("n Goodman : "),
    TextKey("n Gerber : "),
    TextKey("n ASME elliptic : "),
    TextKey("n Soderberg : "),
    TextKey("n yield : "),
};

// Zero-based: four notch factors, five Marin factors, Se and two stresses come first, 4 + 5 + 1 +
// 2 = 12.
constexpr int kFirstCriterionLine = 12;
constexpr int kMarinDecimals = 3;
constexpr const char* kNoFactor = "\u2013";

// Room for the largest double in fixed notation with its decimals.
std::string Fixed(double value, int decimals)
{
  // The largest double has 309 digits before the point; a sign, the point and three decimals make
  // 314.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
  // to_chars writes no terminating null, so the end pointer sets the length.
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace

const std::array<const char*, kSafetyLineCount>& SafetyLineLabels()
{
  return kLabels;
}

int CriterionLineIndex(Criterion criterion)
{
  // The enumerator's value is the offset, so the enum has to follow the order of the n labels:
  // value 2 gives 12 + 2 = 14, ASME elliptic.
  return kFirstCriterionLine + static_cast<int>(criterion);
}

std::string StressText(double stress, const SafetyUnits& units)
{
  return Fixed(stress, units.stressDecimals) + " " + units.strengthUnit;
}

std::string NotchFactorText(const NotchFactors& factors, double value)
{
  return factors.holds ? FactorText(value) : std::string(kNoFactor);
}

SafetyLineValues FormatSafetyLineValues(const SafetyFactorValues& values,
                                        const SafetyUnits& units)
{
  return SafetyLineValues{
      NotchFactorText(values.bending, values.bending.kt),
      NotchFactorText(values.torsion, values.torsion.kt),
      NotchFactorText(values.bending, values.bending.kf),
      NotchFactorText(values.torsion, values.torsion.kf),
      Fixed(values.marin.surface, kMarinDecimals),
      Fixed(values.marin.size, kMarinDecimals),
      Fixed(values.marin.load, kMarinDecimals),
      Fixed(values.marin.temperature, kMarinDecimals),
      Fixed(values.marin.reliability, kMarinDecimals),
      StressText(values.enduranceLimit, units),
      StressText(values.stresses.alternating, units),
      StressText(values.stresses.mean, units),
      FactorText(values.factors.goodman),
      FactorText(values.factors.gerber),
      FactorText(values.factors.asmeElliptic),
      FactorText(values.factors.soderberg),
      FactorText(values.factors.yield),
  };
}

SafetyLineValues BlankSafetyLineValues(const SafetyUnits& units)
{
  SafetyFactorValues zero{};
  // Value initialisation leaves holds false, which would show the dash instead of 0.00.
  zero.bending.holds = true;
  zero.torsion.holds = true;
  return FormatSafetyLineValues(zero, units);
}
