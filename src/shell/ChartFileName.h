// Which format a chart is saved in, decided by the name the user typed in the
// save panel: its extension (".png" or ".svg", in any case), or, when it has
// none, the type chosen in the panel, whose extension is then added. Writing
// the file is left to the caller.
#pragma once

#include <string>
#include <string_view>

enum class ChartFormat { Png, Svg, Unsupported };

struct ChartFileChoice {
  ChartFormat format;
  std::string path;  // with the extension added when it had none
};

// The panel's types, in the order they are offered.
constexpr int kPngFilter = 0;
constexpr int kSvgFilter = 1;

ChartFileChoice ChooseChartFile(std::string_view path, int filterIndex);
