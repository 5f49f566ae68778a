#include "platform/MenuBar.h"

#include <QShortcut>
#include <algorithm>

#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/internal/widgets/MenuBridge.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW), fMenuBridge(std::make_shared<MenuBridge>())
{
}

BMenuBar::~BMenuBar()
{
  for (BMenu* menu : fMenus)
    delete menu;
}

namespace {

struct MenuBarBridge : ViewBridge {
  std::shared_ptr<MenuBridge> menus;

  // The bar spans the window's width whatever its frame says (the frame may
  // reach far beyond the window, as 10000 pixels wide does).
  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    bar->setGeometry(rect.x(), rect.y(), std::min(rect.width(), parent->width() - rect.x()),
                     rect.height());
    menus->bar = bar;
    bar->show();
    // F10 opens the first menu, as in most desktops' programs; Alt with a
    // menu's trigger opens that one (Qt's own mnemonics).
    auto* openFirst = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    openFirst->setContext(Qt::WindowShortcut);
    QObject::connect(openFirst, &QShortcut::activated, bar, [bar] {
      if (!bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().first());
    });
    return bar;
  }
};

}  // namespace

std::shared_ptr<ViewBridge> BMenuBar::_CreateBridge()
{
  auto bridge = std::make_shared<MenuBarBridge>();
  bridge->menus = fMenuBridge;
  return bridge;
}

// Menus added before the bar entered the window join it now, after the bar's
// widget exists.
void BMenuBar::AttachedToWindow()
{
  for (BMenu* menu : fMenus)
    menu->_Attach(fMenuBridge, Window()->_Port());
}

bool BMenuBar::AddItem(BMenu* menu)
{
  if (menu == nullptr)
    return false;
  fMenus.push_back(menu);
  if (Window() != nullptr)
    menu->_Attach(fMenuBridge, Window()->_Port());
  return true;
}
