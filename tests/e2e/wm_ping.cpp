// Pings a window the way a window manager checks that a program still
// answers (_NET_WM_PING), and waits for the answer. The program answers in
// the order of its X events, from its event loop: an answer shows that it
// has handled every event sent to it before the ping, and that its loop
// still runs.
//   wm_ping WINDOW_ID SECONDS   (exits 0 once answered, 1 if not within SECONDS)
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: wm_ping WINDOW_ID SECONDS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const auto bound = std::chrono::seconds(std::strtol(argv[2], nullptr, 10));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wm_ping: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  // The answer is sent to the root window for whoever watches it (Qt sends
  // it to those who watch the root's structure); the window manager's own
  // pings carry other stamps.
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  const long stamp = static_cast<long>(getpid() & 0x3fffffff);

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);

  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent answer;
      XNextEvent(display, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
          static_cast<Atom>(answer.xclient.data.l[0]) == ping &&
          answer.xclient.data.l[1] == stamp &&
          static_cast<Window>(answer.xclient.data.l[2]) == window) {
        XCloseDisplay(display);
        return 0;
      }
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 100);
  }
  std::fprintf(stderr, "wm_ping: window 0x%lx did not answer within %s s\n", window, argv[2]);
  XCloseDisplay(display);
  return 1;
}
