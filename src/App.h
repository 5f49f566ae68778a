// TarvexApplication: registers the application and opens its main window.
#pragma once

#include "platform/Application.h"

class TarvexWindow;

class TarvexApplication : public BApplication {
public:
  TarvexApplication();

private:
  TarvexWindow* fMainWindow;
};
