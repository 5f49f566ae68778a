// TarvexApplication: registers the application and opens its main window,
// with the calculation file named on the command line, if any. main() makes
// it, runs its loop and deletes it; the window itself, its menus and its
// commands are TarvexWindow's (shell/Window.h). A quit request goes to the
// main window first while it keeps a calculation file (shell/QuitQuestion.h).
#pragma once

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Messenger.h"

class TarvexWindow;

class TarvexApplication : public BApplication {
public:
  // arguments: the program's own (argv without the program's name), never
  // handed to the toolkit. The first is a calculation file to open once the
  // window is shown; any more are named on the standard error and left.
  explicit TarvexApplication(const std::vector<std::string>& arguments = {});

  bool QuitRequested() override;

private:
  TarvexWindow* fMainWindow;
  BMessenger fMainMessenger;
};
