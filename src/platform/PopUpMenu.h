// A menu that opens where the user right-clicks a view, or from the keyboard
// (the Menu key, Shift+F10) on a control. Its items send their messages to
// the view's window like any menu item; an item's shortcut is shown beside
// it and works in the whole window, whether the menu is open or not. Which
// items it holds and what they do is the caller's.
#pragma once

#include <memory>

#include "platform/Menu.h"

class BView;
namespace BPrivate {
struct PopUpItems;
}

class BPopUpMenu : public BMenu {
public:
  explicit BPopUpMenu(const char* name);
  ~BPopUpMenu() override;

  // Opens the menu on a right-click in view, which must be in a window. The
  // items are those added so far; each one's enabled state is read when the
  // menu opens. One menu may serve several views.
  // The first attachment also adds the items' shortcuts to the window
  // (BWindow::AddShortcut).
  void AttachTo(BView* view);

  // While control has the keyboard focus, the Menu key and Shift+F10 open
  // the menu over shownOn, as a right-click in its middle would. Both must be
  // in a window. A text field keeps the keys for its own edit menu; give it
  // no menu here.
  void AttachKeyboardTo(BView* control, BView* shownOn);

private:
  std::shared_ptr<BPrivate::PopUpItems> _CopyItems(BView* view);

  std::shared_ptr<BPrivate::PopUpItems> fItems;
  bool fShortcutsAdded = false;
};
