// SIGTERM, SIGINT and SIGHUP end the program as its main window's close
// button does: the handler only writes one byte to a pipe (the self-pipe
// way, all it does is safe in a signal handler); the GUI thread reads it and
// calls the given function, which posts the quit request. A second such
// signal, once the first has been taken, ends the process the default way.
// Kit-internal (BPrivate); what a quit request does is the application's.
#pragma once

#include <functional>

namespace BPrivate {

// GUI thread, once the Qt application exists. A signal ignored when the
// program started (nohup, a shell's background job) stays ignored. False if
// the pipe cannot be made; the signals then keep their default action.
bool QuitOnSignals(std::function<void()> quit);

}  // namespace BPrivate
