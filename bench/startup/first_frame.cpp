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

double Now()
{
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Windows come and go during start-up (Qt makes a hidden leader window);
// requests on one that is already gone fail harmlessly.
int IgnoreErrors(Display*, XErrorEvent*)
{
  return 0;
}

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
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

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
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      const Window window = event.xcreatewindow.window;
      watched[window] = XDamageCreate(display, window, XDamageReportNonEmpty);
      XFlush(display);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
      XDamageSubtract(display, damage->damage, None, None);
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, damage->drawable, &attributes) != 0
          && attributes.width == width && attributes.height == height
          && attributes.map_state == IsViewable
          && HoldsMoreThanOneColour(display, damage->drawable, width, height)) {
        firstFrame = at - start;
        painted = damage->drawable;
      }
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
