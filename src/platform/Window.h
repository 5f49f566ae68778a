// A window is a looper: Show starts its own thread, which takes messages from
// the window's queue one at a time and handles them with the window locked.
// What the user does in the window reaches that queue as posted messages; the
// window's views and widgets are created, shown and destroyed by the kit.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Handler.h"
#include "platform/InterfaceDefs.h"
#include "platform/Rect.h"

class BAlert;
class BButton;
class BMenuBar;
class BView;
namespace BPrivate {
struct WindowPort;
struct WindowBridge;
struct WindowFrames;
class KitTestAccess;
}  // namespace BPrivate

class BWindow : public BHandler {
public:
  // frame: the content area in screen coordinates, edges included.
  BWindow(BRect frame, const char* title, window_type type, uint32 flags,
          uint32 workspace = B_CURRENT_WORKSPACE);
  ~BWindow() override;

  void Show();
  void Hide();
  // The title the desktop shows in the window's title bar; the window's
  // name (Name(), by which it is found) stays the one it was made with.
  // From the window's own thread, or before Show.
  void SetTitle(const char* title);
  const char* Title() const { return fTitle.c_str(); }
  void Minimize(bool minimize);
  // Brings the window to the front and gives it the keyboard focus, where
  // the desktop lets a program do so (a Wayland compositor may only mark
  // it as wanting attention).
  void Activate(bool active = true);

  // Hooks, run in the window's thread.
  void MessageReceived(BMessage* message) override;
  virtual bool QuitRequested();

  // Before Show from any thread; after it the child is added in the window's
  // own thread (at once there, or as the next message from elsewhere), so
  // that no other thread ever waits for the window's lock.
  void AddChild(BView* child);
  BView* FindView(const char* name) const;

  // Hands message (taken over) to the window's queue; target null means the
  // window itself. Safe from any thread; dropped once the window has quit.
  status_t PostMessage(BMessage* message, BHandler* target = nullptr);
  status_t PostMessage(uint32 command, BHandler* target = nullptr);

  // The key ('A' to 'Z') with modifiers (B_COMMAND_KEY, B_SHIFT_KEY) sends
  // message (taken over) to the window. Ctrl+C stays a text field's while
  // the field has a selection, so copying in a field works as users expect.
  void AddShortcut(uint32 key, uint32 modifiers, BMessage* message);

  // Enter or Return anywhere in the window presses button (in the window),
  // as a click would, unless a control with a use of its own for the key
  // has the focus (another button presses itself). The button is drawn as
  // the window's default. Null: no default button.
  void SetDefaultButton(BButton* button);
  BButton* DefaultButton() const { return fDefaultButton; }

  bool Lock();
  void Unlock();

  // Ends the window: its views and widgets are destroyed, then the window.
  // Called in the window's thread it takes effect when the current message
  // has been handled; from elsewhere it is queued; an unshown window goes at
  // once.
  void Quit();

  // The content area in screen coordinates, as the desktop last reported it
  // (the frame asked for until the window is on screen). Any thread.
  BRect Frame() const;
  // The same with the window manager's border and title bar around it; the
  // content's frame where no one has framed the window (yet).
  BRect DecoratorFrame() const;
  // Moves the content's top left corner to point, in screen coordinates;
  // before Show this is where the window first appears. Under Wayland the
  // compositor places windows, and this does nothing.
  void MoveTo(BPoint point);

private:
  // Views place their widgets in the window's, controls and menus post to
  // its queue, and an alert is shown over it.
  friend class BAlert;
  friend class BButton;
  friend class BMenuBar;
  friend class BMenuField;
  friend class BView;
  friend class BPrivate::KitTestAccess;
  // The save panel is shown over the window; a pop-up menu posts to it.
  friend class BFilePanel;
  friend class BPopUpMenu;
  friend class BPrintJob;
  friend class BTextControl;
  // A messenger posts to the window's queue.
  friend class BMessenger;

  std::shared_ptr<BPrivate::WindowBridge> _BridgeShared() const { return fBridge; }
  const std::shared_ptr<BPrivate::WindowPort>& _Port() const { return fPort; }
  void _Run();
  void _Repaint();
  void _PublishSurfaces();
  void _ShowWidget();
  void _HideWidget();

  std::shared_ptr<BPrivate::WindowFrames> fFrames;
  std::string fTitle;
  // Read by a Quit or AddChild from any thread.
  std::atomic<bool> fStarted{false};
  // From the first Show until its frame is published, Show and Hide travel
  // through the window's queue behind it.
  std::atomic<bool> fFirstFramePending{false};
  bool fQuitting = false;
  std::atomic<uint32> fLastUnhandled{0};  // the last code no handler took
  BView* fTopView;
  BButton* fDefaultButton = nullptr;
  std::shared_ptr<BPrivate::WindowPort> fPort;
  std::shared_ptr<BPrivate::WindowBridge> fBridge;
  std::recursive_mutex fLock;
};
