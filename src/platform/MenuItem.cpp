#include "platform/MenuItem.h"

#include "platform/Menu.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/MenuBridge.h"

using namespace BPrivate;

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : fLabel(label != nullptr ? label : ""),
      fShortcut(shortcut),
      fModifiers(modifiers),
      fLink(std::make_shared<ControlLink>()),
      fBridge(std::make_shared<MenuItemBridge>())
{
  fLink->message.reset(message);
}

BMenuItem::BMenuItem(SeparatorTag) : BMenuItem("", nullptr)
{
  fSeparator = true;
}

BSeparatorItem::BSeparatorItem() : BMenuItem(SeparatorTag{})
{
}

BMenuItem::~BMenuItem() = default;

void BMenuItem::SetTrigger(const char* trigger)
{
  fTrigger = trigger != nullptr ? trigger : "";
}

BMessage* BMenuItem::Message() const
{
  std::lock_guard lock(fLink->mutex);
  return fLink->message.get();
}

void BMenuItem::SetMarked(bool marked)
{
  if (marked && fInRadioGroup) {
    for (int32 i = 0; i < fMenu->CountItems(); i++) {
      if (BMenuItem* other = fMenu->ItemAt(i); other != this && other->fInRadioGroup)
        other->fMarked = false;
    }
  }
  fMarked = marked;
  // The FIFO queue runs this after the task that creates the action.
  GuiQueue::Instance().Run([bridge = fBridge, marked] {
    if (bridge->action)
      bridge->action->setChecked(marked);
  });
}

// The state lives in the link, which the GUI thread reads when a pop-up menu
// shows the item and when the item is chosen, so both see the latest call;
// an item of a menu bar has its action greyed as well.
void BMenuItem::SetEnabled(bool enabled)
{
  {
    std::lock_guard lock(fLink->mutex);
    fLink->enabled = enabled;
  }
  GuiQueue::Instance().Run([bridge = fBridge, enabled] {
    if (bridge->action)
      bridge->action->setEnabled(enabled);
  });
}

bool BMenuItem::IsEnabled() const
{
  std::lock_guard lock(fLink->mutex);
  return fLink->enabled;
}
