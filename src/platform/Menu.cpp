#include "platform/Menu.h"

#include "platform/MenuItem.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/MenuBridge.h"
#include "platform/internal/widgets/MenuText.h"
#include "platform/internal/widgets/QtTranslations.h"

using namespace BPrivate;

BMenu::BMenu(const char* name, menu_layout)
    : fName(name != nullptr ? name : "")
{
}

BMenu::~BMenu()
{
  for (BMenuItem* item : fItems)
    delete item;
}

BMenuItem* BMenu::ItemAt(int32 index) const
{
  if (index < 0 || index >= CountItems())
    return nullptr;
  return fItems[static_cast<size_t>(index)];
}

BMenuItem* BMenu::FindMarked() const
{
  for (BMenuItem* item : fItems) {
    if (item->IsMarked())
      return item;
  }
  return nullptr;
}

bool BMenu::AddSeparatorItem()
{
  return AddItem(new BSeparatorItem);
}

bool BMenu::AddItem(BMenuItem* item)
{
  if (item == nullptr)
    return false;
  item->fMenu = this;
  item->fInRadioGroup = fRadioMode && !item->fSeparator;
  fItems.push_back(item);
  if (fBridge)
    _AddItemWidget(item);
  return true;
}

void BMenu::_Attach(const std::shared_ptr<MenuBridge>& barBridge,
                    const std::shared_ptr<WindowPort>& port)
{
  fBridge = std::make_shared<MenuBridge>();
  fPort = port;
  GuiQueue::Instance().Run([bar = barBridge, self = fBridge, title = fName, trigger = fTrigger] {
    if (!bar->bar)
      return;
    self->menu = bar->bar->addMenu(MenuText(title, trigger));
  });
  for (BMenuItem* item : fItems)
    _AddItemWidget(item);
}

// Items carry no shortcut of their own (the window's shortcuts stand apart
// from the menus: the window adds the key with AddShortcut): an item given a
// shortcut shows it beside its label, in the user's language, and takes it
// only while its menu is open. Each shows its trigger, the letter that
// chooses it while the menu is open. A radio group's items are
// checkable actions of one exclusive group, so that screen readers announce
// which one is checked and choosing the checked one leaves it checked.
void BMenu::_AddItemWidget(BMenuItem* item)
{
  if (item->fSeparator) {
    GuiQueue::Instance().Run([self = fBridge, bridge = item->fBridge] {
      if (self->menu)
        bridge->action = self->menu->addSeparator();
    });
    return;
  }
  {
    std::lock_guard lock(item->_Link()->mutex);
    item->_Link()->port = fPort;
  }
  GuiQueue::Instance().Run([self = fBridge, link = item->_Link(), bridge = item->fBridge,
                            label = std::string(item->Label()),
                            trigger = std::string(item->Trigger()), marked = item->IsMarked(),
                            radio = item->fInRadioGroup,
                            keys = ShortcutKeys(item->Shortcut(), item->Modifiers())] {
    if (!self->menu)
      return;
    QAction* action = self->menu->addAction(MenuText(label, trigger));
    if (!keys.isEmpty()) {
      LoadQtTranslations();  // the key names
      action->setShortcut(keys);
      action->setShortcutContext(Qt::WidgetShortcut);
    }
    if (radio && !self->radioGroup) {
      self->radioGroup = new QActionGroup(self->menu);
      self->radioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    if (radio) {
      action->setCheckable(true);
      action->setChecked(marked);
      self->radioGroup->addAction(action);
    }
    bridge->action = action;
    QObject::connect(action, &QAction::triggered, action, [link] { link->Send(); });
  });
}
