// The list of top-level items shared by the menu bar and the context menu, with the operations
// both offer on it.
#pragma once

#include <cstdint>
#include <vector>

#include "menus/menu_item.h"
#include "platform/win32.h"

namespace quenkar {

struct TMenuContainer {
  // Takes ownership of the Win32 menu.
  explicit TMenuContainer(HMENU handle);
  ~TMenuContainer();
  TMenuContainer(const TMenuContainer&) = delete;
  TMenuContainer& operator=(const TMenuContainer&) = delete;

  std::int32_t Count = 0;
  std::vector<TMenuItem*> Items;  // not owned
  HMENU Handle = nullptr;
};

std::int32_t Count(const TMenuContainer& menu);
TMenuItem* Items(const TMenuContainer& menu, std::int32_t position);
void SetItems(TMenuContainer& menu, std::int32_t position, TMenuItem* item);
std::int32_t IndexOf(const TMenuContainer& menu, const TMenuItem& item);
TMenuItem* FindItem(const TMenuContainer& menu, std::int32_t commandId);

// How an added item enters the menu: a menu bar gives it a drop-down, a context menu takes it as
// it is.
enum class EntryKind { DropDown, AsIs };

// Each returns TRUE when the list changed.
BOOL AddItem(TMenuContainer& menu, TMenuItem& item, EntryKind kind);
BOOL InsertItem(TMenuContainer& menu, std::int32_t position, TMenuItem& item, EntryKind kind);
BOOL RemoveItem(TMenuContainer& menu, TMenuItem& item);

}  // namespace quenkar
