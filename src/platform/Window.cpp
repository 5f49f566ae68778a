#include "platform/Window.h"

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/Application.h"
#include "platform/View.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/ViewBridge.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowPort.h"
#include "platform/internal/threads/WindowRegistry.h"
#include "platform/internal/desktop/DisplayConnection.h"
#include "platform/internal/desktop/LastFrame.h"
#include "platform/internal/desktop/WindowSize.h"

using namespace BPrivate;

BWindow::BWindow(BRect frame, const char* title, window_type, uint32 flags, uint32)
    : BHandler(title),
      fFrames(std::make_shared<WindowFrames>()),
      fTitle(title != nullptr ? title : ""),
      fPort(std::make_shared<WindowPort>()),
      fBridge(std::make_shared<WindowBridge>())
{
  WindowRegistry::Instance().Add(this, fPort);
  fFrames->content = frame;
  fFrames->decorated = frame;

  const int width = static_cast<int>(frame.Width()) + 1;
  const int height = static_cast<int>(frame.Height()) + 1;
  QRect geometry(static_cast<int>(frame.left), static_cast<int>(frame.top), width, height);
  GuiQueue::Instance().Run(
      [bridge = fBridge, port = fPort, frames = fFrames, geometry, title = std::string(Name()),
       flags] {
        auto* widget = new WindowWidget(port, frames);
        widget->setWindowTitle(QString::fromStdString(title));
        widget->setGeometry(geometry);
        if ((flags & B_NOT_RESIZABLE) != 0)
          KeepWindowSize(widget, geometry.size());
        bridge->widget = widget;
      });

  BRect bounds = frame;
  bounds.OffsetTo(B_ORIGIN);
  fTopView = new BView(bounds, nullptr, B_FOLLOW_ALL_SIDES, 0);
  fTopView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  Lock();
  fTopView->_Attach(this);
  Unlock();
}

// In the window's thread the views go first; their widgets follow in the GUI
// thread, which holds them only through shared bridges, so neither side can
// reach freed memory of the other.
BWindow::~BWindow()
{
  delete fTopView;
  fTopView = nullptr;
  fPort->Close();
  GuiQueue::Instance().Run([bridge = fBridge] {
    QPointer<QWidget> widget = bridge->widget;
    EndAfterLastFrame(widget, [widget] { delete widget.data(); });
  });
  WindowRegistry::Instance().Forget(this);
}

// The first Show starts the window's thread and leaves the showing to it:
// the widget appears once the views have drawn the messages queued so far
// and a repaint, and their pixels are published. Until then the screen would
// show the widgets' plain backgrounds for a frame.
void BWindow::Show()
{
  if (!fStarted) {
    fFirstFramePending = true;
    fPort->Post({std::make_unique<BMessage>(kMsgFirstFrame), nullptr, false});
    // Started before the thread runs: a Quit from another thread that finds
    // the window in the registry then posts to its queue instead of deleting
    // a window whose thread is starting. Once the thread runs, this window
    // may already be gone, so nothing of it is touched after a start.
    fStarted = true;
    if (WindowRegistry::Instance().StartThread(this, [this] { _Run(); }))
      return;
    fStarted = false;
    fFirstFramePending = false;
  }
  if (fFirstFramePending) {
    fPort->Post({std::make_unique<BMessage>(kMsgShow), nullptr, false});
    return;
  }
  _ShowWidget();
}

void BWindow::_ShowWidget()
{
  GuiQueue::Instance().Run([bridge = fBridge] {
    bridge->shows++;
    if (bridge->widget) {
      bridge->widget->show();
      bridge->widget->activateWindow();
    }
  });
}

void BWindow::SetTitle(const char* title)
{
  fTitle = title != nullptr ? title : "";
  GuiQueue::Instance().Run([bridge = fBridge, text = fTitle] {
    if (bridge->widget)
      bridge->widget->setWindowTitle(QString::fromStdString(text));
  });
}

void BWindow::Hide()
{
  if (fFirstFramePending) {
    fPort->Post({std::make_unique<BMessage>(kMsgHide), nullptr, false});
    return;
  }
  _HideWidget();
}

void BWindow::_HideWidget()
{
  // A Show that comes before the hide is done keeps the window shown.
  GuiQueue::Instance().Run([bridge = fBridge] {
    EndAfterLastFrame(bridge->widget, [bridge, shows = bridge->shows] {
      if (bridge->widget && bridge->shows == shows)
        bridge->widget->hide();
    });
  });
}

void BWindow::Activate(bool active)
{
  if (!active)
    return;
  GuiQueue::Instance().Run([bridge = fBridge] {
    if (!bridge->widget || !bridge->widget->isVisible())
      return;
    if (bridge->widget->isMinimized())
      bridge->widget->showNormal();
    bridge->widget->raise();
    bridge->widget->activateWindow();
  });
}

BRect BWindow::Frame() const
{
  return fFrames->Content();
}

BRect BWindow::DecoratorFrame() const
{
  return fFrames->Decorated();
}

// The frame is noted at once, so that Frame() reads back what was asked for
// until the desktop reports where the window really went.
void BWindow::MoveTo(BPoint point)
{
  if (OnWayland())
    return;
  {
    std::lock_guard lock(fFrames->mutex);
    const BRect content = fFrames->content;
    const BRect decorated = fFrames->decorated;
    fFrames->content.OffsetTo(point);
    fFrames->decorated.OffsetTo(
        BPoint(point.x - (content.left - decorated.left), point.y - (content.top - decorated.top)));
  }
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  GuiQueue::Instance().Run([bridge = fBridge, x, y] {
    if (bridge->widget)
      bridge->widget->move(x, y);
  });
}

void BWindow::Minimize(bool minimize)
{
  GuiQueue::Instance().Run([bridge = fBridge, minimize] {
    if (!bridge->widget)
      return;
    if (minimize)
      bridge->widget->showMinimized();
    else
      bridge->widget->showNormal();
  });
}

void BWindow::MessageReceived(BMessage* message)
{
  // The end of the handler chain: nothing here understands the message.
  fLastUnhandled = message->what;
}

bool BWindow::QuitRequested()
{
  return true;
}

namespace {

// Adds a view in the window's thread, then goes.
class AddChildHandler : public BHandler {
public:
  AddChildHandler(BWindow* window, BView* child) : fWindow(window), fChild(child) {}
  void MessageReceived(BMessage*) override
  {
    fWindow->AddChild(fChild);
    delete this;
  }

private:
  BWindow* fWindow;
  BView* fChild;
};

}  // namespace

void BWindow::AddChild(BView* child)
{
  if (fStarted && CurrentWindow() != this) {
    PostMessage(new BMessage('_ADD'), new AddChildHandler(this, child));
    return;
  }
  Lock();
  fTopView->AddChild(child);
  Unlock();
}

BView* BWindow::FindView(const char* name) const
{
  return fTopView->FindView(name);
}

status_t BWindow::PostMessage(BMessage* message, BHandler* target)
{
  if (message == nullptr)
    return B_BAD_VALUE;
  return fPort->Post({std::unique_ptr<BMessage>(message), target, false}) ? B_OK : B_ERROR;
}

status_t BWindow::PostMessage(uint32 command, BHandler* target)
{
  return PostMessage(new BMessage(command), target);
}

bool BWindow::Lock()
{
  fLock.lock();
  return true;
}

void BWindow::Unlock()
{
  fLock.unlock();
}

void BWindow::Quit()
{
  if (CurrentWindow() == this) {
    fQuitting = true;
    return;
  }
  if (fStarted) {
    fPort->Post({nullptr, nullptr, true});
    return;
  }
  delete this;
}

void BWindow::_Repaint()
{
  fTopView->_RepaintTree();
}

void BWindow::_PublishSurfaces()
{
  std::vector<std::shared_ptr<ViewBridge>> changed;
  fTopView->_PublishTree(changed);
  if (changed.empty())
    return;
  GuiQueue::Instance().Post([changed = std::move(changed)] {
    for (const auto& bridge : changed) {
      if (bridge->widget)
        bridge->widget->update();
    }
  });
}

// The window's thread: one message at a time, the window locked meanwhile,
// and the finished pixels published after each one.
void BWindow::_Run()
{
  SetCurrentWindow(this);
  while (!fQuitting) {
    std::optional<WindowEnvelope> envelope = fPort->Next();
    if (!envelope || envelope->quitNow)
      break;
    Lock();
    BMessage* message = envelope->message.get();
    if (envelope->target == nullptr && message->what == B_QUIT_REQUESTED) {
      if (QuitRequested())
        fQuitting = true;
    } else if (envelope->target == nullptr && message->what == kMsgRepaint) {
      _Repaint();
    } else if (envelope->target == nullptr && message->what == kMsgFirstFrame) {
      _Repaint();
      _PublishSurfaces();
      // Behind the publish in the GUI queue: the widget shows the frame.
      GuiQueue::Instance().Post([bridge = fBridge] {
        bridge->shows++;
        if (auto* widget = static_cast<WindowWidget*>(bridge->widget.data())) {
          widget->ShowDrawn();
          widget->activateWindow();
        }
      });
      fFirstFramePending = false;
    } else if (envelope->target == nullptr && message->what == kMsgShow) {
      _ShowWidget();
    } else if (envelope->target == nullptr && message->what == kMsgHide) {
      _HideWidget();
    } else {
      BHandler* handler = envelope->target != nullptr ? envelope->target : this;
      handler->MessageReceived(message);
    }
    _PublishSurfaces();
    Unlock();
  }
  Lock();
  fPort->Close();
  Unlock();
  SetCurrentWindow(nullptr);
  delete this;
}
