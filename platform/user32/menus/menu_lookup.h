// Finding menu items by position or by command, and walking the tree of drop-downs.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/user32/menus/menu.h"

namespace quenkar::layer {

struct ItemRef {
  Menu* menu = nullptr;
  std::size_t index = 0;

  explicit operator bool() const { return menu != nullptr; }
  MenuItem& Item() const { return menu->items[index]; }
};

// Calls `visit` for every item of `root` and of the live drop-downs below it, in the walk order
// of searches by command: an item, then the drop-down it opens, then the next item. Each menu is
// walked once even when it hangs in several places. Stops when `visit` returns true and returns
// the item it stopped at.
ItemRef WalkItems(Menu& root, const std::function<bool(Menu&, std::size_t)>& visit);

// The item whose identifier is `id` in `root` or below it; failing that, the first item whose
// drop-down handle, as a 32-bit number, is `id` (Windows' identifier of a drop-down item).
ItemRef FindItemByCommand(Menu& root, UINT id);

// By position in `menu` itself, or by command through its drop-downs.
ItemRef FindItem(Menu& menu, UINT item, bool byPosition);

// True when `target` is `from` or hangs somewhere below it.
bool MenuReaches(Menu& from, const Menu& target);

}  // namespace quenkar::layer
