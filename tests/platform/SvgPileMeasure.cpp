// Measures the SVG that a piled chart gives: builds a pile of calculations
// directly (no button pressed), draws it through a vector capture as the
// save does, and prints the file's size. Timing the file's rendering is left
// to the caller (rsvg-convert), so that the program measures nothing by clock.
//   kit_svg_measure COUNT OUT.svg
// COUNT calculations under axial force cycle through D/d 1.01 to 3.00 and
// r/d 0.01 to 0.30 in steps of 0.01, so that piles past 200 repeat D/d values
// as a user's long session does.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/AreaNames.h"
#include "drawing/ChartPile.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "platform/Application.h"
#include "platform/View.h"
#include "platform/ViewExport.h"

namespace {

std::string Hundredths(int value)
{
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", value / 100, value % 100);
  return text;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: kit_svg_measure COUNT OUT.svg\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BApplication app("application/x-vnd.tarvex-svg-measure");
  const int count = std::atoi(argv[1]);

  // The chart area as the window has it: 311 x 211, drawn again into a
  // target of its size outside any window, as the save does.
  const BRect bounds(0, 0, 310, 210);
  ChartPile pile(ForceModel());
  BView scratch(bounds, kChartAreaName, B_FOLLOW_NONE, 0);
  int piled = 0;
  for (int i = 0; i < count; i++) {
    const std::string diameterRatio = Hundredths(101 + i % 200);
    const std::string radiusRatio = Hundredths(1 + (i + i / 200) % 30);
    const CalculateOutcome outcome = EvaluateRatioTexts(ForceModel(), radiusRatio, diameterRatio);
    if (outcome.kind == OutcomeKind::Result) {
      pile.Plot(&scratch, outcome);
      piled++;
    }
  }

  BView area(bounds, kChartAreaName, B_FOLLOW_NONE, 0);
  area.SetViewColor({216, 216, 216, 255});
  area.SetLowColor({216, 216, 216, 255});
  BVectorCapture capture(&area);
  pile.DrawAll(&area);
  std::string error;
  if (capture.WriteSvg(argv[2], &error) != B_OK) {
    std::fprintf(stderr, "not written: %s\n", error.c_str());
    return 1;
  }
  std::FILE* file = std::fopen(argv[2], "rb");
  std::fseek(file, 0, SEEK_END);
  std::printf("%d calculations: %ld bytes\n", piled, std::ftell(file));
  std::fclose(file);
  return 0;
}
