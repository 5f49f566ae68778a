#include "shell/App.h"

#include "shell/Window.h"

TarvexApplication::TarvexApplication() : BApplication("application/x-vnd.brensa-tarvex")
{
  fMainWindow = new TarvexWindow(BRect(20, 20, 400, 390));
}

int main()
{
  TarvexApplication* app = new TarvexApplication;
  app->Run();
  delete app;
  return 0;
}
