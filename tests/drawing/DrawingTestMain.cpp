// One application object for the whole test program: the surfaces the areas
// paint into need the GUI toolkit, and so does listing the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv)
{
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BApplication app("application/x-vnd.tarvex-drawing-test");
  return RUN_ALL_TESTS();
}
