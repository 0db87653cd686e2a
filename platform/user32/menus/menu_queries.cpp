// GetMenuItemCount, GetMenuItemID, GetSubMenu and GetMenuState.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lookup.h"

using namespace quenkar::layer;

namespace {

constexpr UINT kNotFound = 0xFFFFFFFF;

const MenuItem* ItemAt(HMENU menu, int position) {
  Menu* object = ValidMenu(menu);
  if (!object || position < 0 || static_cast<std::size_t>(position) >= object->items.size()) {
    return nullptr;
  }
  return &object->items[static_cast<std::size_t>(position)];
}

}  // namespace

extern "C" {

int WINAPI GetMenuItemCount(HMENU menu) {
  const EntryCall entryCall("GetMenuItemCount", menu);
  Menu* object = ValidMenu(menu);
  return object ? static_cast<int>(object->items.size()) : -1;
}

// A drop-down item has no command identifier of its own here: -1, as on Windows.
UINT WINAPI GetMenuItemID(HMENU menu, int position) {
  const EntryCall entryCall("GetMenuItemID", menu, position);
  const MenuItem* item = ItemAt(menu, position);
  if (!item || SubMenuOf(*item)) return kNotFound;
  return item->id;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
  const EntryCall entryCall("GetSubMenu", menu, position);
  const MenuItem* item = ItemAt(menu, position);
  return item && SubMenuOf(*item) ? item->subMenu : nullptr;
}

// The item's MF_ flags; for a drop-down item the low byte holds the flags and the high byte the
// number of items of the drop-down.
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) try {
  const EntryCall entryCall("GetMenuState", menu, id, flags);
  Menu* root = ValidMenu(menu);
  if (!root) return kNotFound;
  const ItemRef found = FindItem(*root, id, (flags & MF_BYPOSITION) != 0);
  if (!found) return kNotFound;
  const MenuItem& item = found.Item();
  const UINT itemFlags = item.type | item.state;
  if (const Menu* sub = SubMenuOf(item)) {
    return static_cast<UINT>(sub->items.size() << 8) | ((itemFlags | MF_POPUP) & 0xFF);
  }
  return itemFlags;
} catch (...) {
  return FailForLackOfMemory(UINT(-1));
}
}
