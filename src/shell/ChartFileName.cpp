#include "shell/ChartFileName.h"

#include <algorithm>
#include <cctype>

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
