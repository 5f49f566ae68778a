// Asks a window to close the way a window manager does.
//   wm_close WINDOW_ID
#include "WmDelete.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: wm_close WINDOW_ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wm_close: cannot open the display\n");
    return 1;
  }
  SendWmDelete(display, std::strtoul(argv[1], nullptr, 0));
  XCloseDisplay(display);
  return 0;
}
