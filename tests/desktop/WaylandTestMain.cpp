// The Wayland tests build the real window in one application object that
// talks to the compositor named by WAYLAND_DISPLAY (run-weston.sh starts one).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Application.h"

int RunAndCloseOnce();
int RunSession();

// With --close-once the program starts the window, closes it and ends, once
// (run-close-loop.sh runs it many times in a row); with --session it runs a
// whole session of the program (WaylandSession.cpp); otherwise it runs the
// tests.
int main(int argc, char** argv)
{
  const bool closeOnce = argc == 2 && std::strcmp(argv[1], "--close-once") == 0;
  const bool session = argc == 2 && std::strcmp(argv[1], "--session") == 0;
  if (!closeOnce && !session)
    testing::InitGoogleTest(&argc, argv);
  if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr,
                 "wayland_tests: WAYLAND_DISPLAY is not set (run them through run-weston.sh)\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "wayland", 1);
  // A death test's child runs its program again from main, so each child has
  // an application object and a compositor connection of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto* app = new BApplication("application/x-vnd.brensa-tarvex");
  if (closeOnce)
    return RunAndCloseOnce();
  if (session)
    return RunSession();
  const int result = RUN_ALL_TESTS();
  delete app;
  return result;
}
