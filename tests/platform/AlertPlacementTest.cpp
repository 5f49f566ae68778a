// An alert stands centred over its window, and wholly on the screen even
// when centring would push it past an edge or its text is taller than the
// screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <string>

#include "FormWindow.h"
#include "KitTesting.h"
#include "platform/Alert.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

constexpr uint32 kMsgShowText = 'Text';

class TextAlertWindow : public FormWindow {
public:
  TextAlertWindow(HookLog& log, std::string text) : FormWindow(log), fText(std::move(text)) {}

  void MessageReceived(BMessage* message) override
  {
    if (message->what == kMsgShowText) {
      (new BAlert("Placed", fText.c_str(), "Ok", nullptr, nullptr, B_WIDTH_AS_USUAL,
                  B_OFFSET_SPACING, B_INFO_ALERT))
          ->Go();
      return;
    }
    FormWindow::MessageReceived(message);
  }

private:
  std::string fText;
};

struct PlacementRow {
  const char* what;
  int lines;
  bool centred;  // else only kept on the screen
};

TEST(AlertPlacement, CentredOverItsWindowAndNeverPastTheScreensEdge)
{
  const PlacementRow rows[] = {{"a short alert", 2, true}, {"a tall alert", 90, false}};
  for (const PlacementRow& row : rows) {
    SCOPED_TRACE(row.what);
    std::string text;
    for (int i = 0; i < row.lines; i++)
      text += "line " + std::to_string(i) + (i + 1 < row.lines ? "\n" : "");
    HookLog log;
    auto* window = new TextAlertWindow(log, text);
    window->Show();
    window->PostMessage(kMsgShowText);
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    QWidget* alert = box->window();
    QWidget* owner = WindowWidgetOf(window);
    // The alert places itself as it is shown.
    ASSERT_TRUE(PumpUntil([&] { return alert->isVisible(); }));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = alert->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.y() << " " << frame.height();
    // Its button too: a text taller than the screen scrolls above it.
    QAbstractButton* ok = box->buttons()[0];
    const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    EXPECT_TRUE(area.contains(button)) << button.y();
    if (row.centred) {
      EXPECT_LE((frame.center() - owner->frameGeometry().center()).manhattanLength(), 8);
    } else {
      EXPECT_GT(frame.height(), owner->frameGeometry().height());
      EXPECT_EQ(box->text().count(QLatin1Char('\n')), row.lines - 1) << "the text is whole";
    }
    box->buttons()[0]->click();
    EXPECT_TRUE(PumpUntil([] { return CurrentAlert() == nullptr; }));
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }
}

}  // namespace
