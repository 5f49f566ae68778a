// Times a press from outside two programs, through the X server: from the
// Return key's event (XTest) to the last change of the chart's pixels, for a
// subject (Tarvex) and a floor (bench_floor_chart) running side by side
// under one X server, each with a pile of CURVES distinct curves entered
// first. Each program's main window (381 x 371) gets a DAMAGE object; after
// every damage the chart's 311 x 211 pixels at (30, 129) are read once, and a
// new picture is a change. A press counts as done once the chart has shown
// no new picture for QUIET_MS; its time is that of the last new picture.
//   press_pixels CURVES PRESSES QUIET_MS LIMIT SUBJECT FLOOR
// The pile: D/d from 1.01 to 3 in CURVES steps at r/d 0.10, typed into the
// D/d field (Ctrl+A, the digits) and entered with Return, each waited for
// until the chart changed. Then two untimed presses and PRESSES rounds, each
// a press of the subject and of the floor (which goes first alternates),
// each press typing one of two D/d values of the pile in turn, so that every
// press changes pixels (its cross lines and curve go on top). Prints one
// line per round and a goal line: the medians of the two times, and the
// median, lowest and highest ratio of the rounds' subject / floor, judged
// against LIMIT (0: no goal). Exits 1 when the goal is missed, 2 when the
// measurement failed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "DamageWatch.h"
#include "WmDelete.h"

#include <algorithm>
#include <cmath>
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
#include <vector>

extern char** environ;

namespace {

constexpr int kWindowWidth = 381;
constexpr int kWindowHeight = 371;
constexpr int kChartX = 30;
constexpr int kChartY = 129;
constexpr int kChartWidth = 311;
constexpr int kChartHeight = 211;
// Before a Return, the window must have been still this long (its field
// drawn after the typing, its focus frame after a change of focus).
constexpr double kSettleMs = 100;
// Bounds: a window's first frame, a press of the pile, a timed press.
constexpr double kStartBoundMs = 60000;
constexpr double kPileBoundMs = 5000;
constexpr double kPressBoundMs = 30000;

// PRESS_PIXELS_TRACE set and not empty: each stage on stderr, with the
// time, and each timed press's new pictures of the chart.
bool Tracing()
{
  const char* trace = getenv("PRESS_PIXELS_TRACE");
  return trace != nullptr && *trace != '\0';
}

void Trace(const char* stage)
{
  if (Tracing())
    std::fprintf(stderr, "%.1f %s\n", Now(), stage);
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Program {
  const char* path = nullptr;
  pid_t pid = 0;
  Window window = 0;
  uint64_t chart = 0;   // the hash of the chart's pixels last read
  double changed = -1;  // when they were last seen to change
  double damaged = -1;  // when the window was last damaged
  int presses = 0;      // timed and untimed, for the alternation
  int changes = 0;      // the chart's new pictures in the current press
};

class Probe {
public:
  Probe(Display* display, int damageEvent) : fDisplay(display), fDamageEvent(damageEvent) {}

  // Starts the program and waits for its main window to show more than one
  // colour; the window is then watched for damage.
  bool Start(Program& program)
  {
    char* arguments[] = {const_cast<char*>(program.path), nullptr};
    if (posix_spawnp(&program.pid, program.path, nullptr, nullptr, arguments, environ) != 0) {
      std::fprintf(stderr, "press_pixels: cannot start %s\n", program.path);
      return false;
    }
    const double deadline = Now() + kStartBoundMs;
    while (program.window == 0) {
      XEvent event;
      if (!NextEvent(fDisplay, event, deadline))
        return false;
      const Window damaged = DamagedWindow(fDisplay, fDamageEvent, event);
      if (damaged != 0 && IsMainWindow(damaged) && Varied(damaged))
        program.window = damaged;
    }
    fPrograms.push_back(&program);
    program.chart = ChartHash(program.window);
    return Settle(program, 300, kStartBoundMs);
  }

  // Runs events until the program's window has had no damage for quietMs.
  bool Settle(Program& program, double quietMs, double boundMs)
  {
    const double deadline = Now() + boundMs;
    program.damaged = Now();
    while (Now() < deadline) {
      XEvent event;
      if (!NextEvent(fDisplay, event, std::min(deadline, program.damaged + quietMs)))
        return Now() < deadline;
      Handle(event);
    }
    return false;
  }

  // Gives the window the keyboard's focus (no window manager runs here).
  void Focus(Program& program)
  {
    XSetInputFocus(fDisplay, program.window, RevertToPointerRoot, CurrentTime);
    XSync(fDisplay, False);
  }

  void Type(const std::string& text)
  {
    for (char c : text) {
      if (c == '.')
        Key(XK_period);
      else if (c == '\t')
        Key(XK_Tab);
      else
        Key(XK_0 + static_cast<KeySym>(c - '0'));
    }
  }

  // Back to the field before (Shift+Tab).
  void BackTab()
  {
    const KeyCode shift = XKeysymToKeycode(fDisplay, XK_Shift_L);
    XTestFakeKeyEvent(fDisplay, shift, True, CurrentTime);
    Key(XK_Tab);
    XTestFakeKeyEvent(fDisplay, shift, False, CurrentTime);
    XFlush(fDisplay);
  }

  void SelectAll()
  {
    const KeyCode control = XKeysymToKeycode(fDisplay, XK_Control_L);
    XTestFakeKeyEvent(fDisplay, control, True, CurrentTime);
    Key(XK_a);
    XTestFakeKeyEvent(fDisplay, control, False, CurrentTime);
    XFlush(fDisplay);
  }

  // Presses Return and runs events until the chart has changed and then not
  // for quietMs (waitForQuiet) or just until it has changed; the time from
  // the key's event to the last change, or a negative time when the chart
  // did not change within boundMs.
  double Press(Program& program, double quietMs, double boundMs, bool waitForQuiet)
  {
    const KeyCode key = XKeysymToKeycode(fDisplay, XK_Return);
    program.changed = -1;
    program.changes = 0;
    // Timed from the moment the key's event is sent: on a loaded machine
    // the program can have drawn before this process returns from a
    // round trip to the server.
    const double pressed = Now();
    XTestFakeKeyEvent(fDisplay, key, True, CurrentTime);
    XTestFakeKeyEvent(fDisplay, key, False, CurrentTime);
    XFlush(fDisplay);
    program.presses++;
    const double deadline = pressed + boundMs;
    while (true) {
      if (program.changed >= 0 && !waitForQuiet)
        break;
      const double until =
          program.changed < 0 ? deadline : std::min(deadline, program.changed + quietMs);
      XEvent event;
      if (!NextEvent(fDisplay, event, until))
        break;
      Handle(event);
    }
    if (waitForQuiet && Tracing())
      std::fprintf(stderr, "%s: %d new pictures, the last at %.2f ms\n", program.path,
                   program.changes, program.changed - pressed);
    return program.changed < 0 ? -1 : program.changed - pressed;
  }

private:
  // A damage of a watched window: the chart is read, and a new picture of
  // it is a change.
  void Handle(XEvent& event)
  {
    const Window damaged = DamagedWindow(fDisplay, fDamageEvent, event);
    if (damaged == 0)
      return;
    for (Program* program : fPrograms) {
      if (program->window != damaged)
        continue;
      const double at = Now();
      program->damaged = at;
      const uint64_t hash = ChartHash(program->window);
      if (hash != program->chart) {
        program->chart = hash;
        program->changed = at;
        program->changes++;
      }
    }
  }

  bool IsMainWindow(Window window)
  {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(fDisplay, window, &attributes) != 0 &&
           attributes.width == kWindowWidth && attributes.height == kWindowHeight &&
           attributes.map_state == IsViewable && !attributes.override_redirect &&
           std::none_of(fPrograms.begin(), fPrograms.end(),
                        [window](const Program* program) { return program->window == window; });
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

  uint64_t ChartHash(Window window)
  {
    XImage* image = XGetImage(fDisplay, window, kChartX, kChartY, kChartWidth, kChartHeight,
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
  std::vector<Program*> fPrograms;
};

std::string DiameterText(int index, int curves)
{
  const double ratio = curves == 1 ? 1.2 : 1.01 + (3 - 1.01) * index / (curves - 1);
  char text[16];
  std::snprintf(text, sizeof(text), "%.4f", ratio);
  return text;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 7) {
    std::fprintf(stderr, "usage: press_pixels CURVES PRESSES QUIET_MS LIMIT SUBJECT FLOOR\n");
    return 2;
  }
  const int curves = std::atoi(argv[1]);
  const int presses = std::atoi(argv[2]);
  const double quietMs = std::atof(argv[3]);
  const double limit = std::atof(argv[4]);
  if (curves < 1 || presses < 1 || quietMs <= 0) {
    std::fprintf(stderr, "press_pixels: CURVES and PRESSES must be 1 or more, QUIET_MS > 0\n");
    return 2;
  }
  int damageEvent = 0, xtest = 0;
  Display* display = OpenDamageDisplay("press_pixels", &damageEvent);
  if (display == nullptr)
    return 2;
  if (!XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
    std::fprintf(stderr, "press_pixels: the X server has no XTEST extension\n");
    return 2;
  }
  // The pointer stays off both windows: over the chart it would bring up a
  // read-out.
  XTestFakeMotionEvent(display, -1, DisplayWidth(display, 0) - 2, DisplayHeight(display, 0) - 2,
                       CurrentTime);
  XSync(display, False);
  // A hang ends the run; the bound grows with the pile.
  alarm(static_cast<unsigned>(600 + curves + presses * 10));

  Program subject, floor;
  subject.path = argv[5];
  floor.path = argv[6];
  Probe probe(display, damageEvent);
  const auto stop = [&](const char* why) {
    std::fprintf(stderr, "press_pixels: %s\n", why);
    for (Program* program : {&subject, &floor}) {
      if (program->pid > 0)
        kill(program->pid, SIGTERM);
    }
    return 2;
  };
  for (Program* program : {&subject, &floor}) {
    if (!probe.Start(*program))
      return stop("a program's main window did not appear");
    Trace("started");
  }

  // The piles: r/d 0.10 once, then each D/d, waited for until the chart
  // shows it (a press that changes no pixel is waited for kPileBoundMs).
  int unchanged = 0;
  for (Program* program : {&subject, &floor}) {
    probe.Focus(*program);
    probe.Settle(*program, kSettleMs, kPressBoundMs);
    probe.SelectAll();
    probe.Type("0.10\t");
    for (int i = 0; i < curves; i++) {
      probe.SelectAll();
      probe.Type(DiameterText(i, curves));
      if (probe.Press(*program, quietMs, kPileBoundMs, false) < 0)
        unchanged++;
    }
    probe.Settle(*program, quietMs, kPressBoundMs);
    Trace("pile built");
  }

  // The two values the timed presses alternate between: curves of the pile,
  // the first not the pile's last, which is on top already (with one curve,
  // a second comes with the first such press).
  const std::string values[2] = {curves == 1 ? "1.5" : DiameterText(curves / 4, curves),
                                 DiameterText(curves * 3 / 4, curves)};
  subject.presses = floor.presses = 0;
  // Each press enters a point new to the pile: its r/d (0.051, 0.053, ...,
  // the same sequence for both programs, odd thousandths so that it never
  // meets the pile's own r/d 0.10) with one of the two D/d values, so
  // that its cross lines change pixels and the labels are laid out again
  // clear of them, as for a user entering points; a press repeated exactly
  // changes no pixel of Tarvex's chart.
  const auto press = [&](Program& program) {
    probe.Focus(program);
    probe.BackTab();
    probe.SelectAll();
    char radius[16];
    std::snprintf(radius, sizeof(radius), "%.3f\t", 0.051 + 0.002 * (program.presses % 100));
    probe.Type(radius);
    probe.SelectAll();
    probe.Type(values[program.presses % 2]);
    probe.Settle(program, kSettleMs, kPressBoundMs);
    return probe.Press(program, quietMs, kPressBoundMs, true);
  };
  for (int i = 0; i < 2; i++) {
    if (press(subject) < 0 || press(floor) < 0)
      return stop("an untimed press changed no pixel of the chart");
  }
  Trace("warmed up");
  std::vector<double> subjectMs, floorMs, ratios;
  std::printf("round  subject_ms  floor_ms  ratio\n");
  for (int round = 0; round < presses; round++) {
    double s = 0, f = 0;
    if (round % 2 == 0) {
      s = press(subject);
      f = press(floor);
    } else {
      f = press(floor);
      s = press(subject);
    }
    if (s < 0 || f < 0)
      return stop("a timed press changed no pixel of the chart");
    subjectMs.push_back(s);
    floorMs.push_back(f);
    ratios.push_back(s / f);
    std::printf("%5d %11.2f %9.2f %6.3f\n", round + 1, s, f, s / f);
  }
  if (unchanged > 0)
    std::printf("%d of the pile's presses changed no pixel of the chart within %.0f ms\n",
                unchanged, kPileBoundMs);

  const double ratio = Median(ratios);
  std::printf("\n%-44s %10s %10s %7s %7s %7s %5s\n", "goal: press to pixels, subject / floor",
              "subject_ms", "floor_ms", "ratio", "min", "max", "limit");
  char name[64];
  std::snprintf(name, sizeof(name), "%d curves", curves);
  std::printf("%-44s %10.2f %10.2f %7.3f %7.3f %7.3f", name, Median(subjectMs), Median(floorMs),
              ratio, *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()));
  const bool met = limit <= 0 || ratio <= limit;
  if (limit > 0)
    std::printf(" %5.2f  %s\n", limit, met ? "met" : "NOT MET");
  else
    std::printf(" %5s\n", "-");
  std::fflush(stdout);

  // PRESS_PIXELS_HOLD_MS keeps both windows up a while, to look at them.
  if (const char* hold = getenv("PRESS_PIXELS_HOLD_MS"))
    usleep(static_cast<useconds_t>(std::atoi(hold)) * 1000);
  for (Program* program : {&subject, &floor})
    SendWmDelete(display, program->window);
  alarm(30);
  bool orderly = true;
  for (Program* program : {&subject, &floor}) {
    int status = 0;
    waitpid(program->pid, &status, 0);
    orderly = orderly && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  XCloseDisplay(display);
  if (!orderly) {
    std::fprintf(stderr, "press_pixels: a program did not end cleanly\n");
    return 2;
  }
  return met ? 0 : 1;
}
