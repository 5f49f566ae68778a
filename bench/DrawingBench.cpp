// The kit's drawing against the same pixels painted straight with QPainter:
// the Kt curve plot of one Calculate command, and a full repaint of both
// drawing areas. The kit's side runs on the real main view with its real
// form, in a window built as the program builds it but never shown, so that
// no window thread runs: the benchmark holds the window's lock and does what
// that thread does for a message (the repaint, the painters ended and the
// frames published).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QString>
#include <QPainter>
#include <QPointF>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PainterReplay.h"
#include "RatioReport.h"
#include "shell/View.h"
#include "shell/ChartReadoutArea.h"
#include "shell/FormLayout.h"
#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "drawing/ChartPile.h"
#include "drawing/KtCurvePlot.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "platform/Application.h"
#include "platform/GraphicsDefs.h"
#include "platform/Window.h"
#include "KitTestAccess.h"
#include "platform/internal/surfaces/ViewSurface.h"

namespace {

constexpr int kChartWidth = 311;
constexpr int kChartHeight = 211;
constexpr int kSketchWidth = 131;
constexpr int kSketchHeight = 61;

// The main view with its form, added to a window of the main window's frame
// as TarvexWindow adds it; the window is locked for the benchmark's whole
// run, as its thread would hold it while handling a message.
struct MainView {
  MainView()
      : window(new BWindow(kWindowFrame, "Tarvex", B_TITLED_WINDOW, B_NOT_RESIZABLE)),
        view(new TarvexView(MainViewFrame(kWindowFrame), kTarvexViewName))
  {
    window->Lock();
    view->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    window->AddChild(view);
    chart = view->FindView(kChartAreaName);
    sketch = view->FindView(kSketchAreaName);
    outcome = EvaluateRatioTexts("0.10", "1.2");
  }

  ~MainView()
  {
    window->Unlock();
    window->Quit();  // never shown: it goes at once, its views with it
  }

  MainView(const MainView&) = delete;
  MainView& operator=(const MainView&) = delete;

  // A repaint message: every area cleared and drawn again.
  void Repaint() { BPrivate::KitTestAccess::Repaint(window); }
  // What the end of a message does: the painters end, the frame is done.
  void EndMessage() { BPrivate::KitTestAccess::Publish(view); }

  static constexpr BRect kWindowFrame{20, 20, 400, 390};
  BWindow* window;
  TarvexView* view;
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
        PlotKtCurve(gMain->view, outcome.ratios, outcome.coefficients, outcome.kt);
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
  gMain->Repaint();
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
        gMain->Repaint();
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

// The subject: the press that brings a pile of 59 force curves (D/d 1.01 to
// 3, each entered at r/d 0.1) to 60: its cross lines and curve into the
// chart area, then the labels beside their curves, the leader labels of the
// others (as many as fit), the tally and the markers laid out from the pile
// and drawn into the label layer, the message's end. The pile is brought
// back to 59 curves before each press, untimed. The floor: the curve plot
// of that same press (its cross lines and 280-sample curve).
void BM_PileLabels(benchmark::State& state)
{
  constexpr int kCurves = 60;
  std::vector<std::string> ratios;
  for (int i = 0; i < kCurves; i++) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", 1.01 + (3 - 1.01) * i / (kCurves - 1));
    ratios.push_back(text);
  }
  std::swap(ratios[kCurves / 2], ratios.back());
  ChartPile base(ForceModel());
  for (int i = 0; i + 1 < kCurves; i++)
    base.Plot(gMain->chart, EvaluateRatioTexts("0.10", ratios[static_cast<size_t>(i)]));
  gMain->EndMessage();
  const CalculateOutcome press = EvaluateRatioTexts("0.10", ratios.back());
  ChartPile pile(ForceModel());
  RunPairedAfter(
      state, 1, [&] { pile = base; },
      [&] {
        pile.Plot(gMain->chart, press);
        gMain->EndMessage();
      },
      [&] {
        PlotKtCurve(gMain->view, press.ratios, press.coefficients, press.kt);
        gMain->EndMessage();
      });
}

// ---- the labels of a 600-curve pile after one more press

// The D/d of a pile of count force curves, 1.01 to 3, the one of the middle
// moved to the end (the press's curve, entered last).
std::vector<std::string> PileRatios(int count)
{
  std::vector<std::string> ratios;
  for (int i = 0; i < count; i++) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", 1.01 + (3 - 1.01) * i / (count - 1));
    ratios.push_back(text);
  }
  std::swap(ratios[static_cast<size_t>(count / 2)], ratios.back());
  return ratios;
}

// The drawing of a whole pile with QPainter, as the floor of the
// end-to-end press draws it: every point's two cross lines, every curve as
// one antialiased polyline and every curve's label, into an image like the
// chart's surface.
class PileDrawn {
public:
  PileDrawn(const ChartPile& whole, double kt)
      : fCross(CrossPointX(0.10), CrossPointY(ForceModel().ktAxis, kt)),
        fImage(kChartWidth, kChartHeight, QImage::Format_ARGB32_Premultiplied)
  {
    for (const std::vector<PixelPoint>& curve : whole.CurvePolylines()) {
      std::vector<QPointF> line;
      for (const PixelPoint& point : curve)
        line.push_back(QPointF(point.x, point.y));
      fLines.push_back(std::move(line));
    }
    for (const std::string& text : whole.CurveTexts())
      fLabels.push_back(QString::fromStdString(text));
    BFont font;
    gMain->chart->FindView(kChartLabelsName)->GetFont(&font);
    fFont = ToPainterFont(font);
  }

  void Draw()
  {
    fImage.fill(ViewColorOf(gMain->chart));
    QPainter painter;
    BeginLikeTheKit(painter, fImage);
    painter.setPen(QPen(QColor(0, 200, 50), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const std::vector<QPointF>& line : fLines) {
      // Each curve's point at r/d 0.1, in column 130 (its 100th sample).
      const QPointF at(fCross.x(), line[99].y());
      painter.drawLine(QPointF(at.x(), kChartOriginY), at);
      painter.drawLine(QPointF(kChartOriginX, at.y()), at);
    }
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const std::vector<QPointF>& line : fLines)
      painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    painter.setFont(fFont);
    // Spread along the curves as the end-to-end floor spreads them.
    for (size_t i = 0; i < fLabels.size(); i++) {
      const QPointF& at = fLines[i][40 + (i * 37) % 200];
      painter.drawText(QPointF(at.x(), at.y() - 3), fLabels[i]);
    }
    painter.end();
  }

private:
  QPointF fCross;
  QImage fImage;
  std::vector<std::vector<QPointF>> fLines;
  std::vector<QString> fLabels;
  QFont fFont;
};

// The subject: the press that brings a pile of 599 force curves (D/d 1.01
// to 3, each entered at r/d 0.1) to 600, its labels included: the cross
// lines and the new curve into the chart area, the pile's labels and markers
// laid out and drawn into the label layer, the message's end. The pile is
// brought back to 599 curves before each press, untimed. The floor: that
// whole pile drawn (PileDrawn).
void BM_PileLabels600(benchmark::State& state)
{
  constexpr int kCurves = 600;
  const std::vector<std::string> ratios = PileRatios(kCurves);
  ChartPile base(ForceModel());
  for (int i = 0; i + 1 < kCurves; i++)
    base.Plot(gMain->chart, EvaluateRatioTexts("0.10", ratios[static_cast<size_t>(i)]));
  gMain->EndMessage();
  const CalculateOutcome press = EvaluateRatioTexts("0.10", ratios.back());

  ChartPile whole = base;
  whole.Plot(gMain->chart, press);
  gMain->EndMessage();
  PileDrawn floor(whole, press.kt);

  ChartPile pile(ForceModel());
  RunPairedAfter(
      state, 1, [&] { pile = base; },
      [&] {
        pile.Plot(gMain->chart, press);
        gMain->EndMessage();
      },
      [&] { floor.Draw(); });
}

// The subject: a press that adds only a point to the same pile of 600
// curves: r/d 0.12 on the D/d of the middle, a curve the pile holds, so its
// cross lines into the chart area and the pile's labels and markers laid
// out again and drawn, the message's end. The pile is brought back to its
// 600 points before each press, untimed. The floor: that whole pile drawn
// (PileDrawn), as for BM_PileLabels600.
void BM_PilePoint600(benchmark::State& state)
{
  constexpr int kCurves = 600;
  const std::vector<std::string> ratios = PileRatios(kCurves);
  ChartPile base(ForceModel());
  for (const std::string& ratio : ratios)
    base.Plot(gMain->chart, EvaluateRatioTexts("0.10", ratio));
  gMain->EndMessage();
  const CalculateOutcome press = EvaluateRatioTexts("0.12", ratios.back());
  PileDrawn floor(base, EvaluateRatioTexts("0.10", ratios.back()).kt);

  ChartPile pile(ForceModel());
  RunPairedAfter(
      state, 1, [&] { pile = base; },
      [&] {
        pile.Plot(gMain->chart, press);
        gMain->EndMessage();
      },
      [&] { floor.Draw(); });
}

// ---- the read-out under the pointer over a 60-curve pile

// The same 60 force curves as the labels' pile.
void FillPile(ChartPile& pile, BView* chart)
{
  for (int i = 0; i < 60; i++) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4f", 1.01 + (3 - 1.01) * i / 59);
    pile.Plot(chart, EvaluateRatioTexts("0.10", text));
  }
}

// A read-out area of the chart's size in a window of its own, never shown
// and locked while it lasts, gone with its views at the end of one run. Not
// in the main window: the kit cannot take a view out again, and every area
// left there would be cleared and published by each later repaint, which
// the program, with its one chart, never does.
struct ReadoutWindow {
  explicit ReadoutWindow(const ChartPile& pile)
      : window(new BWindow(MainView::kWindowFrame, "Read-out", B_TITLED_WINDOW,
                           B_NOT_RESIZABLE)),
        area(new ChartReadoutArea(BRect(0, 0, kChartWidth - 1, kChartHeight - 1), "readout",
                                  PileReader(pile)))
  {
    window->Lock();
    window->AddChild(area);
  }

  ~ReadoutWindow()
  {
    window->Unlock();
    window->Quit();
  }

  ReadoutWindow(const ReadoutWindow&) = delete;
  ReadoutWindow& operator=(const ReadoutWindow&) = delete;

  BWindow* window;
  ChartReadoutArea* area;
};

// The subject: one pointer move handled as the window thread handles it
// (the nearest curve found from the pile's points, its model read at the
// column, the tip set, the highlight drawn again when the curve changes)
// and the message's end. hop: every move lands on another curve, so that
// each one draws the highlight afresh; otherwise the pointer runs along one
// curve and only the tip changes. The floor: one press's curve plot.
void PointerReadout(benchmark::State& state, bool hop)
{
  ChartPile pile(ForceModel());
  FillPile(pile, gMain->chart);
  gMain->EndMessage();
  ReadoutWindow readout(pile);
  ChartReadoutArea* area = readout.area;
  std::vector<BPoint> moves;
  const std::vector<ChartPile::Curve>& curves = pile.Curves();
  for (int i = 0; i < 240; i++) {
    const ChartPile::Curve& curve = curves[hop ? static_cast<size_t>(i * 7) % curves.size() : 30];
    const PixelPoint& point = curve.points[static_cast<size_t>(20 + i) % curve.points.size()];
    moves.push_back(BPoint(point.x, point.y + 1));
  }
  const CalculateOutcome& outcome = gMain->outcome;
  size_t next = 0;
  RunPaired(
      state, 1,
      [&] {
        area->MouseMoved(moves[next], B_INSIDE_VIEW, nullptr);
        next = (next + 1) % moves.size();
        BPrivate::KitTestAccess::Publish(area);
      },
      [&] {
        PlotKtCurve(gMain->view, outcome.ratios, outcome.coefficients, outcome.kt);
        gMain->EndMessage();
      });
  area->ClearReadout();
}

void BM_PointerAlongACurve(benchmark::State& state)
{
  PointerReadout(state, false);
}

void BM_PointerAcrossCurves(benchmark::State& state)
{
  PointerReadout(state, true);
}

BENCHMARK(BM_PlotKtCurve);
BENCHMARK(BM_Repaint);
BENCHMARK(BM_PileLabels);
BENCHMARK(BM_PileLabels600);
BENCHMARK(BM_PilePoint600);
BENCHMARK(BM_PointerAlongACurve);
BENCHMARK(BM_PointerAcrossCurves);

constexpr RatioGoal kGoals[] = {
    {"PlotKtCurve / (280 Kt + QPainter polyline)", "BM_PlotKtCurve", 1.5},
    {"repaint (sketch + frame) / same calls on QPainter", "BM_Repaint", 1.3},
    {"labels and leaders of a 60-curve pile / one press's curve plot", "BM_PileLabels", 100},
    {"press on a 599-curve pile, labels laid out / that pile drawn", "BM_PileLabels600", 2},
    {"pointer move along a curve of 60 / one curve plot", "BM_PointerAlongACurve", 10},
    {"pointer move from curve to curve of 60 / one curve plot", "BM_PointerAcrossCurves", 10},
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
  main.Repaint();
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
