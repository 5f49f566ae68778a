#include "NotchComparisons.h"

#include "ReportFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// 1 kpsi = 1000 lbf/in^2 = 4448.2216152605 N / 645.16 mm^2; 1 in = 25.4 mm.
constexpr double kMegapascalPerKpsi = 4448.2216152605 / 645.16;
const double kRootMillimetresPerRootInch = std::sqrt(25.4);

// Steps of Sut in the scan, MPa: fine enough that the largest difference is
// found to well within the report's four decimals.
constexpr double kStrengthStep = 0.01;

}  // namespace

UnitAgreement MeasureUnitAgreement(NotchLoad load)
{
  const NeuberConstantFit& si = NeuberConstantFitFor(load, UnitSystem::kMillimetreMegapascal);
  const NeuberConstantFit& us = NeuberConstantFitFor(load, UnitSystem::kInchKpsi);
  UnitAgreement agreement{load, std::max(si.range.lowest, us.range.lowest * kMegapascalPerKpsi),
                          std::min(si.range.highest, us.range.highest * kMegapascalPerKpsi), 0.0,
                          0.0};
  const int steps = static_cast<int>(
      std::floor((agreement.highestStrength - agreement.lowestStrength) / kStrengthStep));
  for (int i = 0; i <= steps + 1; i++) {
    const double s =
        i > steps ? agreement.highestStrength : agreement.lowestStrength + i * kStrengthStep;
    const double difference =
        std::fabs(NeuberConstantRoot(si, s) -
                  NeuberConstantRoot(us, s / kMegapascalPerKpsi) * kRootMillimetresPerRootInch);
    if (difference > agreement.largestDifference) {
      agreement.largestDifference = difference;
      agreement.atStrength = s;
    }
  }
  return agreement;
}

// R. E. Peterson's notch sensitivity, as Pilkey and Pilkey give it in
// Peterson's Stress Concentration Factors, 3rd ed., Wiley 2008, chapter 1:
// q = 1 / (1 + a/r) with a = 0.001 (300/Su)^1.8 in, Su in ksi. In mm and MPa
// that is a = 0.0254 (2070/Su)^1.8 mm (300 ksi = 2068 MPa, rounded as the
// metric form is usually printed); a second copy in a public fatigue script
// prints the same metric form.
double PetersonNotchSensitivity(double strength, double radius)
{
  const double a = 0.0254 * std::pow(2070.0 / strength, 1.8);
  return 1.0 / (1.0 + a / radius);
}

std::vector<PetersonRow> BuildPetersonRows()
{
  const NeuberConstantFit& fit =
      NeuberConstantFitFor(NotchLoad::kBendingOrAxial, UnitSystem::kMillimetreMegapascal);
  std::vector<PetersonRow> rows;
  for (double strength : {400.0, 690.0, 1000.0, 1400.0}) {
    for (double radius : {0.5, 1.0, 3.0}) {
      rows.push_back({strength, radius, NotchSensitivity(NeuberConstantRoot(fit, strength), radius),
                      PetersonNotchSensitivity(strength, radius)});
    }
  }
  return rows;
}

std::string FormatNotchReport(const UnitAgreement& bending, const UnitAgreement& torsion,
                              const std::vector<PetersonRow>& rows)
{
  std::string text = "## Kf: the two unit systems and Peterson's form\n\n";
  text +=
      "Neuber's constant sqrt(a) of the SI fit against the US fit converted to\n"
      "sqrt(mm) (1 kpsi = 6.894757 MPa, sqrt(in) = sqrt(25.4) sqrt(mm)), every\n"
      "0.01 MPa over the Sut that both ranges cover:\n\n";
  for (const UnitAgreement* agreement : {&bending, &torsion}) {
    text += std::string("- ") +
            (agreement->load == NotchLoad::kTorsion ? "Torsion" : "Bending or axial force") + ", " +
            Fixed(agreement->lowestStrength, 1) + " to " + Fixed(agreement->highestStrength, 1) +
            " MPa: largest difference " + Fixed(agreement->largestDifference, 4) +
            " sqrt(mm), at " + Fixed(agreement->atStrength, 1) + " MPa.\n";
  }
  text +=
      "\nq under bending after Shigley (Neuber's form) beside Peterson's form\n"
      "q = 1 / (1 + a/r), a = 0.0254 (2070/Sut)^1.8 mm, and the difference\n"
      "Peterson - Neuber:\n\n"
      "| Sut (MPa) | r (mm) | q Neuber | q Peterson | difference |\n"
      "|----------:|-------:|---------:|-----------:|-----------:|\n";
  for (const PetersonRow& row : rows) {
    text += "| " + ShortestText(row.strength) + " | " + ShortestText(row.radius) + " | " +
            Fixed(row.neuberQ, 3) + " | " + Fixed(row.petersonQ, 3) + " | " +
            Fixed(row.petersonQ - row.neuberQ, 3) + " |\n";
  }
  return text;
}
