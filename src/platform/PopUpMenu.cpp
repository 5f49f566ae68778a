#include "platform/PopUpMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include "platform/MenuItem.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/MenuText.h"
#include "platform/internal/widgets/QtTranslations.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace BPrivate {

struct PopUpEntry {
  std::string label;
  std::string trigger;
  std::shared_ptr<ControlLink> link;
  QKeySequence shortcut;
};

// What the GUI thread needs to build the menu: labels and links, copied when
// the menu is attached, so that it never reads the window thread's items.
struct PopUpItems {
  std::vector<PopUpEntry> entries;
};

}  // namespace BPrivate

namespace {

bool IsEnabled(const std::shared_ptr<ControlLink>& link)
{
  std::lock_guard lock(link->mutex);
  return link->enabled;
}

// GUI thread: a fresh menu for each opening, gone once it closes.
void OpenMenu(QWidget* widget, const QPoint& at, const std::shared_ptr<PopUpItems>& items)
{
  LoadQtTranslations();  // the shortcuts' key names
  auto* menu = new QMenu(widget);
  menu->setObjectName(QStringLiteral("BPopUpMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const PopUpEntry& entry : items->entries) {
    QAction* action = menu->addAction(MenuText(entry.label, entry.trigger));
    action->setEnabled(IsEnabled(entry.link));
    // Shown, and taken by the menu while it is open; the window's shortcut
    // does the rest.
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, action, [link = entry.link] { link->Send(); });
  }
  menu->popup(widget->mapToGlobal(at));
}

// The Menu key (Qt's keyboard context-menu event) and Shift+F10 on the
// control open the menu over another widget.
class KeyboardMenuFilter : public QObject {
public:
  KeyboardMenuFilter(QWidget* control, QWidget* shownOn, std::shared_ptr<PopUpItems> items)
      : QObject(control), fShownOn(shownOn), fItems(std::move(items))
  {
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    bool open = false;
    if (event->type() == QEvent::ContextMenu)
      open = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers held =
          key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
      open = key->key() == Qt::Key_F10 && held == Qt::ShiftModifier;
    }
    if (!open || fShownOn.isNull())
      return false;
    OpenMenu(fShownOn.data(), fShownOn->rect().center(), fItems);
    return true;
  }

private:
  QPointer<QWidget> fShownOn;
  std::shared_ptr<PopUpItems> fItems;
};

QKeySequence KeysOf(const BMenuItem& item)
{
  return ShortcutKeys(item.Shortcut(), item.Modifiers());
}

}  // namespace

BPopUpMenu::BPopUpMenu(const char* name)
    : BMenu(name, B_ITEMS_IN_COLUMN), fItems(std::make_shared<PopUpItems>())
{
}

BPopUpMenu::~BPopUpMenu() = default;

std::shared_ptr<PopUpItems> BPopUpMenu::_CopyItems(BView* view)
{
  auto items = std::make_shared<PopUpItems>();
  for (int32 i = 0; i < CountItems(); i++) {
    BMenuItem* item = ItemAt(i);
    {
      std::lock_guard lock(item->_Link()->mutex);
      item->_Link()->port = view->Window()->_Port();
    }
    items->entries.push_back({item->Label(), item->Trigger(), item->_Link(), KeysOf(*item)});
  }
  fItems = items;
  return items;
}

void BPopUpMenu::AttachTo(BView* view)
{
  if (view == nullptr || view->Window() == nullptr)
    return;
  auto items = _CopyItems(view);
  if (!fShortcutsAdded) {
    fShortcutsAdded = true;
    for (int32 i = 0; i < CountItems(); i++) {
      BMenuItem* item = ItemAt(i);
      if (KeysOf(*item).isEmpty() || item->Message() == nullptr)
        continue;
      const auto key = static_cast<uint32>(std::toupper(static_cast<unsigned char>(item->Shortcut())));
      view->Window()->AddShortcut(key, B_COMMAND_KEY | (item->Modifiers() & B_SHIFT_KEY),
                                  new BMessage(*item->Message()));
    }
  }
  GuiQueue::Instance().Run([bridge = view->_BridgeShared(), items] {
    QWidget* widget = bridge->widget.data();
    if (widget == nullptr)
      return;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, items](const QPoint& at) { OpenMenu(widget, at, items); });
  });
}

void BPopUpMenu::AttachKeyboardTo(BView* control, BView* shownOn)
{
  if (control == nullptr || shownOn == nullptr || control->Window() == nullptr)
    return;
  auto items = _CopyItems(control);
  GuiQueue::Instance().Run([from = control->_BridgeShared(), to = shownOn->_BridgeShared(), items] {
    QWidget* widget = from->AccessibleWidget();
    QWidget* target = to->widget.data();
    if (widget == nullptr || target == nullptr)
      return;
    widget->installEventFilter(new KeyboardMenuFilter(widget, target, items));
  });
}
