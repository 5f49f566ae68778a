#include "model/ResultText.h"

#include "model/RatioText.h"
#include "model/TextTemplate.h"

namespace {

constexpr std::string_view kLabelPrefix = "Kt : ";

}  // namespace

std::string ComposeResultText(const ResultTextWords& words, std::string_view label,
                              const RatioPair& ratios)
{
  if (label.substr(0, kLabelPrefix.size()) == kLabelPrefix)
    label.remove_prefix(kLabelPrefix.size());
  std::string text = FillPlaceholders(
      words.textTemplate,
      {std::string(label), RoundTripText(ratios.radiusRatio), RoundTripText(ratios.diameterRatio),
       std::string(words.load), std::string(words.source)});
  if (!words.note.empty())
    text.append("; ").append(words.note);
  return text;
}
