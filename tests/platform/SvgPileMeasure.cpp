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
#include "drawing/ChartFrame.h"
#include "drawing/CurveLabels.h"
#include "drawing/KtCurvePlot.h"
#include "model/CalculateCommand.h"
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

  // The chart area as the window has it: 311 x 211 at (20, 100).
  BView holder(BRect(0, 0, 0, 0), "chartExport", B_FOLLOW_NONE, 0);
  auto* area = new BView(BRect(0, 0, 310, 210), kChartAreaName, B_FOLLOW_NONE, 0);
  area->SetViewColor({216, 216, 216, 255});
  area->SetLowColor({216, 216, 216, 255});
  holder.AddChild(area);

  std::vector<CalculateOutcome> pile;
  for (int i = 0; i < count; i++) {
    const std::string diameterRatio = Hundredths(101 + i % 200);
    const std::string radiusRatio = Hundredths(1 + (i + i / 200) % 30);
    CalculateOutcome outcome = EvaluateRatioTexts(radiusRatio, diameterRatio);
    if (outcome.kind == OutcomeKind::Result)
      pile.push_back(outcome);
  }

  BVectorCapture capture(area);
  DrawChartFrame(&holder);
  std::vector<BRect> labels;
  std::vector<double> labelled;
  for (const CalculateOutcome& outcome : pile) {
    PlotKtCurve(&holder, *outcome.model, outcome.ratios, outcome.fit, outcome.kt);
    bool seen = false;
    for (double d : labelled)
      seen = seen || d == outcome.ratios.diameterRatio;
    if (!seen) {
      DrawCurveLabel(&holder, *outcome.model, outcome.ratios, outcome.fit, labels);
      labelled.push_back(outcome.ratios.diameterRatio);
    }
  }
  std::string error;
  if (capture.WriteSvg(argv[2], &error) != B_OK) {
    std::fprintf(stderr, "not written: %s\n", error.c_str());
    return 1;
  }
  std::FILE* file = std::fopen(argv[2], "rb");
  std::fseek(file, 0, SEEK_END);
  std::printf("%zu calculations: %ld bytes\n", pile.size(), std::ftell(file));
  std::fclose(file);
  return 0;
}
