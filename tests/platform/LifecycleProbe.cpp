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
#include <cstdlib>
#include <cstring>
#include <functional>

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

// Waits for done(); a wait that never ends is a failure of its own (status 4),
// not a hang.
void Await(const std::function<bool()>& done, const char* what)
{
  if (!kit_testing::PumpUntil(done)) {
    std::fprintf(stderr, "%s did not come within %d s\n", what, kit_testing::kWaitMs / 1000);
    std::_Exit(4);
  }
}

// The window is up: its widget shown and its first repaint drawn.
void AwaitShown(BWindow* window, HookLog& log)
{
  Await(
      [&] {
        QWidget* widget = kit_testing::WindowWidgetOf(window);
        return widget != nullptr && widget->isVisible() && log.draws.load() > 0;
      },
      "the window");
}

}  // namespace

int main(int argc, char** argv)
{
  const char* scenario = argc > 1 ? argv[1] : "close";
  auto* app = new BApplication("application/x-vnd.tarvex-probe");
  HookLog log;
  auto* window = new ProbeWindow(log);
  window->Show();

  // Each scenario starts once the loop runs and waits for what it acts on
  // (the window shown and drawn, the alert up) rather than for a time.
  if (std::strcmp(scenario, "close") == 0) {
    QTimer::singleShot(0, [window, &log] {
      AwaitShown(window, log);
      kit_testing::WindowWidgetOf(window)->close();
    });
  } else if (std::strcmp(scenario, "alert") == 0) {
    window->PostMessage(kMsgAlert);
    QTimer::singleShot(0, [] {
      Await([] { return kit_testing::CurrentAlert() != nullptr; }, "the alert");
      be_app->PostMessage(B_QUIT_REQUESTED);
    });
  } else if (std::strcmp(scenario, "flood") == 0) {
    QTimer::singleShot(0, [window, &log] {
      AwaitShown(window, log);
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
