// Publishing copies only the pixels a message drew into the view's frame.
// Whatever the drawing (lines, a curve, beziers, sharp triangles, texts at
// the edges, a clear, nothing) and whatever the density, the published
// frame must equal the surface byte for byte after every message, the
// surface must never share its image with the frame, and a copy a reader
// took keeps its pixels while later messages draw.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/Font.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "KitTestAccess.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/surfaces/SurfaceScale.h"
#include "platform/internal/surfaces/ViewSurface.h"

using namespace BPrivate;

namespace {

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kRed = {200, 30, 30, 255};
constexpr rgb_color kPanel = {216, 216, 216, 255};

// A 311 x 211 view (the chart's size) in a window that is never shown: the
// test holds the window's lock and ends each message as its thread would.
class PublishTest : public testing::TestWithParam<float> {
protected:
  void SetUp() override
  {
    SetSurfaceScale(GetParam());
    window = new BWindow(BRect(20, 20, 400, 300), "publish", B_TITLED_WINDOW, 0);
    window->Lock();
    view = new BView(BRect(10, 10, 320, 220), "area", B_FOLLOW_ALL_SIDES, 0);
    view->SetViewColor(kPanel);
    view->SetLowColor(kPanel);
    window->AddChild(view);
    view->Erase();
  }

  void TearDown() override
  {
    window->Unlock();
    window->Quit();
    SetSurfaceScale(1);
  }

  // What the end of a message does.
  void EndMessage() { KitTestAccess::Publish(view); }

  PublishedFrame& Frame() { return *SurfaceBridge::Of(view)->frame; }

  QImage SurfaceImage()
  {
    ViewSurface* surface = KitTestAccess::Surface(view, false);
    surface->End();
    return surface->image;
  }

  BWindow* window = nullptr;
  BView* view = nullptr;
};

struct Message {
  const char* what;
  std::function<void(BView*)> draw;
  bool draws;  // whether the surface changes (false: nothing, or the same again)
};

void Curve(BView* view)
{
  view->SetHighColor(kBlack);
  view->MovePenTo(BPoint(0, 5));
  for (int x = 1; x <= 310; x++) {
    const float column = static_cast<float>(x);
    view->StrokeLine(BPoint(column, 5 + 200 * std::exp(-column / 60.0f)));
  }
}

void CornerTexts(BView* view)
{
  BFont font(be_plain_font);
  font.SetSize(25);
  view->SetFont(&font);
  view->SetHighColor(kBlack);
  // At every edge, with accents above capitals and descenders below.
  for (BPoint at : {BPoint(-3, 20), BPoint(250, 20), BPoint(-3, 210), BPoint(240, 210),
                    BPoint(120, 110)}) {
    view->MovePenTo(at);
    view->DrawString("ÅÉgjpq|Wj");
  }
  font.SetSize(9);
  view->SetFont(&font);
  view->MovePenTo(BPoint(300, 100));
  view->DrawString("r/d 0.30");
}

const std::vector<Message> kMessages = {
    {"a curve with its cross lines", [](BView* v) {
       Curve(v);
       v->SetHighColor(kRed);
       v->StrokeLine(BPoint(100, 0), BPoint(100, 210));
       v->StrokeLine(BPoint(0, 80), BPoint(310, 80));
     }, true},
    {"nothing", [](BView*) {}, false},
    {"lines beyond every edge and a low-colour line", [](BView* v) {
       v->SetHighColor(kBlack);
       v->StrokeLine(BPoint(-50, -40), BPoint(400, 300));
       v->StrokeLine(BPoint(310, -5), BPoint(310, 215));
       v->StrokeLine(BPoint(5, 210), BPoint(305, 210));
       v->StrokeLine(BPoint(20, 30), BPoint(200, 30), B_SOLID_LOW);
     }, true},
    {"a clear, then a short line", [](BView* v) {
       v->Erase();
       v->SetHighColor(kBlack);
       v->StrokeLine(BPoint(150, 100), BPoint(151, 101));
     }, true},
    {"a clear alone", [](BView* v) { v->Erase(); }, true},
    {"a line after a clear was published", [](BView* v) {
       v->SetHighColor(kRed);
       v->StrokeLine(BPoint(40, 40), BPoint(41, 170));
     }, true},
    {"beziers and sharp triangles", [](BView* v) {
       v->SetHighColor(kBlack);
       BPoint bezier[4] = {BPoint(10, 200), BPoint(-30, -60), BPoint(330, 260), BPoint(300, 10)};
       v->StrokeBezier(bezier);
       v->FillTriangle(BPoint(60, 100), BPoint(200, 103), BPoint(60, 106));
       v->FillTriangle(BPoint(305, 0), BPoint(310, 205), BPoint(308, 210));
     }, true},
    {"a wide pen's lines, a bezier and then a thin line", [](BView* v) {
       v->SetHighColor(kRed);
       v->SetPenSize(5);
       v->StrokeLine(BPoint(70, 20), BPoint(250, 190));
       v->StrokeLine(BPoint(-3, 120), BPoint(313, 120));
       BPoint bezier[4] = {BPoint(20, 190), BPoint(90, 10), BPoint(200, 10), BPoint(290, 190)};
       v->StrokeBezier(bezier);
       v->SetPenSize(1);
       v->StrokeLine(BPoint(30, 60), BPoint(31, 61));
     }, true},
    {"texts at the edges", CornerTexts, true},
    {"the curve again, its fringe darker", Curve, true},
};

TEST_P(PublishTest, TheFrameHoldsExactlyTheSurfaceAfterEveryMessage)
{
  EndMessage();
  ASSERT_EQ(Frame().Copy(), SurfaceImage());
  for (const Message& message : kMessages) {
    SCOPED_TRACE(message.what);
    const QImage before = Frame().Copy();
    message.draw(view);
    EndMessage();
    const QImage published = Frame().Copy();
    EXPECT_EQ(published, SurfaceImage());
    EXPECT_EQ(published.devicePixelRatio(), GetParam());
    // The copy taken before the message still holds the earlier frame.
    EXPECT_EQ(before == published, !message.draws);
    // Drawing never shares the surface's pixels with the frame (which
    // would make the next drawing copy them all).
    EXPECT_TRUE(KitTestAccess::Surface(view, false)->image.isDetached());
  }
}

// A message drawn on in pieces, each a message of its own, ends in the same
// frame as the same drawing in one message: what a message leaves out of
// its copy is never missing later.
TEST_P(PublishTest, PiecesPublishedOneByOneEndInTheWholeDrawing)
{
  for (const Message& message : kMessages) {
    message.draw(view);
    EndMessage();
  }
  const QImage pieces = Frame().Copy();
  view->Erase();
  for (const Message& message : kMessages)
    message.draw(view);
  EndMessage();
  EXPECT_EQ(pieces, Frame().Copy());
}

INSTANTIATE_TEST_SUITE_P(Densities, PublishTest, testing::Values(1.0f, 1.25f, 1.5f, 2.0f, 3.0f),
                         [](const testing::TestParamInfo<float>& density) {
                           return "x" + std::to_string(static_cast<int>(density.param * 100));
                         });

}  // namespace
