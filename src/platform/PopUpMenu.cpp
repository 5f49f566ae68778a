#include "platform/PopUpMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/MenuItem.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace BPrivate {

struct PopUpEntry {
  std::string label;
  std::shared_ptr<ControlLink> link;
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
  auto* menu = new QMenu(widget);
  menu->setObjectName(QStringLiteral("BPopUpMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const PopUpEntry& entry : items->entries) {
    QAction* action = menu->addAction(QString::fromStdString(entry.label));
    action->setEnabled(IsEnabled(entry.link));
    QObject::connect(action, &QAction::triggered, action, [link = entry.link] { link->Send(); });
  }
  menu->popup(widget->mapToGlobal(at));
}

}  // namespace

BPopUpMenu::BPopUpMenu(const char* name)
    : BMenu(name, B_ITEMS_IN_COLUMN), fItems(std::make_shared<PopUpItems>())
{
}

BPopUpMenu::~BPopUpMenu() = default;

void BPopUpMenu::AttachTo(BView* view)
{
  if (view == nullptr || view->Window() == nullptr)
    return;
  auto items = std::make_shared<PopUpItems>();
  for (int32 i = 0; i < CountItems(); i++) {
    BMenuItem* item = ItemAt(i);
    {
      std::lock_guard lock(item->_Link()->mutex);
      item->_Link()->port = view->Window()->_Port();
    }
    items->entries.push_back({item->Label(), item->_Link()});
  }
  fItems = items;
  GuiQueue::Instance().Run([bridge = view->_BridgeShared(), items] {
    QWidget* widget = bridge->widget.data();
    if (widget == nullptr)
      return;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, items](const QPoint& at) { OpenMenu(widget, at, items); });
  });
}
