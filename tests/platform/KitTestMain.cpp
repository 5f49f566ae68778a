// One application object for the whole test program, as in the real one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as CTest does at build time) needs a GUI too.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BApplication app("application/x-vnd.tarvex-kit-test");
  return RUN_ALL_TESTS();
}
