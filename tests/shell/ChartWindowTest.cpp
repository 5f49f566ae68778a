// The chart window opened from the main chart's menu: the pile drawn at the
// window's size (its labels laid out again for that size, nothing cut off),
// following every press, Clear chart and a change of model, its title the
// model's notch, its copy and its saved files at the window's size, and its
// close button and Ctrl+W hiding it.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExportTesting.h"
#include "RealWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "drawing/LabelKeepOut.h"
#include "model/NotchModels.h"
#include "platform/Font.h"
#include "shell/ChartWindow.h"
#include "shell/ChartWindowView.h"

using namespace kit_testing;
using namespace export_testing;

namespace {

// Six force curves at r/d 0.1: D/d 1.05 to 3.
const std::vector<std::string> kSixCurves = {"1.05", "1.1", "1.2", "1.5", "2", "3"};
constexpr int kOpenChartWindowItem = 4;
constexpr int kClearChartItem = 3;

// A text as drawn: its pen, its text and the box it covers in the view's font.
struct DrawnText {
  std::string text;
  PixelBox box;
};

class ChartWindowTest : public RealWindowFixture {
protected:
  void TearDown() override
  {
    if (chartWindow != nullptr) {
      BWindow* ending = chartWindow;
      chartWindow->Quit();
      EXPECT_TRUE(PumpUntil([&] {
        const auto live = BPrivate::WindowRegistry::Instance().LiveWindows();
        return std::find(live.begin(), live.end(), ending) == live.end();
      }));
    }
    RealWindowFixture::TearDown();
  }

  void PressPile(const std::vector<std::string>& diameterRatios, const std::string& radius = "0.1")
  {
    for (const std::string& ratio : diameterRatios) {
      Enter(radius, ratio);
      PressCalculate();
    }
  }

  void OpenChartWindow()
  {
    QMenu* menu = OpenContextMenu(WidgetOf(chart));
    ASSERT_NE(menu, nullptr);
    Choose(menu, kOpenChartWindowItem);
    ASSERT_TRUE(PumpUntil([&] {
      for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
        if (auto* found = dynamic_cast<ChartWindow*>(live))
          chartWindow = found;
      }
      return chartWindow != nullptr && WindowWidgetOf(chartWindow) != nullptr &&
             WindowWidgetOf(chartWindow)->isVisible();
    }));
    SettleChart();
    view = dynamic_cast<ChartWindowView*>(chartWindow->FindView(kChartWindowViewName));
    ASSERT_NE(view, nullptr);
  }

  void SettleChart()
  {
    Settle();
    SettleWindow(chartWindow);
  }

  // The window's content resized as a user (or a compositor) would, and the
  // view having followed it and drawn at its size.
  void ResizeTo(int width, int height)
  {
    WindowWidgetOf(chartWindow)->resize(width, height);
    ASSERT_TRUE(PumpUntil([&] {
      BRect bounds;
      RunInWindow(chartWindow, [&] { bounds = view->Bounds(); });
      return bounds.Width() + 1 == static_cast<float>(width) &&
             bounds.Height() + 1 == static_cast<float>(height);
    }));
    SettleChart();
  }

  size_t PileEntries()
  {
    size_t entries = 0;
    RunInWindow(chartWindow, [&] { entries = view->Pile().Entries().size(); });
    return entries;
  }

  // The texts of one repaint, each with its box in the font it was drawn
  // in, and the view's geometry and font size then.
  std::vector<DrawnText> DrawnTexts(ChartGeometry* geometry, float* fontSize)
  {
    BDrawingRecord record;
    RunInWindow(chartWindow, [&] {
      view->SetDrawingRecord(&record);
      view->Invalidate();
    });
    SettleWindow(chartWindow);
    std::vector<DrawnText> texts;
    RunInWindow(chartWindow, [&] {
      view->SetDrawingRecord(nullptr);
      *geometry = view->Geometry();
      BFont font;
      view->GetFont(&font);
      *fontSize = font.Size();
      font_height height;
      font.GetHeight(&height);
      for (const BDrawingCall& call : record) {
        if (call.op != BDrawingOp::DrawString)
          continue;
        const BPoint pen = call.points.front();
        texts.push_back(DrawnText{call.text,
                                  PixelBox{pen.x, pen.y - height.ascent,
                                           pen.x + font.StringWidth(call.text.c_str()),
                                           pen.y + height.descent}});
      }
    });
    return texts;
  }

  ChartWindow* chartWindow = nullptr;
  ChartWindowView* view = nullptr;
};

bool IsCurveLabel(const DrawnText& text)
{
  return text.text.rfind("D/d ", 0) == 0;
}

}  // namespace

// At each size every text lies inside the window, every curve label inside
// the plot and clear of the others, the font is 10 px times the height over
// 211, and the labels stand where that size's layout put them: their places
// are not the main chart's scaled up.
TEST_F(ChartWindowTest, AtEachSizeTheLabelsAreLaidOutAgainAndNothingIsCutOff)
{
  PressPile(kSixCurves);
  OpenChartWindow();
  struct Size {
    int width;
    int height;
  };
  std::vector<std::vector<PixelBox>> relativeLabels;
  std::vector<PixelBox> largeLabels;  // at the last size
  for (const Size size : {Size{420, 300}, Size{900, 500}, Size{1200, 900}}) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    ResizeTo(size.width, size.height);
    EXPECT_EQ(PublishedImage(view).size(), QSize(size.width, size.height));

    ChartGeometry geometry;
    float fontSize = 0;
    const std::vector<DrawnText> texts = DrawnTexts(&geometry, &fontSize);
    EXPECT_FLOAT_EQ(fontSize, 10.0f * static_cast<float>(size.height) / 211);
    const PixelBox whole{0, 0, static_cast<float>(size.width - 1),
                          static_cast<float>(size.height - 1)};
    const PixelBox plot = LabelPlotBox(geometry);
    std::vector<PixelBox> labels;
    std::vector<PixelBox> relative;
    for (const DrawnText& text : texts) {
      EXPECT_TRUE(BoxContains(whole, text.box)) << text.text << " cut off at the window's edge";
      if (!IsCurveLabel(text))
        continue;
      EXPECT_TRUE(BoxContains(plot, text.box)) << text.text << " outside the plot";
      for (const PixelBox& other : labels)
        EXPECT_FALSE(BoxesOverlap(other, text.box)) << text.text << " overlaps another label";
      labels.push_back(text.box);
      const float w = plot.right - plot.left;
      const float h = plot.bottom - plot.top;
      relative.push_back(PixelBox{(text.box.left - plot.left) / w, (text.box.top - plot.top) / h,
                                  0, 0});
    }
    // Every one of the six curves is named at every size, beside it or by
    // a leader.
    EXPECT_EQ(labels.size(), kSixCurves.size());
    relativeLabels.push_back(relative);
    largeLabels = labels;
  }
  // Laid out afresh in the large font: at 1200 x 900 each label box is over
  // three times the main chart's 12 rows, and the places as fractions of the
  // plot are not those of the smallest size.
  for (const PixelBox& box : largeLabels)
    EXPECT_GE(box.bottom - box.top, 36);
  EXPECT_NE(relativeLabels.front(), relativeLabels.back());
}

// A window asked to be smaller than its smallest size (about half the main
// chart) stays at that size and draws there; widened again it shows the
// pile and follows presses.
TEST_F(ChartWindowTest, ANarrowedWindowStopsAtItsSmallestSizeAndFollowsThePile)
{
  PressPile(kSixCurves);
  OpenChartWindow();
  const QSize smallest(static_cast<int>(kChartWindowMinWidth),
                       static_cast<int>(kChartWindowMinHeight));
  WindowWidgetOf(chartWindow)->resize(40, 30);
  EXPECT_TRUE(PumpUntil([&] {
    BRect bounds;
    RunInWindow(chartWindow, [&] { bounds = view->Bounds(); });
    return bounds.Width() + 1 == kChartWindowMinWidth &&
           bounds.Height() + 1 == kChartWindowMinHeight;
  }));
  SettleChart();
  EXPECT_EQ(PublishedImage(view).size(), smallest);
  ResizeTo(420, 300);
  PressPile({"2.5"});
  SettleChart();
  EXPECT_EQ(PileEntries(), kSixCurves.size() + 1);
  EXPECT_EQ(PublishedImage(view).size(), QSize(420, 300));
}

// Each press reaches the window, Clear chart empties it to the frame, and a
// change of model clears it and retitles it with the new notch.
TEST_F(ChartWindowTest, ItFollowsPressesClearChartAndTheModel)
{
  OpenChartWindow();
  EXPECT_EQ(WindowWidgetOf(chartWindow)->windowTitle(),
            QStringLiteral("Kt chart – shoulder fillet under axial force"));
  EXPECT_EQ(PileEntries(), 0u);

  PressPile({"1.2", "2"});
  SettleChart();
  EXPECT_EQ(PileEntries(), 2u);
  const ChartGeometry geometry = [&] {
    ChartGeometry found;
    RunInWindow(chartWindow, [&] { found = view->Geometry(); });
    return found;
  }();
  // The curves' black in the column beside the entered point.
  const int x = static_cast<int>(std::lround(CrossPointX(0.1, geometry)));
  auto blackInColumn = [&] {
    const QImage image = PublishedImage(view);
    int black = 0;
    for (int y = static_cast<int>(geometry.topEdge) + 1;
         y < static_cast<int>(geometry.originY) - 3; y++) {
      const QColor c = image.pixelColor(x + 1, y);
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
        black++;
    }
    return black;
  };
  EXPECT_GE(blackInColumn(), 2) << "two curves cross the column beside the entered point";

  QMenu* menu = OpenContextMenu(WidgetOf(chart));
  ASSERT_NE(menu, nullptr);
  Choose(menu, kClearChartItem);
  SettleChart();
  EXPECT_EQ(PileEntries(), 0u);
  EXPECT_EQ(blackInColumn(), 0) << "Clear chart leaves the frame alone";

  PressPile({"1.5"});
  SettleChart();
  EXPECT_EQ(PileEntries(), 1u);
  const NotchModel& bending = *FindNotchModel(NotchModels(), "shoulder-bending");
  Menu(kModelMenu)->actions()[ModelItem(bending)]->trigger();
  SettleChart();
  EXPECT_EQ(PileEntries(), 0u);
  EXPECT_EQ(WindowWidgetOf(chartWindow)->windowTitle(),
            QStringLiteral("Kt chart – shoulder fillet in bending"));
}

// The copy and both files are at the window's size: a 1600 x 1200 window
// gives a 1600 x 1200 image on the clipboard and in the PNG, and an SVG of
// that size.
TEST_F(ChartWindowTest, CopyAndSaveAreAtTheWindowsSize)
{
  PressPile(kSixCurves);
  OpenChartWindow();
  ResizeTo(1600, 1200);

  QApplication::clipboard()->clear();
  QMenu* menu = OpenContextMenu(WidgetOf(view));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemTexts(menu), (QStringList{"Copy chart", "Save chart as…"}));
  Choose(menu, 0);
  SettleChart();
  ASSERT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1600, 1200));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Saved {
    const char* name;
    int filter;
  };
  for (const Saved saved : {Saved{"big.png", 0}, Saved{"big.svg", 1}}) {
    const QString path = folder.filePath(QString::fromUtf8(saved.name));
    QTest::keyClick(WindowWidgetOf(chartWindow), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(AnswerSavePanel(path, saved.filter));
    SettleChart();
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(path); })) << saved.name;
  }
  EXPECT_EQ(QImage(folder.filePath("big.png")).size(), QSize(1600, 1200));
  QFile svg(folder.filePath("big.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(svg.readAll());
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("<svg[^>]*width=\"([0-9.]+)[a-z]*\"[^>]*height=\"([0-9.]+)"))
          .match(text);
  ASSERT_TRUE(size.hasMatch()) << text.left(400).toStdString();
  EXPECT_EQ(size.captured(1).toDouble(), 1600);
  EXPECT_EQ(size.captured(2).toDouble(), 1200);
  // Every curve of the pile is in the file, one path each at least.
  EXPECT_GE(text.count(QStringLiteral("<path")), 6);
}

// The close button and Ctrl+W hide the window and keep it; opening it again
// shows the same window with the pile as it is now.
TEST_F(ChartWindowTest, ClosingHidesItAndOpeningAgainShowsThePileAsItIs)
{
  OpenChartWindow();
  ChartWindow* first = chartWindow;
  WindowWidgetOf(chartWindow)->close();
  ASSERT_TRUE(PumpUntil([&] { return !WindowWidgetOf(chartWindow)->isVisible(); }));
  PressPile({"1.2"});

  OpenChartWindow();
  EXPECT_EQ(chartWindow, first);
  EXPECT_EQ(PileEntries(), 1u);
  QTest::keyClick(WindowWidgetOf(chartWindow), Qt::Key_W, Qt::ControlModifier);
  ASSERT_TRUE(PumpUntil([&] { return !WindowWidgetOf(chartWindow)->isVisible(); }));
}
