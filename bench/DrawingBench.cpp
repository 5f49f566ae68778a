// The kit's drawing against the same pixels painted straight with QPainter:
// the Kt curve plot of one Calculate command, and a full repaint of both
// drawing areas. The kit's side runs on the real main view with its real
// form, outside a window, each pass ending its painters as a message does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "PainterReplay.h"
#include "RatioReport.h"
#include "shell/View.h"
#include "shell/FormLayout.h"
#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "drawing/ChartPile.h"
#include "drawing/KtCurvePlot.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "platform/Application.h"
#include "KitTestAccess.h"
#include "platform/internal/surfaces/ViewSurface.h"

namespace {

constexpr int kChartWidth = 311;
constexpr int kChartHeight = 211;
constexpr int kSketchWidth = 131;
constexpr int kSketchHeight = 61;

// The main view with its form, built as the window would build it, but
// outside any window: drawing goes straight into the areas' surfaces.
struct MainView {
  MainView() : view(std::make_unique<TarvexView>(BRect(0, 0, 380, 351), kTarvexViewName))
  {
    view->AttachedToWindow();
    chart = view->FindView(kChartAreaName);
    sketch = view->FindView(kSketchAreaName);
    outcome = EvaluateRatioTexts("0.10", "1.2");
  }

  // What the end of a message does: the painters end, the frame is done.
  void EndMessage() { BPrivate::KitTestAccess::Publish(view.get()); }

  std::unique_ptr<TarvexView> view;
  BView* chart = nullptr;
  BView* sketch = nullptr;
  CalculateOutcome outcome;
};

MainView* gMain = nullptr;

// The floors must paint into surfaces like the kit's, or the ratio means
// nothing.
bool SurfaceIs(BView* area, int width, int height)
{
  BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(area, false);
  return surface != nullptr && surface->image.width() == width
         && surface->image.height() == height
         && surface->image.format() == QImage::Format_ARGB32_Premultiplied;
}

QColor ViewColorOf(const BView* area)
{
  const rgb_color c = area->ViewColor();
  return QColor(c.red, c.green, c.blue, c.alpha);
}

// ---- the curve plot of one command

// The floor: 280 Kt evaluations and one antialiased 279-segment polyline,
// straight into an image like the chart's surface, with the painter begun
// and ended as the kit's is in one message.
void BM_PlotKtCurve(benchmark::State& state)
{
  const CalculateOutcome& outcome = gMain->outcome;
  QImage image(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(ViewColorOf(gMain->chart));
  std::array<QPointF, kCurveSamples> points;
  RunPaired(
      state, 1,
      [&] {
        PlotKtCurve(gMain->view.get(), outcome.ratios, outcome.coefficients, outcome.kt);
        gMain->EndMessage();
      },
      [&] {
        for (int sample = 1; sample <= kCurveSamples; sample++)
          points[static_cast<size_t>(sample - 1)] =
              QPointF(CurveColumn(sample), CurveSampleY(*outcome.model, outcome.fit, sample));
        QPainter painter;
        BeginLikeTheKit(painter, image);
        painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolyline(points.data(), kCurveSamples);
        painter.end();
      });
}

// ---- a full repaint: both areas cleared, the sketch and the frame drawn

struct RecordedArea {
  BView* area;
  BDrawingRecord calls;
  BFont font;
};

// The calls of one repaint, as the kit received them.
std::vector<RecordedArea> RecordRepaint()
{
  std::vector<RecordedArea> areas;
  for (BView* area : {gMain->sketch, gMain->chart}) {
    RecordedArea recorded{area, {}, {}};
    area->GetFont(&recorded.font);
    areas.push_back(std::move(recorded));
  }
  for (RecordedArea& recorded : areas)
    recorded.area->SetDrawingRecord(&recorded.calls);
  gMain->view->Invalidate();
  gMain->EndMessage();
  for (RecordedArea& recorded : areas)
    recorded.area->SetDrawingRecord(nullptr);
  return areas;
}

// The floor: the same calls painted straight onto images like the two
// surfaces, each first filled with its view colour.
void BM_Repaint(benchmark::State& state)
{
  const std::vector<RecordedArea> recorded = RecordRepaint();
  std::vector<QImage> images{
      QImage(kSketchWidth, kSketchHeight, QImage::Format_ARGB32_Premultiplied),
      QImage(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied)};
  RunPaired(
      state, 1,
      [&] {
        gMain->view->Invalidate();
        gMain->EndMessage();
      },
      [&] {
        for (size_t i = 0; i < recorded.size(); i++) {
          images[i].fill(ViewColorOf(recorded[i].area));
          QPainter painter;
          BeginLikeTheKit(painter, images[i]);
          ReplayOnPainter(painter, recorded[i].calls, recorded[i].font);
          painter.end();
        }
      });
}

// ---- the labels of a 60-curve pile, laid out afresh as each press does

// The subject: what a press adds for its labels on a pile of 60 force
// curves (D/d 1.01 to 3, each entered at r/d 0.1): the label layer erased,
// the labels beside their curves, the leader labels of the others (as many
// as fit), the tally and the markers laid out from the pile and drawn. The floor: the
// curve plot of that same press (its cross lines and 280-sample curve).
void BM_PileLabels(benchmark::State& state)
{
  BView* layer = gMain->chart->FindView(kChartLabelsName);
  ChartPile pile(ForceModel());
  for (int i = 0; i < 60; i++) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", 1.01 + (3 - 1.01) * i / 59);
    pile.Plot(gMain->chart, EvaluateRatioTexts("0.10", text));
  }
  gMain->EndMessage();
  const CalculateOutcome& outcome = gMain->outcome;
  RunPaired(
      state, 1,
      [&] {
        layer->Erase();
        pile.DrawLabels(layer);
        gMain->EndMessage();
      },
      [&] {
        PlotKtCurve(gMain->view.get(), outcome.ratios, outcome.coefficients, outcome.kt);
        gMain->EndMessage();
      });
}

BENCHMARK(BM_PlotKtCurve);
BENCHMARK(BM_Repaint);
BENCHMARK(BM_PileLabels);

constexpr RatioGoal kGoals[] = {
    {"PlotKtCurve / (280 Kt + QPainter polyline)", "BM_PlotKtCurve", 1.5},
    {"repaint (sketch + frame) / same calls on QPainter", "BM_Repaint", 1.3},
    {"labels and leaders of a 60-curve pile / one press's curve plot", "BM_PileLabels", 100},
};

}  // namespace

int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BApplication app("application/x-vnd.brensa-tarvex-bench");
  MainView main;
  gMain = &main;
  // One repaint makes the surfaces; their size and format must match the
  // floors' images (a screen scale other than 1 would change both).
  main.view->Invalidate();
  main.EndMessage();
  if (!SurfaceIs(main.chart, kChartWidth, kChartHeight)
      || !SurfaceIs(main.sketch, kSketchWidth, kSketchHeight)) {
    std::fprintf(stderr, "bench_drawing: the surfaces are not 311x211 and 131x61 ARGB32 "
                         "premultiplied; run at a screen scale of 1\n");
    return 2;
  }
  const int status = RunWithRatios(argc, argv, kGoals);
  gMain = nullptr;
  return status;
}
