// Starts a program and reports, from outside it, when its window first shows
// painted pixels and how much memory the program held at most. It watches the
// X server, not the program: the new top-level window gets a DAMAGE object
// at creation, and the first damage after which the window holds more than
// one colour is the first painted frame. Nothing is polled and nothing is
// injected into the program.
//   first_frame WIDTH HEIGHT PROGRAM [ARGUMENTS...]
// prints "first_frame_ms=<ms> peak_rss_kib=<KiB> status=<exit status>".
// Once the frame is seen, the window is closed as a window manager closes it
// (WM_DELETE_WINDOW), so that the peak includes an orderly end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "DamageWatch.h"
#include "WmDelete.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A frame is painted once the window shows more than its background: more
// than one colour anywhere in it.
bool HoldsMoreThanOneColour(Display* display, Window window, int width, int height)
{
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr)
    return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool varied = false;
  for (int y = 0; y < height && !varied; y++) {
    for (int x = 0; x < width && !varied; x++)
      varied = XGetPixel(image, x, y) != first;
  }
  XDestroyImage(image);
  return varied;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: first_frame WIDTH HEIGHT PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  int damageEvent = 0;
  Display* display = OpenDamageDisplay("first_frame", &damageEvent);
  if (display == nullptr)
    return 1;

  // A program that never paints must not hang the benchmark.
  alarm(120);
  const double start = Now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[3], nullptr, nullptr, &argv[3], environ) != 0) {
    std::fprintf(stderr, "first_frame: cannot start %s\n", argv[3]);
    return 1;
  }

  std::map<Window, Damage> watched;
  double firstFrame = -1;
  Window painted = 0;
  while (firstFrame < 0) {
    XEvent event;
    XNextEvent(display, &event);
    const double at = Now();
    const Window damaged = DamagedWindow(display, damageEvent, event, &watched);
    XWindowAttributes attributes{};
    if (damaged != 0 && XGetWindowAttributes(display, damaged, &attributes) != 0
        && attributes.width == width && attributes.height == height
        && attributes.map_state == IsViewable
        && HoldsMoreThanOneColour(display, damaged, width, height)) {
      firstFrame = at - start;
      painted = damaged;
    }
  }

  SendWmDelete(display, painted);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::printf("first_frame_ms=%.2f peak_rss_kib=%ld status=%d\n", firstFrame, usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  XCloseDisplay(display);
  return 0;
}
