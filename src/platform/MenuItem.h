// One entry of a menu: a label and the message it sends to its window when
// chosen, and whether it is marked (shown checked). The item owns the
// message. BSeparatorItem is the line that divides a menu into groups.
#pragma once

#include <memory>
#include <string>

#include "platform/Message.h"

class BMenu;
namespace BPrivate {
struct ControlLink;
struct MenuItemBridge;
}  // namespace BPrivate

class BMenuItem {
public:
  BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
  virtual ~BMenuItem();

  BMenuItem(const BMenuItem&) = delete;
  BMenuItem& operator=(const BMenuItem&) = delete;

  const char* Label() const { return fLabel.c_str(); }
  BMessage* Message() const;
  // The key ('A' to 'Z', either case) that chooses the item with the
  // command key and modifiers (B_SHIFT_KEY), 0 for none; shown beside it.
  char Shortcut() const { return fShortcut; }
  uint32 Modifiers() const { return fModifiers; }

  // The character of the label (UTF-8, one character) that chooses the item
  // while its menu is open, shown underlined where the desktop shows such
  // marks: the first of the label equal to it, else the first equal to it
  // ignoring case. Set before the item joins a shown menu; empty for none.
  void SetTrigger(const char* trigger);
  const char* Trigger() const { return fTrigger.c_str(); }

  // A disabled item is shown greyed and sends nothing.
  void SetEnabled(bool enabled);
  bool IsEnabled() const;

  // In a menu in radio mode, marking an item of its group unmarks the
  // others. Choosing an item there marks it on screen at once; its window
  // marks it here when it handles the message.
  void SetMarked(bool marked);
  bool IsMarked() const { return fMarked; }

protected:
  struct SeparatorTag {};
  explicit BMenuItem(SeparatorTag);

private:
  // The menus connect the item's widget to its window's queue; a menu also
  // tells it whether it belongs to its radio group.
  friend class BMenu;
  friend class BPopUpMenu;
  // A menu field shows the items in its own widget.
  friend class BMenuField;

  const std::shared_ptr<BPrivate::ControlLink>& _Link() const { return fLink; }

  std::string fLabel;
  std::string fTrigger;
  char fShortcut;
  uint32 fModifiers;
  bool fMarked = false;
  bool fSeparator = false;
  bool fInRadioGroup = false;
  BMenu* fMenu = nullptr;
  std::shared_ptr<BPrivate::ControlLink> fLink;
  std::shared_ptr<BPrivate::MenuItemBridge> fBridge;
};

class BSeparatorItem : public BMenuItem {
public:
  BSeparatorItem();
};
