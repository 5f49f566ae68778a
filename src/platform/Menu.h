// A menu: a titled column of items, shown from the menu bar. Items appear in
// the order added and belong to the menu. The items added while the menu is
// in radio mode form one group of which at most one is marked, separators
// between them included; items added after SetRadioMode(false) are plain
// commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/InterfaceDefs.h"

class BMenuBar;
class BMenuItem;
namespace BPrivate {
struct MenuBridge;
struct WindowPort;
}  // namespace BPrivate

class BMenu {
public:
  explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
  virtual ~BMenu();

  BMenu(const BMenu&) = delete;
  BMenu& operator=(const BMenu&) = delete;

  bool AddItem(BMenuItem* item);
  bool AddSeparatorItem();
  int32 CountItems() const { return static_cast<int32>(fItems.size()); }
  BMenuItem* ItemAt(int32 index) const;

  // The character of the title that opens the menu with Alt (and, while
  // the bar is active, alone), as BMenuItem::SetTrigger for an item. Set
  // before the menu joins a shown menu bar.
  void SetTrigger(const char* trigger) { fTrigger = trigger != nullptr ? trigger : ""; }
  const char* Trigger() const { return fTrigger.c_str(); }

  // Set before the menu joins a shown menu bar.
  void SetRadioMode(bool on) { fRadioMode = on; }
  bool IsRadioMode() const { return fRadioMode; }
  BMenuItem* FindMarked() const;

private:
  // The bar attaches its menus when it is shown in a window.
  friend class BMenuBar;

  void _Attach(const std::shared_ptr<BPrivate::MenuBridge>& barBridge,
               const std::shared_ptr<BPrivate::WindowPort>& port);
  void _AddItemWidget(BMenuItem* item);

  std::string fName;
  std::string fTrigger;
  bool fRadioMode = false;
  std::vector<BMenuItem*> fItems;
  std::shared_ptr<BPrivate::MenuBridge> fBridge;
  std::shared_ptr<BPrivate::WindowPort> fPort;
};
