// The list of top-level items shared by the menu bar and the context menu.
#pragma once

#include <cstdint>
#include <vector>

#include "menus/menu_item.h"
#include "platform/win32.h"

namespace quenkar {

struct TMenuContainer {
  std::int32_t Count = 0;
  std::vector<TMenuItem*> Items;  // not owned
  HMENU Handle = nullptr;
};

enum class EntryKind { DropDown, AsIs };

std::int32_t IndexOf(const TMenuContainer& menu, const TMenuItem* item);
TMenuItem* ItemAt(const TMenuContainer& menu, std::int32_t position);
void SetItemAt(TMenuContainer& menu, std::int32_t position, TMenuItem* item);
// Each returns TRUE when the list changed.
BOOL AddItem(TMenuContainer& menu, TMenuItem& item, EntryKind kind);
BOOL InsertItem(TMenuContainer& menu, std::int32_t position, TMenuItem& item, EntryKind kind);
BOOL RemoveItem(TMenuContainer& menu, TMenuItem& item);
TMenuItem* FindItem(const TMenuContainer& menu, std::int32_t commandId);

}  // namespace quenkar
