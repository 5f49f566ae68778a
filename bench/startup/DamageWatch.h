// What the start-up and press probes share in watching a program's windows
// from outside, through the X server's DAMAGE extension: the clock, the
// display opened with DAMAGE and the root's new windows selected, a wait for the next event with a deadline, and the step
// of the event loop that gives every new top-level window a DAMAGE object
// and hands back the window each damage names, that damage subtracted. What
// a damage means, a first frame, a new picture or a changed chart, is each
// probe's.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <poll.h>

// Milliseconds on the monotonic clock.
inline double Now()
{
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Windows come and go during start-up (Qt makes a hidden leader window);
// requests on one that is already gone fail harmlessly.
inline int IgnoreErrors(Display*, XErrorEvent*)
{
  return 0;
}

// The display, with DAMAGE's first event code in damageEvent, errors
// ignored and the root's new windows selected; null, with the reason on
// stderr after "<probe>: ", when it cannot be opened or has no DAMAGE.
inline Display* OpenDamageDisplay(const char* probe, int* damageEvent)
{
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", probe);
    return nullptr;
  }
  int damageError = 0;
  if (!XDamageQueryExtension(display, damageEvent, &damageError)) {
    std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", probe);
    XCloseDisplay(display);
    return nullptr;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  return display;
}

// Waits for the next event until the deadline (ms on Now's clock); false
// when it passed first.
inline bool NextEvent(Display* display, XEvent& event, double deadline)
{
  while (XPending(display) == 0) {
    const double left = deadline - Now();
    if (left <= 0)
      return false;
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, static_cast<int>(left) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

// One event of the loop: a window created on the root gets a DAMAGE object
// that reports any damage (kept in damages when given, once a window); a
// damage is subtracted and the window it names returned; 0 for any other
// event.
inline Window DamagedWindow(Display* display, int damageEvent, const XEvent& event,
                            std::map<Window, Damage>* damages = nullptr)
{
  if (event.type == CreateNotify) {
    const Window created = event.xcreatewindow.window;
    if (damages == nullptr)
      XDamageCreate(display, created, XDamageReportNonEmpty);
    else if (damages->count(created) == 0)
      (*damages)[created] = XDamageCreate(display, created, XDamageReportNonEmpty);
    XFlush(display);
  } else if (event.type == damageEvent + XDamageNotify) {
    const auto* notify = reinterpret_cast<const XDamageNotifyEvent*>(&event);
    XDamageSubtract(display, notify->damage, None, None);
    return notify->drawable;
  }
  return 0;
}
