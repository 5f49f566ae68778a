#include "platform/internal/desktop/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace BPrivate {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read by the GUI thread; both ends non-blocking
// and closed in programs the process starts.
int sPipe[2] = {-1, -1};

// Async-signal-safe: write(2) and sigaction(2) only, errno as it was. The
// default action comes back at once, so that a second signal ends a program
// that no longer answers.
void OnQuitSignal(int signal)
{
  const int saved = errno;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  const char byte = 1;
  (void)!write(sPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

bool QuitOnSignals(std::function<void()> quit)
{
  if (sPipe[0] >= 0)
    return true;
  if (pipe2(sPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    sPipe[0] = sPipe[1] = -1;
    return false;
  }
  // Owned by the Qt application; once it is gone no one would read the
  // pipe, so the signals get their default action back.
  auto* notifier =
      new QSocketNotifier(sPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QObject::destroyed, [] {
    for (const int signal : kQuitSignals) {
      struct sigaction current = {};
      if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != OnQuitSignal)
        continue;
      struct sigaction action = {};
      action.sa_handler = SIG_DFL;
      sigemptyset(&action.sa_mask);
      sigaction(signal, &action, nullptr);
    }
  });
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [quit = std::move(quit)] {
                     char bytes[16];
                     while (read(sPipe[0], bytes, sizeof bytes) > 0) {
                     }
                     quit();
                   });
  for (const int signal : kQuitSignals) {
    struct sigaction old = {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
      continue;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
  return true;
}

}  // namespace BPrivate
