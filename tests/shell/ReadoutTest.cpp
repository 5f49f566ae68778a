// The read-out under the pointer in the real windows: over a curve its
// highlight lies in the overlay (the chart's own pixels untouched) and the
// tip gives the model's values at the pointer's column; away from the curves
// and once the pointer has left, neither shows. And Clear chart: the pile
// empty, the frame alone, the description saying so.
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <cmath>
#include <cstdio>

#include <QTest>

#include "ExportTesting.h"
#include "KitTestAccess.h"
#include "NotchWindowFixture.h"
#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "model/ForceModel.h"
#include "model/NotchModels.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/threads/WindowPort.h"
#include "shell/ChartReadoutArea.h"
#include "shell/NotchLayout.h"
#include "shell/FormLayout.h"
#include "shell/View.h"

using namespace notch_testing;

namespace {

// The colour the tests look for in the overlay and expect to be absent from the chart's own
// pixels.
constexpr rgb_color kHighlight = {48, 140, 198, 255};

// Each colour channel may differ by at most 19, so red passes from 29 to 67. The alpha must exceed
// 200, which keeps faint edge pixels out of the count.
bool IsHighlight(QRgb pixel)
{
  return std::abs(qRed(pixel) - kHighlight.red) < 20 &&
         std::abs(qGreen(pixel) - kHighlight.green) < 20 &&
         std::abs(qBlue(pixel) - kHighlight.blue) < 20 && qAlpha(pixel) > 200;
}

// The conversion to ARGB32 lets IsHighlight compare plain channel values whatever the format of
// the image. A null image has no rows and counts 0.
int HighlightPixels(const QImage& image)
{
  int count = 0;
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height(); y++) {
    for (int x = 0; x < pixels.width(); x++)
      count += IsHighlight(pixels.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// What the view itself published, without its overlays.
QImage OwnPixels(const BView* view)
{
  // A view whose bridge is of another kind gives a null image.
  auto* bridge = dynamic_cast<BPrivate::SurfaceBridge*>(BPrivate::KitTestAccess::Bridge(view));
  if (bridge == nullptr)
    return QImage();
  return bridge->frame->Copy();
}

// sendEvent delivers before it returns and does not take ownership, so the callers can build their
// events on the stack.
void Send(QWidget* widget, QEvent* event)
{
  QApplication::sendEvent(widget, event);
}

// A hover move with no button down; the place is in the widget's own coordinates.
void PointerTo(QWidget* widget, QPointF at)
{
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  Send(widget, &move);
}

// The enter event is followed by a move to the same place, so the chart gets a position from a
// move as well.
void PointerIn(QWidget* widget, QPointF at)
{
  QEnterEvent enter(at, at, widget->mapToGlobal(at));
  Send(widget, &enter);
  PointerTo(widget, at);
}

void PointerOut(QWidget* widget)
{
  QEvent leave(QEvent::Leave);
  Send(widget, &leave);
}

class ReadoutTest : public NotchWindowFixture {
protected:
  struct Shown {
    std::optional<size_t> highlighted;
    std::string tip;
  };
  // Settles the window first, so that moves still queued are handled before the state is read,
  // then reads it inside RunInWindow. An ASSERT there leaves only the lambda: the caller then gets
  // an empty Shown, with no curve and no tip.
  Shown ReadoutOf(BWindow* owner, BView* area)
  {
    SettleWindow(owner);
    Shown shown;
    RunInWindow(owner, [&] {
      auto* readout = dynamic_cast<ChartReadoutArea*>(area);
      ASSERT_NE(readout, nullptr);
      shown.highlighted = readout->Highlighted();
      shown.tip = readout->ToolTipText();
    });
    return shown;
  }
  // A missing layer counts as 0, the same as a layer without highlight, which is what the checks
  // away from the curves need.
  int OverlayHighlight(BView* area)
  {
    BView* layer = area->FindView(kChartHighlightName);
    return layer != nullptr ? HighlightPixels(PublishedImage(layer)) : 0;
  }
};

// Takes D/d first and r/d second, the reverse of the order in which Enter is given them.
double ForceKt(double diameterRatio, double radiusRatio)
{
  return ForceModel().evaluate(ForceModel().prepare(diameterRatio), radiusRatio);
}

// The curves start at column 30, so column 150 is sample 120, near r/d 0.12. The label is passed
// as text because the tip writes D/d with two decimals ("1.50") where the field was given "1.5".
std::string ForceTip(const char* diameterLabel, int column, double diameterRatio)
{
  const double ratio = CurveSampleRatio(column - 30);
  char text[96];
  std::snprintf(text, sizeof(text), "D/d %s \u00b7 r/d %.3f \u00b7 Kt %.2f", diameterLabel, ratio,
                ForceKt(diameterRatio, ratio));
  return text;
}

TEST_F(ReadoutTest, OverACurveItsValuesAreReadAndItIsHighlightedInTheOverlayOnly)
{
  // The results pile up in the order entered, so the curves are 0 for 1.2, 1 for 1.5 and 2 for 2;
  // the rows below rely on these indices.
  for (const char* diameterRatio : {"1.2", "1.5", "2"}) {
    Enter("0.10", diameterRatio);
    PressCalculate();
  }
  QWidget* widget = WidgetOf(chart);
  const QImage before = OwnPixels(chart);
  struct Row {
    const char* label;
    double diameterRatio;
    size_t curve;
    int column;
    // Pixel rows between pointer and curve, positive downwards: -3 puts the pointer three rows
    // above the curve. The tip must still give the curve's value at that column, not one read from
    // the pointer's height.
    float rowsOff;
  } rows[] = {{"1.50", 1.5, 1, 150, 0}, {"2.00", 2, 2, 60, -3}, {"1.20", 1.2, 0, 90, 2}};
  // Left of column 30, where no curve runs, so the tip must start empty.
  PointerIn(widget, QPointF(5, 5));
  EXPECT_EQ(ReadoutOf(window, chart).tip, "");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const double ratio = CurveSampleRatio(row.column - 30);
    const float y = CurveY(ForceModel().ktAxis, ForceKt(row.diameterRatio, ratio)) + row.rowsOff;
    PointerTo(widget, QPointF(row.column, std::round(y)));
    const Shown shown = ReadoutOf(window, chart);
    // An empty optional equals no index, so this also fails when nothing is highlighted.
    EXPECT_EQ(shown.highlighted, row.curve);
    EXPECT_EQ(shown.tip, ForceTip(row.label, row.column, row.diameterRatio));
    EXPECT_EQ(widget->toolTip().toStdString(), shown.tip);
    EXPECT_GT(OverlayHighlight(chart), 200);
    EXPECT_EQ(HighlightPixels(OwnPixels(chart)), 0);
  }
  EXPECT_EQ(OwnPixels(chart), before) << "the chart's own pixels stay as drawn";

  // Away from the curves, then out of the chart: nothing shows.
  PointerTo(widget, QPointF(250, 20));
  Shown away = ReadoutOf(window, chart);
  EXPECT_FALSE(away.highlighted.has_value());
  EXPECT_EQ(away.tip, "");
  EXPECT_EQ(OverlayHighlight(chart), 0);
  // Brings the highlight back first; otherwise the checks after the leave would pass on what the
  // move away had already cleared.
  PointerTo(widget, QPointF(150, std::round(CurveY(ForceModel().ktAxis, ForceKt(1.5, 0.12)))));
  EXPECT_TRUE(ReadoutOf(window, chart).highlighted.has_value());
  PointerOut(widget);
  away = ReadoutOf(window, chart);
  EXPECT_FALSE(away.highlighted.has_value());
  EXPECT_EQ(away.tip, "");
  EXPECT_EQ(OverlayHighlight(chart), 0);
}

// However fast the pointer moves, at most one move waits in the window's
// queue, and the window reads the last place.
TEST_F(ReadoutTest, AFastPointerQueuesOneMoveNotHundreds)
{
  Enter("0.10", "1.5");
  PressCalculate();
  QWidget* widget = WidgetOf(chart);
  PointerIn(widget, QPointF(5, 5));
  const auto& port = BPrivate::KitTestAccess::Port(window);
  size_t mostWaiting = 0;
  // The places sweep columns 20 to 299 and rows 10 to 199, crossing the curve on the way.
  for (int i = 0; i < 500; i++) {
    PointerTo(widget, QPointF(20 + i % 280, 10 + i % 190));
    // Locked only after the move is sent, because the window's thread uses the same queue;
    // released at the end of each pass so that the window can go on taking messages.
    std::lock_guard lock(port->mutex);
    size_t waiting = 0;
    // An envelope may hold no message, hence the test before what is read.
    for (const auto& envelope : port->queue)
      waiting += envelope.message && envelope.message->what == B_MOUSE_MOVED ? 1 : 0;
    mostWaiting = std::max(mostWaiting, waiting);
  }
  // One may still be waiting, as the window need not have taken the latest move yet.
  EXPECT_LE(mostWaiting, 1u);
  const float y = CurveY(ForceModel().ktAxis, ForceKt(1.5, CurveSampleRatio(120)));
  PointerTo(widget, QPointF(150, std::round(y)));
  EXPECT_EQ(ReadoutOf(window, chart).tip, ForceTip("1.50", 150, 1.5));
}

// The notch-factor chart reads Kt and Kf at the pointer's column.
TEST_F(ReadoutTest, TheNotchChartReadsKtAndKfUnderThePointer)
{
  OpenNotch();
  // The expected values below come from ForceModel, so item 0 of the Model menu has to be that
  // model.
  MainResult(0, "0.1", "1.5");
  Type("20", "600");
  PressNotchCalculate();
  QWidget* widget = WidgetOf(notchChart);
  // Sample 94, so r/d is near 0.094 and, with d = 20 mm, r is near 1.9 mm.
  const int column = 124;
  const double ratio = CurveSampleRatio(column - 30);
  const double kt = ForceKt(1.5, ratio);
  const double kf = ExpectedKf(kt, ratio * 20, 600);
  // The pointer is put on the Kf curve, which is curve 1; Kt is curve 0. The tip gives both values
  // all the same.
  PointerIn(widget, QPointF(column, std::round(CurveY(ForceModel().ktAxis, kf))));
  const Shown shown = ReadoutOf(notch, notchChart);
  EXPECT_EQ(shown.highlighted, 1u);
  char expected[96];
  std::snprintf(expected, sizeof(expected), "r/d %.3f \u00b7 Kt %.2f \u00b7 Kf %.2f", ratio, kt, kf);
  EXPECT_EQ(shown.tip, expected);
  EXPECT_GT(OverlayHighlight(notchChart), 200);
  EXPECT_EQ(HighlightPixels(OwnPixels(notchChart)), 0);
  // The same column but near the top edge: the distance to a curve decides, not the column alone.
  PointerTo(widget, QPointF(column, 5));
  EXPECT_EQ(ReadoutOf(notch, notchChart).tip, "");
  EXPECT_EQ(OverlayHighlight(notchChart), 0);
}

// Clear chart: the pile goes, the frame alone stays, the result label and
// the fields stay, and the description says there is no curve.
TEST_F(ReadoutTest, ClearChartLeavesTheFrameAlone)
{
  for (const char* diameterRatio : {"1.2", "2"}) {
    Enter("0.10", diameterRatio);
    PressCalculate();
  }
  // Column 130 is r/d 0.10, where the entered point's green mark stands. Seeing it here gives its
  // absence after the clearing a meaning.
  ASSERT_TRUE(IsGreen(Chart(130, 160)));
  const std::string shownResult = ResultText();
  QMenu* menu = export_testing::OpenContextMenu(WidgetOf(chart));
  ASSERT_NE(menu, nullptr);
  // Taken by position, so an item added before it in the menu breaks this; the text and shortcut
  // checks show whether it is the right one.
  QAction* clear = menu->actions().at(3);
  EXPECT_EQ(clear->text(), QStringLiteral("Clear chart"));
  EXPECT_EQ(clear->shortcut().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+L"));
  clear->trigger();
  menu->close();
  Settle();
  bool empty = false;
  // The pile belongs to the window's view, so it is read inside RunInWindow, like the read-out
  // above.
  RunInWindow(window, [&] {
    empty = dynamic_cast<TarvexView*>(window->FindView(kTarvexViewName))->Pile().IsEmpty();
  });
  EXPECT_TRUE(empty);
  EXPECT_FALSE(IsGreen(Chart(130, 160)));
  // Scans down column 200, near r/d 0.17, where a remaining black Kt curve would cross.
  for (int y = 100; y < 200; y++)
    EXPECT_FALSE(IsBlack(Chart(200, y))) << y;
  EXPECT_TRUE(IsBlack(Chart(30, 100)));  // the frame
  EXPECT_EQ(ResultText(), shownResult);
  EXPECT_EQ(Accessible(WidgetOf(chart), QAccessible::Description),
            QStringLiteral("Kt chart for axial force, no curve yet"));
  // A new family starts on the same model.
  Enter("0.10", "1.5");
  PressCalculate();
  EXPECT_TRUE(IsGreen(Chart(130, 160)));

  // Ctrl+L does the same from the keyboard.
  QTest::keyClick(Field(kRadiusRatioFieldName), Qt::Key_L, Qt::ControlModifier);
  Settle();
  // The mark just seen for the new result must be gone, though the key was sent to a text field
  // and not to the chart.
  EXPECT_FALSE(IsGreen(Chart(130, 160)));
}

}  // namespace
