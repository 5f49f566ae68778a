// A labelled pop-up field: a label in the first divider pixels, then a
// button that shows the chosen item of its menu and opens the menu's radio
// items. Choosing one sends a copy of that item's message, with its "index",
// to the field's target; MarkedItem() tells the window thread which item is
// chosen at any time. The items' texts and meaning are the caller's.
#pragma once

#include <memory>

#include "platform/Control.h"

class BMenu;
class BMenuItem;
namespace BPrivate {
struct MenuChoice;
}

class BMenuField : public BControl {
public:
  // The field owns menu. Its items form one radio group whatever the menu's
  // mode; add them, and mark the first choice, before the field enters a
  // window (an item marked later is shown when marked). With none marked the
  // first is chosen.
  BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
             uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
             uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
  ~BMenuField() override;

  BMenu* Menu() const { return fMenu.get(); }
  void SetDivider(float divider);
  float Divider() const { return fDivider; }

  // The chosen item: the user's last choice, or the item the window marked
  // since (item->SetMarked(true)), whichever came last; null for an empty
  // menu. The items' marks follow the user's choices when it is called.
  BMenuItem* MarkedItem() const;

protected:
  std::shared_ptr<BPrivate::ViewBridge> _CreateBridge() override;
  void _LabelChanged() override;

private:
  float fDivider;
  std::unique_ptr<BMenu> fMenu;
  std::shared_ptr<BPrivate::MenuChoice> fChoice;
  // What MarkedItem last saw: the count of the user's choices, and the item.
  mutable int64 fChoicesSeen = 0;
  mutable BMenuItem* fLastRead = nullptr;
};
