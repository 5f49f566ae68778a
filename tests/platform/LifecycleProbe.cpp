// A whole program on the kit, for tests of how it ends: each scenario runs
// the application's loop and must return 0 without hanging.
//   close        the window manager closes the window
//   alert        the application quits while an alert is up
//   flood        200 presses queued faster than handled, then a close
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "FormWindow.h"
#include "KitTesting.h"
#include "platform/Alert.h"
#include "platform/Application.h"

namespace {

constexpr uint32 kMsgAlert = 'Alrt';
std::atomic<int> gPresses{0};

class ProbeWindow : public FormWindow {
public:
  using FormWindow::FormWindow;

  void MessageReceived(BMessage* message) override
  {
    if (message->what == kMsgAlert) {
      (new BAlert("Busy", "An alert", "Ok"))->Go();
      return;
    }
    if (message->what == kMsgPress)
      gPresses++;
    FormWindow::MessageReceived(message);
  }

  bool QuitRequested() override
  {
    be_app->PostMessage(B_QUIT_REQUESTED);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv)
{
  const char* scenario = argc > 1 ? argv[1] : "close";
  auto* app = new BApplication("application/x-vnd.tarvex-probe");
  HookLog log;
  auto* window = new ProbeWindow(log);
  window->Show();

  if (std::strcmp(scenario, "close") == 0) {
    QTimer::singleShot(100, [window] { kit_testing::WindowWidgetOf(window)->close(); });
  } else if (std::strcmp(scenario, "alert") == 0) {
    window->PostMessage(kMsgAlert);
    QTimer::singleShot(50, [] {
      kit_testing::PumpUntil([] { return kit_testing::CurrentAlert() != nullptr; });
      be_app->PostMessage(B_QUIT_REQUESTED);
    });
  } else if (std::strcmp(scenario, "flood") == 0) {
    QTimer::singleShot(50, [window] {
      auto* button = qobject_cast<QPushButton*>(kit_testing::WidgetOf(window->view->button));
      for (int i = 0; i < 200; i++)
        button->click();
      kit_testing::WindowWidgetOf(window)->close();
    });
  } else {
    std::fprintf(stderr, "unknown scenario %s\n", scenario);
    return 2;
  }

  app->Run();
  delete app;
  if (std::strcmp(scenario, "flood") == 0 && gPresses.load() != 200) {
    std::fprintf(stderr, "handled %d presses of 200\n", gPresses.load());
    return 1;
  }
  return 0;
}
