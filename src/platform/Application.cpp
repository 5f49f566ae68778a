#include "platform/Application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/Font.h"
#include "platform/GraphicsDefs.h"
#include "platform/Window.h"
#include "platform/internal/desktop/CloseDuringAlert.h"
#include "platform/internal/desktop/DisplayConnection.h"
#include "platform/internal/desktop/QuitSignals.h"
#include "platform/internal/files/WholeFile.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/GuiWait.h"
#include "platform/internal/widgets/KitLook.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/surfaces/SurfaceScale.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace BPrivate;

BApplication* be_app = nullptr;

namespace {

// Qt gets a fixed argv that outlives it: the program's own arguments are
// the application's to read, never the toolkit's (no "-platform" from a file
// name).
int gArgc = 1;
char gProgramName[] = "tarvex";
char* gArgv[] = {gProgramName, nullptr};

std::unique_ptr<QApplication> gQtApplication;
// The Qt application left to the end of the process under Wayland; held, so
// that what it owns is still reachable and no leak checker counts it.
QApplication* gLeftToExit = nullptr;

// Without a display Qt would abort with a long message of its own; one line
// that says what is missing serves a user better.
void RequireDisplay()
{
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr, "%s: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                 gProgramName);
    std::exit(1);
  }
}

// Without the eventfd that wakes the Qt loop, no window could ever show
// anything: the program says so and ends, as without a display, before Qt
// has started.
void RequireWakeUp()
{
  if (const int error = GuiQueue::Instance().PrepareWakeUp(); error != 0) {
    std::fprintf(stderr, "%s: cannot make the eventfd that wakes the GUI thread (%s)\n",
                 gProgramName, std::strerror(error));
    std::exit(1);
  }
}

// Qt ends the process with exit(1) when the display goes away, from inside
// the loop, while the window threads still run: they are told to quit and
// joined here, before static objects go. The Qt application is left to the
// end of the process: its display is gone, so it is not torn down.
void EndWindowsOfLostDisplay()
{
  if (be_app == nullptr)
    return;
  GuiWait::Instance().Close();
  for (BWindow* window : WindowRegistry::Instance().QuitAll())
    delete window;
  (void)gQtApplication.release();
}

}  // namespace

BApplication::BApplication(const char* signature) : BHandler(signature)
{
  be_app = this;
  if (!gQtApplication)
    RequireDisplay();
  RequireWakeUp();
  if (!gQtApplication) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    ConnectToDisplay(gProgramName,
                     [] { gQtApplication = std::make_unique<QApplication>(gArgc, gArgv); });
    // Static objects go in the reverse order of their making, and exit hooks
    // take their turn among them: the registry and the queue exist first, so
    // that the hook still finds them.
    WindowRegistry::Instance();
    GuiQueue::Instance();
    GuiWait::Instance();
    EndWindowsOnExit(&EndWindowsOfLostDisplay);
    KeepCloseRequestsDuringAlerts();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("tarvex"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tarvex.Tarvex"));
    InstallKitLook(*gQtApplication);
    // A signal to end asks the application to quit, as the main window's
    // close button does (exit status 0, the windows ended in order).
    QuitOnSignals([] {
      if (be_app != nullptr)
        be_app->PostMessage(B_QUIT_REQUESTED);
    });
  }
  SetSurfaceScale(static_cast<float>(gQtApplication->devicePixelRatio()));
  GuiQueue::Instance().AttachToGuiThread();
  GuiWait::Instance().Open();
}

BApplication::~BApplication()
{
  _Shutdown();
  GuiQueue::Instance().DetachFromGuiThread();
  // Qt 6.4 can deadlock tearing down its Wayland connection: the main thread
  // waits for Qt's event thread, which waits in wl_display_read_events. By
  // now every window thread has been joined and everything queued has run,
  // so, as after a lost display, the connection is left to the end of the
  // process.
  if (OnWayland())
    gLeftToExit = gQtApplication.release();
  else
    gQtApplication.reset();
  if (be_app == this)
    be_app = nullptr;
}

void BApplication::Run()
{
  QApplication::exec();
  _Shutdown();
}

// After the loop: release every wait on the GUI thread, end the windows that
// are still open, and run what they left in the queue (their widgets'
// destruction among it), so that nothing of theirs outlives the application.
void BApplication::_Shutdown()
{
  if (fShutDown)
    return;
  fShutDown = true;
  // A save still writing gives up and removes its temporary rather than
  // hold up the end (one that has renamed it is done).
  AbandonWholeFileWrites();
  GuiWait::Instance().Close();
  for (BWindow* window : WindowRegistry::Instance().QuitAll())
    delete window;
  GuiQueue::Instance().Drain();
}

status_t BApplication::PostMessage(uint32 command)
{
  return PostMessage(new BMessage(command));
}

status_t BApplication::PostMessage(BMessage* message)
{
  if (message == nullptr)
    return B_BAD_VALUE;
  GuiQueue::Instance().Post([this, owned = std::shared_ptr<BMessage>(message)] {
    if (be_app == this)
      MessageReceived(owned.get());
  });
  return B_OK;
}

void BApplication::MessageReceived(BMessage* message)
{
  if (message->what == B_QUIT_REQUESTED) {
    if (QuitRequested())
      QCoreApplication::exit(0);
    return;
  }
  BHandler::MessageReceived(message);
}

bool BApplication::QuitRequested()
{
  return true;
}
