// Measures the resident set of a running Tarvex from outside, through the X
// server and /proc: starts the program, types r/d 0.10 and then PRESSES D/d
// values into its D/d field, cycling DISTINCT values (1.10, 1.11, ...), each
// entered with Return (XTest) and waited for until the chart's pixels
// change (X DAMAGE) and then stay unchanged for QUIET_MS. The chart's pile
// is full after the first DISTINCT presses; from then on every press
// repeats a curve already in it. Reads the program's /proc/PID/status
// (VmRSS, RssAnon, RssFile) after the first DISTINCT presses, at every
// 500th press and after the last one, and prints the growth beyond the
// first DISTINCT presses against LIMIT_KIB.
//   press_memory PRESSES DISTINCT QUIET_MS LIMIT_KIB TARVEX
// PRESS_MEMORY_SMAPS=DIR keeps a copy of /proc/PID/smaps at each reading
// there (smaps-N, N the presses so far), to see which mappings grew.
// Exits 0 when the resident set grew by less than LIMIT_KIB, 1 when not, 2
// when the measurement failed (the window did not appear, a press changed
// no pixel of the chart, the program did not end cleanly).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "WmDelete.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWindowWidth = 381;
constexpr int kWindowHeight = 371;
constexpr int kChartX = 30;
constexpr int kChartY = 129;
constexpr int kChartWidth = 311;
constexpr int kChartHeight = 211;
// Bounds: the window's first frame, one press.
constexpr double kStartBoundMs = 60000;
constexpr double kPressBoundMs = 30000;

double Now()
{
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
  return 0;
}

// The program's resident set as the kernel counts it, in KiB: all of it,
// its anonymous pages (heap, arenas, stacks) and its file pages (code and
// mapped files, shared with other processes).
struct Resident {
  long total = -1;
  long anonymous = -1;
  long file = -1;
};

Resident ReadResident(pid_t pid)
{
  Resident resident;
  char path[64];
  std::snprintf(path, sizeof(path), "/proc/%d/status", static_cast<int>(pid));
  FILE* status = std::fopen(path, "r");
  if (status == nullptr)
    return resident;
  char line[256];
  while (std::fgets(line, sizeof(line), status) != nullptr) {
    long value = 0;
    if (std::sscanf(line, "VmRSS: %ld", &value) == 1)
      resident.total = value;
    else if (std::sscanf(line, "RssAnon: %ld", &value) == 1)
      resident.anonymous = value;
    else if (std::sscanf(line, "RssFile: %ld", &value) == 1)
      resident.file = value;
  }
  std::fclose(status);
  return resident;
}

class Probe {
public:
  Probe(Display* display, int damageEvent) : fDisplay(display), fDamageEvent(damageEvent) {}

  // Starts the program and waits for its main window to show more than one
  // colour and then stay still; the window is then watched for damage.
  bool Start(const char* path)
  {
    char* arguments[] = {const_cast<char*>(path), nullptr};
    if (posix_spawnp(&fPid, path, nullptr, nullptr, arguments, environ) != 0) {
      std::fprintf(stderr, "press_memory: cannot start %s\n", path);
      return false;
    }
    const double deadline = Now() + kStartBoundMs;
    while (fWindow == 0) {
      XEvent event;
      if (!NextEvent(event, deadline))
        return false;
      if (event.type == CreateNotify) {
        XDamageCreate(fDisplay, event.xcreatewindow.window, XDamageReportNonEmpty);
        XFlush(fDisplay);
      } else if (event.type == fDamageEvent + XDamageNotify) {
        const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
        XDamageSubtract(fDisplay, notify->damage, None, None);
        if (IsMainWindow(notify->drawable) && Varied(notify->drawable))
          fWindow = notify->drawable;
      }
    }
    fChart = ChartHash();
    return Settle(300, kStartBoundMs);
  }

  pid_t Pid() const { return fPid; }
  Window MainWindow() const { return fWindow; }

  // Runs events until the window has had no damage for quietMs.
  bool Settle(double quietMs, double boundMs)
  {
    const double deadline = Now() + boundMs;
    fDamaged = Now();
    while (Now() < deadline) {
      XEvent event;
      if (!NextEvent(event, std::min(deadline, fDamaged + quietMs)))
        return Now() < deadline;
      Handle(event);
    }
    return false;
  }

  // Gives the window the keyboard's focus (no window manager runs here).
  void Focus()
  {
    XSetInputFocus(fDisplay, fWindow, RevertToPointerRoot, CurrentTime);
    XSync(fDisplay, False);
  }

  // Selects the focused field's text and types text over it.
  void Replace(const std::string& text)
  {
    const KeyCode control = XKeysymToKeycode(fDisplay, XK_Control_L);
    XTestFakeKeyEvent(fDisplay, control, True, CurrentTime);
    Key(XK_a);
    XTestFakeKeyEvent(fDisplay, control, False, CurrentTime);
    for (char c : text) {
      if (c == '.')
        Key(XK_period);
      else if (c == '\t')
        Key(XK_Tab);
      else
        Key(XK_0 + static_cast<KeySym>(c - '0'));
    }
    XFlush(fDisplay);
  }

  // Presses Return and runs events until the chart has changed and then not
  // for quietMs; false when it did not change within the bound.
  // repeat: the press enters a point the pile holds already, which draws
  // its cross lines again over the same pixels: a new frame of the window
  // is then its answer, not a new picture of the chart.
  bool Press(double quietMs, bool repeat)
  {
    const KeyCode key = XKeysymToKeycode(fDisplay, XK_Return);
    fChanged = -1;
    fDamaged = -1;
    XTestFakeKeyEvent(fDisplay, key, True, CurrentTime);
    XTestFakeKeyEvent(fDisplay, key, False, CurrentTime);
    XFlush(fDisplay);
    const double deadline = Now() + kPressBoundMs;
    while (true) {
      const double answered = repeat ? fDamaged : fChanged;
      const double until = answered < 0 ? deadline : std::min(deadline, answered + quietMs);
      XEvent event;
      if (!NextEvent(event, until))
        break;
      Handle(event);
    }
    return (repeat ? fDamaged : fChanged) >= 0;
  }

private:
  bool NextEvent(XEvent& event, double deadline)
  {
    while (XPending(fDisplay) == 0) {
      const double left = deadline - Now();
      if (left <= 0)
        return false;
      pollfd descriptor{ConnectionNumber(fDisplay), POLLIN, 0};
      poll(&descriptor, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(fDisplay, &event);
    return true;
  }

  // A damage of the window: the chart is read, and a new picture of it is a
  // change.
  void Handle(XEvent& event)
  {
    if (event.type != fDamageEvent + XDamageNotify)
      return;
    const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
    XDamageSubtract(fDisplay, notify->damage, None, None);
    if (notify->drawable != fWindow)
      return;
    fDamaged = Now();
    const uint64_t hash = ChartHash();
    if (hash != fChart) {
      fChart = hash;
      fChanged = fDamaged;
    }
  }

  bool IsMainWindow(Window window)
  {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(fDisplay, window, &attributes) != 0 &&
           attributes.width == kWindowWidth && attributes.height == kWindowHeight &&
           attributes.map_state == IsViewable && !attributes.override_redirect;
  }

  bool Varied(Window window)
  {
    XImage* image = XGetImage(fDisplay, window, 0, 0, kWindowWidth, kWindowHeight, AllPlanes,
                              ZPixmap);
    if (image == nullptr)
      return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < kWindowHeight && !varied; y += 4) {
      for (int x = 0; x < kWindowWidth && !varied; x++)
        varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
  }

  uint64_t ChartHash()
  {
    XImage* image = XGetImage(fDisplay, fWindow, kChartX, kChartY, kChartWidth, kChartHeight,
                              AllPlanes, ZPixmap);
    if (image == nullptr)
      return 0;
    uint64_t hash = 1469598103934665603ull;
    const int rowBytes = kChartWidth * image->bits_per_pixel / 8;
    for (int y = 0; y < kChartHeight; y++) {
      const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                        static_cast<ptrdiff_t>(y) * image->bytes_per_line;
      for (int i = 0; i < rowBytes; i++)
        hash = (hash ^ row[i]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
  }

  void Key(KeySym symbol)
  {
    const KeyCode code = XKeysymToKeycode(fDisplay, symbol);
    XTestFakeKeyEvent(fDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(fDisplay, code, False, CurrentTime);
  }

  Display* fDisplay;
  int fDamageEvent;
  pid_t fPid = 0;
  Window fWindow = 0;
  uint64_t fChart = 0;  // the hash of the chart's pixels last read
  double fChanged = -1;  // when they were last seen to change
  double fDamaged = -1;  // when the window was last damaged
};

// With PRESS_MEMORY_SMAPS set, copies the program's mappings, each with its
// resident size, to that directory.
void KeepMappings(pid_t pid, int presses)
{
  const char* directory = getenv("PRESS_MEMORY_SMAPS");
  if (directory == nullptr || *directory == '\0')
    return;
  char source[64];
  std::snprintf(source, sizeof(source), "/proc/%d/smaps", static_cast<int>(pid));
  const std::string target = std::string(directory) + "/smaps-" + std::to_string(presses);
  FILE* in = std::fopen(source, "r");
  FILE* out = std::fopen(target.c_str(), "w");
  char buffer[8192];
  size_t length = 0;
  while (in != nullptr && out != nullptr && (length = std::fread(buffer, 1, sizeof(buffer), in)) > 0)
    std::fwrite(buffer, 1, length, out);
  if (in != nullptr)
    std::fclose(in);
  if (out != nullptr)
    std::fclose(out);
}

void PrintResident(const char* when, const Resident& now, const Resident& base)
{
  std::printf("%-24s %9ld %+9ld %+9ld %+9ld\n", when, now.total, now.total - base.total,
              now.anonymous - base.anonymous, now.file - base.file);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 6) {
    std::fprintf(stderr, "usage: press_memory PRESSES DISTINCT QUIET_MS LIMIT_KIB TARVEX\n");
    return 2;
  }
  const int presses = std::atoi(argv[1]);
  const int distinct = std::atoi(argv[2]);
  const double quietMs = std::atof(argv[3]);
  const long limitKiB = std::atol(argv[4]);
  if (distinct < 2 || presses <= distinct || quietMs <= 0 || limitKiB <= 0) {
    std::fprintf(stderr,
                 "press_memory: DISTINCT must be 2 or more, PRESSES more than DISTINCT, "
                 "QUIET_MS and LIMIT_KIB above 0\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "press_memory: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0, xtest = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
    std::fprintf(stderr, "press_memory: the X server lacks DAMAGE or XTEST\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // The pointer stays off the window: over the chart it would bring up a
  // read-out.
  XTestFakeMotionEvent(display, -1, DisplayWidth(display, 0) - 2, DisplayHeight(display, 0) - 2,
                       CurrentTime);
  XSync(display, False);
  // A hang ends the run.
  alarm(static_cast<unsigned>(300 + presses));

  Probe probe(display, damageEvent);
  const auto stop = [&](const char* why) {
    std::fprintf(stderr, "press_memory: %s\n", why);
    if (probe.Pid() > 0)
      kill(probe.Pid(), SIGTERM);
    return 2;
  };
  if (!probe.Start(argv[5]))
    return stop("the main window did not appear");
  probe.Focus();
  probe.Settle(100, kPressBoundMs);
  probe.Replace("0.10\t");

  std::printf("%-24s %9s %9s %9s %9s\n", "resident set (KiB)", "VmRSS", "growth", "anon",
              "file");
  const Resident start = ReadResident(probe.Pid());
  PrintResident("before the first press", start, start);
  Resident base;
  for (int press = 1; press <= presses; press++) {
    char diameterRatio[16];
    std::snprintf(diameterRatio, sizeof(diameterRatio), "%.2f",
                  1.10 + 0.01 * ((press - 1) % distinct));
    probe.Replace(diameterRatio);
    if (!probe.Press(quietMs, press > distinct)) {
      std::fprintf(stderr, "press_memory: press %d (D/d %s) was not answered by a new frame\n",
                   press, diameterRatio);
      return stop("a press was not answered by a new frame");
    }
    char when[32];
    std::snprintf(when, sizeof(when), "after %d presses", press);
    if (press == distinct) {
      base = ReadResident(probe.Pid());
      KeepMappings(probe.Pid(), press);
      PrintResident(when, base, start);
    } else if (press > distinct && (press % 500 == 0 || press == presses)) {
      PrintResident(when, ReadResident(probe.Pid()), base);
      KeepMappings(probe.Pid(), press);
    }
  }
  const Resident end = ReadResident(probe.Pid());
  if (base.total < 0 || end.total < 0)
    return stop("the program's /proc/PID/status could not be read");
  const long growth = end.total - base.total;
  const bool met = growth < limitKiB;
  std::printf("\ngoal: resident growth over %d presses beyond the first %d: %+ld KiB "
              "(anonymous %+ld, file %+ld), limit < %ld KiB  %s\n",
              presses - distinct, distinct, growth, end.anonymous - base.anonymous,
              end.file - base.file, limitKiB, met ? "met" : "NOT MET");
  std::fflush(stdout);

  SendWmDelete(display, probe.MainWindow());
  alarm(30);
  int status = 0;
  waitpid(probe.Pid(), &status, 0);
  XCloseDisplay(display);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "press_memory: the program did not end cleanly\n");
    return 2;
  }
  return met ? 0 : 1;
}
