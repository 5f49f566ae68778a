// The GUI side of menus: the Qt menu or menu bar a kit menu stands for.
// Kit-internal (namespace BPrivate); docs/desktops.md describes the radio
// marks, docs/kit.md the threads.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace BPrivate {

struct MenuBridge {
  QPointer<QMenuBar> bar;   // set for the bar's bridge
  QPointer<QMenu> menu;     // set for a menu's bridge
  QPointer<QActionGroup> radioGroup;  // a menu's, in radio mode
};

// The GUI side of a menu item: the action it stands for, once created.
struct MenuItemBridge {
  QPointer<QAction> action;
};

}  // namespace BPrivate
