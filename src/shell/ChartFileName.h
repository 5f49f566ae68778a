// Which format a chart is saved in, decided by the name the user typed in the
// save panel: its extension (".png" or ".svg", in any case), or, when it has
// none, the type chosen in the panel, whose extension is then added. Writing
// the file is left to the caller.
// It also proposes the name a chart is saved under, saying what it shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/NotchModel.h"

enum class ChartFormat { Png, Svg, Unsupported };

struct ChartFileChoice {
  ChartFormat format;
  std::string path;  // with the extension added when it had none
};

// The panel's types, in the order they are offered.
constexpr int kPngFilter = 0;
constexpr int kSvgFilter = 1;

ChartFileChoice ChooseChartFile(std::string_view path, int filterIndex);

// The longest name proposed, extension included.
constexpr size_t kProposedNameLimit = 100;

// "<prefix>-<model>[-Dd-<D/d>-<D/d>...].png": the chart's kind (prefix "kt"
// for the Kt chart, "kf" for the notch-factor chart), the model's file-name
// words ("shoulder-bending", "groove-axial"), then the piled D/d values,
// each once in the order given, to hundredths with '_' for the decimal point
// and no trailing zeros (1.20 is "1_2", 2.00 is "2"), so that no '.' comes
// before the extension. Values that would make
// the name longer than kProposedNameLimit are left out; with none, the name
// has no "-Dd" part ("kt-shoulder-bending.png").
std::string ProposedChartName(std::string_view prefix, const NotchModel& model,
                              const std::vector<double>& diameterRatios);

// "<prefix>-<geometry>[-Dd-<D/d>].png" for a chart of one section, such as
// the fatigue diagram: "n-shoulder-Dd-1_2.png", "n-groove.png" with no
// section yet; D/d written as above.
std::string ProposedSectionChartName(std::string_view prefix, Geometry geometry,
                                     const std::optional<double>& diameterRatio);
