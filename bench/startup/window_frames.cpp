// Counts the frames a program's windows present before they show their
// complete content, seen from outside through the X server's DAMAGE
// extension: the main window at start and, with --open, a second window
// opened from the main window's menu by two clicks (XTest). Every damage of
// a watched window is followed by one read of its pixels; each new picture
// is a presented frame, and the picture the window holds once it has been
// quiet for a while is its complete content.
//   window_frames WIDTH HEIGHT [--open TITLE_X TITLE_Y WIDTH2 HEIGHT2] PROGRAM [ARGS...]
// TITLE_X, TITLE_Y: where the menu's title is, from the main window's
// top-left corner; the menu's first item is clicked once its pop-up is
// drawn. Prints one line per window:
//   main first_ms=<ms> complete_ms=<ms> frames=<n>
//   open first_ms=<ms from the click> complete_ms=<ms> frames=<n>
// frames=1 means the first frame shown was the complete one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include "DamageWatch.h"
#include "WmDelete.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A window counts as settled once it has shown no new picture for this long:
// less than the half period of a text cursor's blinking (Qt: 500 ms).
constexpr double kQuietMs = 300;

// The window's pixels as one hash, and whether they hold more than one
// colour (a window holding only its background shows nothing yet).
struct Picture {
  uint64_t hash = 0;
  bool varied = false;
};

std::optional<Picture> Read(Display* display, Window window, int width, int height)
{
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr)
    return std::nullopt;
  Picture picture;
  uint64_t hash = 1469598103934665603ull;
  const unsigned long first = XGetPixel(image, 0, 0);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      const unsigned long pixel = XGetPixel(image, x, y);
      picture.varied = picture.varied || pixel != first;
      hash = (hash ^ pixel) * 1099511628211ull;
    }
  }
  if (const char* trace = getenv("WINDOW_FRAMES_TRACE"); trace != nullptr && *trace == '/') {
    static int count = 0;
    const std::string name = std::string(trace) + "-" + std::to_string(count++) + ".ppm";
    if (FILE* file = std::fopen(name.c_str(), "wb")) {
      std::fprintf(file, "P6 %d %d 255\n", width, height);
      for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
          const unsigned long pixel = XGetPixel(image, x, y);
          const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                        static_cast<unsigned char>(pixel >> 8),
                                        static_cast<unsigned char>(pixel)};
          std::fwrite(rgb, 1, 3, file);
        }
      }
      std::fclose(file);
    }
  }
  XDestroyImage(image);
  picture.hash = hash;
  return picture;
}

struct Watcher {
  Watcher(Display* display_, int damageEvent_, int width_, int height_)
      : display(display_), damageEvent(damageEvent_), width(width_), height(height_)
  {
  }

  Display* display;
  int damageEvent;
  int width;
  int height;

  Window window = 0;
  std::map<Window, Damage> damages;
  std::map<Window, bool> overrideRedirect;
  // Each new picture of the watched window, with when it was seen.
  struct Frame {
    double at;
    uint64_t hash;
  };
  std::vector<Frame> frames;
  Window popup = 0;  // the last override-redirect window mapped

  // Handles one event; a new top-level window gets a DAMAGE object.
  void Handle(XEvent& event, double at)
  {
    if (event.type == CreateNotify)
      overrideRedirect[event.xcreatewindow.window] = event.xcreatewindow.override_redirect != 0;
    const Window drawn = DamagedWindow(display, damageEvent, event, &damages);
    if (event.type == MapNotify) {
      if (getenv("WINDOW_FRAMES_TRACE") != nullptr)
        std::fprintf(stderr, "map %lx at %.2f override=%d\n", event.xmap.window, at,
                     static_cast<int>(overrideRedirect[event.xmap.window]));
      if (overrideRedirect[event.xmap.window])
        popup = event.xmap.window;
    } else if (drawn != 0) {
      if (window != 0 && drawn != window)
        return;
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, drawn, &attributes) == 0 || attributes.width != width ||
          attributes.height != height || attributes.map_state != IsViewable ||
          attributes.override_redirect)
        return;
      const std::optional<Picture> picture = Read(display, drawn, width, height);
      if (getenv("WINDOW_FRAMES_TRACE") != nullptr && picture)
        std::fprintf(stderr, "damage %lx at %.2f varied=%d hash=%llx\n", drawn, at,
                     picture->varied, static_cast<unsigned long long>(picture->hash));
      if (!picture || (!picture->varied && frames.empty()))
        return;
      window = drawn;
      if (frames.empty() || frames.back().hash != picture->hash)
        frames.push_back({at, picture->hash});
    }
  }
};

// Runs events until the watched window has shown a picture and then none new
// for kQuietMs; false on the overall deadline.
bool Settle(Watcher& watcher, double deadline)
{
  while (true) {
    const double quietEnd =
        watcher.frames.empty() ? deadline : std::min(deadline, watcher.frames.back().at + kQuietMs);
    XEvent event;
    if (!NextEvent(watcher.display, event, quietEnd))
      return !watcher.frames.empty() && Now() < deadline;
    watcher.Handle(event, Now());
  }
}

void Report(const char* what, const Watcher& watcher, double from)
{
  const uint64_t complete = watcher.frames.back().hash;
  size_t index = 0;
  while (watcher.frames[index].hash != complete)
    index++;
  std::printf("%s first_ms=%.2f complete_ms=%.2f frames=%zu\n", what,
              watcher.frames.front().at - from, watcher.frames[index].at - from, index + 1);
}

void Click(Display* display, int x, int y)
{
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_frames WIDTH HEIGHT [--open TITLE_X TITLE_Y WIDTH2 "
                         "HEIGHT2] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  int next = 3;
  bool open = false;
  int titleX = 0, titleY = 0, width2 = 0, height2 = 0;
  if (std::strcmp(argv[next], "--open") == 0 && argc >= 9) {
    open = true;
    titleX = std::atoi(argv[4]);
    titleY = std::atoi(argv[5]);
    width2 = std::atoi(argv[6]);
    height2 = std::atoi(argv[7]);
    next = 8;
  }
  int damageEvent = 0, xtest = 0;
  Display* display = OpenDamageDisplay("window_frames", &damageEvent);
  if (display == nullptr)
    return 1;
  if (!XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
    std::fprintf(stderr, "window_frames: the X server has no XTEST extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);

  alarm(120);
  const double start = Now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[next], nullptr, nullptr, &argv[next], environ) != 0) {
    std::fprintf(stderr, "window_frames: cannot start %s\n", argv[next]);
    return 1;
  }

  Watcher main(display, damageEvent, width, height);
  if (!Settle(main, start + 60000)) {
    std::fprintf(stderr, "window_frames: the main window showed nothing\n");
    return 1;
  }
  Report("main", main, start);

  int status = 0;
  Window secondWindow = 0;
  if (open) {
    int x = 0, y = 0;
    Window ignored = 0;
    XTranslateCoordinates(display, main.window, root, titleX, titleY, &x, &y, &ignored);
    Watcher second(display, damageEvent, width2, height2);
    second.damages = main.damages;
    second.overrideRedirect = main.overrideRedirect;
    Click(display, x, y);
    // The pop-up is drawn once it has been quiet a moment; its first item
    // lies just below its top.
    double popupSeen = -1;
    while (popupSeen < 0 || Now() < popupSeen + 200) {
      XEvent event;
      if (!NextEvent(display, event, popupSeen < 0 ? start + 60000 : popupSeen + 200))
        continue;
      second.Handle(event, Now());
      if (second.popup != 0 && popupSeen < 0)
        popupSeen = Now();
      if (Now() > start + 60000) {
        std::fprintf(stderr, "window_frames: the menu did not open\n");
        return 1;
      }
    }
    XWindowAttributes menu{};
    XGetWindowAttributes(display, second.popup, &menu);
    int menuX = 0, menuY = 0;
    XTranslateCoordinates(display, second.popup, root, 0, 0, &menuX, &menuY, &ignored);
    XTestFakeMotionEvent(display, -1, menuX + 20, menuY + 12, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    const double clicked = Now();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    if (!Settle(second, clicked + 60000)) {
      std::fprintf(stderr, "window_frames: the second window showed nothing\n");
      return 1;
    }
    Report("open", second, clicked);
    secondWindow = second.window;
  }

  if (open)
    SendWmDelete(display, secondWindow);
  SendWmDelete(display, main.window);
  alarm(20);
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
