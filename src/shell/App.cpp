#include "shell/App.h"

#include <cstdio>

#include "platform/Message.h"
#include "shell/QuitQuestion.h"
#include "shell/Window.h"

TarvexApplication::TarvexApplication(const std::vector<std::string>& arguments)
    : BApplication("application/x-vnd.brensa-tarvex")
{
  fMainWindow = new TarvexWindow(BRect(20, 20, 400, 390));
  fMainMessenger = BMessenger(fMainWindow);
  if (arguments.empty())
    return;
  // The window is shown, so that an alert about the file stands over it.
  BMessage open(MSG_OPEN_CALCULATION_FILE);
  open.AddString("path", arguments.front());
  fMainMessenger.SendMessage(&open);
  for (size_t i = 1; i < arguments.size(); i++)
    std::fprintf(stderr, "tarvex: opens one file at a time; not opened: %s\n",
                 arguments[i].c_str());
}

bool TarvexApplication::QuitRequested()
{
  if (QuitAsksMainWindow() && fMainMessenger.IsValid()) {
    fMainMessenger.SendMessage(B_QUIT_REQUESTED);
    return false;
  }
  return true;
}

int main(int argc, char** argv)
{
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; i++)
    arguments.emplace_back(argv[i]);
  TarvexApplication* app = new TarvexApplication(arguments);
  app->Run();
  delete app;
  return 0;
}
