// The format a saved chart gets from the typed name and the chosen type.
#include <gtest/gtest.h>

#include "shell/ChartFileName.h"

namespace {

struct ChoiceRow {
  const char* typed;
  int filter;
  ChartFormat format;
  const char* path;
};

TEST(ChartFileName, TheExtensionDecidesAndANameWithoutOneGetsTheChosenTypes)
{
  const ChoiceRow rows[] = {
      // With an extension: it decides, in any case, whatever the type.
      {"/tmp/a.png", kSvgFilter, ChartFormat::Png, "/tmp/a.png"},
      {"/tmp/a.svg", kPngFilter, ChartFormat::Svg, "/tmp/a.svg"},
      {"/tmp/A.PnG", kSvgFilter, ChartFormat::Png, "/tmp/A.PnG"},
      {"/tmp/a.b.svg", kPngFilter, ChartFormat::Svg, "/tmp/a.b.svg"},
      // Without one: the chosen type's is added.
      {"/tmp/chart", kPngFilter, ChartFormat::Png, "/tmp/chart.png"},
      {"/tmp/chart", kSvgFilter, ChartFormat::Svg, "/tmp/chart.svg"},
      {"/tmp/v1.2/chart", kSvgFilter, ChartFormat::Svg, "/tmp/v1.2/chart.svg"},
      {"/tmp/.png", kSvgFilter, ChartFormat::Svg, "/tmp/.png.svg"},  // a hidden name
      // Any other extension is refused, the name kept for the message.
      {"/tmp/a.jpg", kPngFilter, ChartFormat::Unsupported, "/tmp/a.jpg"},
      {"/tmp/a.", kPngFilter, ChartFormat::Unsupported, "/tmp/a."},
      {"/tmp/a.svgz", kSvgFilter, ChartFormat::Unsupported, "/tmp/a.svgz"},
  };
  for (const ChoiceRow& row : rows) {
    SCOPED_TRACE(std::string(row.typed) + " with filter " + std::to_string(row.filter));
    const ChartFileChoice choice = ChooseChartFile(row.typed, row.filter);
    EXPECT_EQ(choice.format, row.format);
    EXPECT_EQ(choice.path, row.path);
  }
}

}  // namespace
