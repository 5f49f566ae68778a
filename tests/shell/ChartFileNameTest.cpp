// The format a saved chart gets from the typed name and the chosen type, and
// the name proposed for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/GrooveTorsionModel.h"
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

struct ProposedRow {
  const char* prefix;
  const NotchModel* model;
  std::vector<double> piled;
  const char* proposed;
};

TEST(ChartFileName, TheProposedNameSaysWhatTheChartShowsWithoutADotBeforeTheExtension)
{
  const ProposedRow rows[] = {
      {"kt", &BendingModel(), {1.2, 2.0}, "kt-shoulder-bending-Dd-1_2-2.png"},
      {"kt", &BendingModel(), {}, "kt-shoulder-bending.png"},
      {"kf", &BendingModel(), {1.2}, "kf-shoulder-bending-Dd-1_2.png"},
      {"kt", &ForceModel(), {1.05, 1.2, 1.05, 1.2000001},
       "kt-shoulder-axial-Dd-1_05-1_2.png"},  // each value once, as shown
      {"kt", &GrooveTorsionModel(), {3.0, 1.006}, "kt-groove-torsion-Dd-3-1_01.png"},
  };
  for (const ProposedRow& row : rows) {
    SCOPED_TRACE(row.proposed);
    EXPECT_EQ(ProposedChartName(row.prefix, *row.model, row.piled), row.proposed);
  }
}

// A long pile keeps as many values as fit in 100 characters, whole ones.
TEST(ChartFileName, AProposedNameIsAtMostAHundredCharactersWithFurtherValuesLeftOut)
{
  std::vector<double> piled;
  for (int i = 0; i < 60; i++)
    piled.push_back(1.01 + 0.01 * i);
  const std::string name =
      ProposedChartName("kt", BendingModel(), piled);
  EXPECT_LE(name.size(), kProposedNameLimit);
  EXPECT_GT(name.size(), kProposedNameLimit - 6) << name;  // no room for one more value
  EXPECT_EQ(name.rfind("kt-shoulder-bending-Dd-1_01-1_02-1_03-", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 4), ".png");
  EXPECT_EQ(name.find('.'), name.size() - 4) << name;
}

}  // namespace
