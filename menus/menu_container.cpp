#include "menus/menu_container.h"

#include <cstddef>
#include <new>

#include "menus/live_menus.h"

namespace quenkar {
namespace {

// A menu-bar entry always opens a drop-down, never sends a command.
void GiveDropDown(TMenuItem& item, EntryKind kind) {
  if (kind == EntryKind::DropDown && !item.SubMenu) item.SubMenu = ::CreatePopupMenu();
}

void InsertEntry(TMenuContainer& menu, TMenuItem& item, std::int32_t position) {
  MENUITEMINFOA info = FillMenuItemInfo(item);
  ::InsertMenuItemA(menu.Handle, static_cast<UINT>(position), TRUE, &info);
}

// The list grows before anything else changes, so storage that cannot be had leaves the menu as
// it was and the item is ignored like a refused one; no exception reaches the caller.
BOOL StoreItem(TMenuContainer& menu, std::int32_t position, TMenuItem& item) noexcept {
  try {
    menu.Items.insert(menu.Items.begin() + position, &item);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  ++menu.Count;
  return TRUE;
}

void Renumber(TMenuContainer& menu) {
  for (std::int32_t i = 0; i < menu.Count; ++i) {
    if (TMenuItem* item = menu.Items[static_cast<std::size_t>(i)]) item->Index = i;
  }
}

}  // namespace

TMenuContainer::TMenuContainer(HMENU handle) : Handle(handle) {
  RegisterMenuContainer(*this);
}

// The drop-downs of the entries belong to their items, which outlive the menu.
TMenuContainer::~TMenuContainer() {
  ForgetMenuContainer(*this);
  if (!Handle) return;
  DetachEntries(Handle);
  ::DestroyMenu(Handle);
}

std::int32_t Count(const TMenuContainer& menu) {
  return menu.Count;
}

TMenuItem* Items(const TMenuContainer& menu, std::int32_t position) {
  if (position < 0 || position >= menu.Count) return nullptr;
  return menu.Items[static_cast<std::size_t>(position)];
}

void SetItems(TMenuContainer& menu, std::int32_t position, TMenuItem* item) {
  if (position < 0 || position >= menu.Count) return;
  menu.Items[static_cast<std::size_t>(position)] = item;
}

std::int32_t IndexOf(const TMenuContainer& menu, const TMenuItem& item) {
  for (std::int32_t i = 0; i < menu.Count; ++i) {
    if (menu.Items[static_cast<std::size_t>(i)] == &item) return i;
  }
  return -1;
}

TMenuItem* FindItem(const TMenuContainer& menu, std::int32_t commandId) {
  return FindItemAmong(menu.Items, commandId);
}

BOOL AddItem(TMenuContainer& menu, TMenuItem& item, EntryKind kind) {
  if (IndexOf(menu, item) != -1) return FALSE;
  if (!StoreItem(menu, menu.Count, item)) return FALSE;
  GiveDropDown(item, kind);
  item.Parent = nullptr;
  item.Index = menu.Count - 1;
  item.ParentMenu = menu.Handle;
  InsertEntry(menu, item, -1);
  return TRUE;
}

BOOL InsertItem(TMenuContainer& menu, std::int32_t position, TMenuItem& item, EntryKind kind) {
  if (IndexOf(menu, item) != -1) return FALSE;
  if (position < 0 || position >= menu.Count) return FALSE;
  if (!StoreItem(menu, position, item)) return FALSE;
  item.Index = position;
  item.Parent = nullptr;
  GiveDropDown(item, kind);
  item.ParentMenu = menu.Handle;
  InsertEntry(menu, item, position);
  Renumber(menu);
  return TRUE;
}

BOOL RemoveItem(TMenuContainer& menu, TMenuItem& item) {
  const std::int32_t position = IndexOf(menu, item);
  if (position == -1) return FALSE;
  menu.Items.erase(menu.Items.begin() + position);
  --menu.Count;
  Renumber(menu);
  return TRUE;
}

}  // namespace quenkar
