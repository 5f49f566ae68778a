// TarvexApplication: registers the application and opens its main window.
// main() makes it, runs its loop and deletes it; the window itself, its menus
// and its commands are TarvexWindow's (shell/Window.h).
#pragma once

#include "platform/Application.h"

class TarvexWindow;

class TarvexApplication : public BApplication {
public:
  TarvexApplication();

private:
  TarvexWindow* fMainWindow;
};
