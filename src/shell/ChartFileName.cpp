#include "shell/ChartFileName.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string Lowered(std::string_view text)
{
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

// The extension is what follows the last '.' of the file's own name, unless
// that '.' opens the name (".png" alone is a hidden file without one).
ChartFileChoice ChooseChartFile(std::string_view path, int filterIndex)
{
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != std::string_view::npos && dot > nameStart;

  if (!hasExtension) {
    const bool svg = filterIndex == kSvgFilter;
    std::string withExtension(path);
    withExtension += svg ? ".svg" : ".png";
    return {svg ? ChartFormat::Svg : ChartFormat::Png, withExtension};
  }
  const std::string extension = Lowered(path.substr(dot + 1));
  if (extension == "png")
    return {ChartFormat::Png, std::string(path)};
  if (extension == "svg")
    return {ChartFormat::Svg, std::string(path)};
  return {ChartFormat::Unsupported, std::string(path)};
}

namespace {

// 1.2 -> "1_2", 2.0 -> "2", 1.05 -> "1_05"; with a decimal point whatever
// the process's locale (to_chars ignores it, snprintf would write "1,2").
std::string NameValue(double value)
{
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, std::round(value * 100.0) / 100.0,
                                     std::chars_format::fixed, 2);
  std::string digits(text, written.ec == std::errc() ? written.ptr : text);
  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
  if (!digits.empty() && digits.back() == '.')
    digits.pop_back();
  std::replace(digits.begin(), digits.end(), '.', '_');
  return digits;
}

}  // namespace

std::string ProposedChartName(std::string_view prefix, const NotchModel& model,
                              const std::vector<double>& diameterRatios)
{
  constexpr std::string_view kExtension = ".png";
  std::string name(prefix);
  name += '-';
  name += model.fileNameWords;
  std::vector<std::string> values;
  for (double ratio : diameterRatios) {
    const std::string value = NameValue(ratio);
    if (std::find(values.begin(), values.end(), value) == values.end())
      values.push_back(value);
  }
  std::string list;
  for (const std::string& value : values) {
    const size_t length = name.size() + std::string_view("-Dd").size() + list.size() + 1 +
                          value.size() + kExtension.size();
    if (length > kProposedNameLimit)
      break;
    list += '-';
    list += value;
  }
  if (!list.empty())
    name += "-Dd" + list;
  return name + std::string(kExtension);
}

std::string ProposedSectionChartName(std::string_view prefix, Geometry geometry,
                                     const std::optional<double>& diameterRatio)
{
  std::string name(prefix);
  name += geometry == Geometry::kUGroove ? "-groove" : "-shoulder";
  if (diameterRatio)
    name += "-Dd-" + NameValue(*diameterRatio);
  return name + ".png";
}
