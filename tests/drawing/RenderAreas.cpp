// Renders both drawing areas as the window shows them after a repaint and a
// calculation of 0.10 | 1.2, into chart-<ratio>x.png and sketch-<ratio>x.png
// in the directory given (default: the current one), for looking at them;
// and the sketch under bending and torsion, into sketch-bending-<ratio>x.png
// and sketch-torsion-<ratio>x.png.
// The device pixel ratio is the screen's: QT_SCALE_FACTOR=2 gives 2x.
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "TestForm.h"
#include "drawing/KtCurvePlot.h"
#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/TorsionModel.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path directory = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(directory);

  BApplication app("application/x-vnd.tarvex-render-areas");
  TestForm form;
  form.Invalidate();
  const CalculateOutcome outcome = EvaluateRatioTexts("0.10", "1.2");
  PlotKtCurve(&form, outcome.ratios, outcome.coefficients, outcome.kt);

  int failures = 0;
  // Writes <name>-<ratio>x.png and says so; counts a file it cannot write.
  const auto save = [&](const char* name, BView* view) {
    const QImage image = SurfacePixels(view).Image();
    const long ratio = std::lround(image.devicePixelRatio());
    const std::filesystem::path file = directory / (std::string(name) + "-" +
                                                    std::to_string(ratio) + "x.png");
    if (image.save(QString::fromStdString(file.string()), "PNG")) {
      std::printf("%s (%d x %d)\n", file.c_str(), image.width(), image.height());
    } else {
      std::fprintf(stderr, "render_areas: cannot write %s\n", file.c_str());
      failures++;
    }
  };
  save("chart", form.ChartArea());
  save("sketch", form.SketchArea());
  for (auto [name, model] : {std::pair{"sketch-bending", &BendingModel()},
                             {"sketch-torsion", &TorsionModel()}}) {
    TestForm loaded;
    loaded.SetModel(*model);
    loaded.Invalidate();
    save(name, loaded.SketchArea());
  }
  return failures == 0 ? 0 : 1;
}
