#include "model/FatigueAlerts.h"

#include "model/RatioText.h"
#include "model/TextKey.h"

namespace {

constexpr AlertTexts kBendingStrengthRangeAlert = {
    TextKey("Sut out of range"),
    TextKey("For steels under bending or axial force the fit holds\n"
            "for %1 <= Sut <= %2 %3"),
    TextKey("Ok"),
};

constexpr AlertTexts kTorsionStrengthRangeAlert = {
    TextKey("Sut out of range"),
    TextKey("For steels under torsion the fit holds\n"
            "for %1 <= Sut <= %2 %3"),
    TextKey("Ok"),
};

}  // namespace

const AlertTexts& StrengthRangeAlert(NotchLoad load)
{
  return load == NotchLoad::kTorsion ? kTorsionStrengthRangeAlert : kBendingStrengthRangeAlert;
}

std::vector<std::string> StrengthRangeValues(const StrengthRange& range, const char* unit)
{
  return {ShortestText(range.lowest), ShortestText(range.highest), unit};
}
