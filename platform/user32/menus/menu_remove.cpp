// RemoveMenu and DeleteMenu: taking an item out, with or without its drop-down.
#include <optional>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lifetime.h"
#include "platform/user32/menus/menu_lookup.h"

using namespace quenkar::layer;

namespace {

// Takes the item out and hands back the drop-down it opened, or null when there is no such item.
std::optional<HMENU> TakeItem(HMENU menu, UINT position, UINT flags) {
  Menu* root = ValidMenu(menu);
  if (!root) return std::nullopt;
  const ItemRef found = FindItem(*root, position, (flags & MF_BYPOSITION) != 0);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, std::optional<HMENU>{});
  const HMENU sub = found.Item().subMenu;
  auto& items = found.menu->items;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(found.index));
  return sub;
}

}  // namespace

extern "C" {

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) try {
  const JournalledEntryCall entryCall(nullptr, "RemoveMenu", menu, position, flags);
  return TakeItem(menu, position, flags).has_value();
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) try {
  const JournalledEntryCall entryCall(nullptr, "DeleteMenu", menu, position, flags);
  const std::optional<HMENU> sub = TakeItem(menu, position, flags);
  if (!sub) return FALSE;
  if (Menu* object = FindMenuObject(*sub)) DestroyMenuTree(*object);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
