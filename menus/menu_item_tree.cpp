// An item's sub-items: adding, inserting and removing them, kept in step with its drop-down.
#include <cstddef>
#include <new>

#include "menus/menu_item.h"

namespace quenkar {
namespace {

// The list grows before anything else changes, so storage that cannot be had leaves the item as
// it was; no exception reaches the caller.
bool StoreChild(TMenuItem& item, std::int32_t position, TMenuItem& child) noexcept {
  try {
    item.Items.insert(item.Items.begin() + position, &child);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ++item.Count;
  return true;
}

// A sub-item once, and never the item itself or one of its ancestors, so the tree stays a tree.
bool Accepts(const TMenuItem& item, const TMenuItem& child) {
  return IndexOf(item, &child) == -1 && &child != &item && !HangsBelow(item, child);
}

// With its first sub-item the entry starts opening a drop-down instead of sending a command.
void GiveDropDown(TMenuItem& item) {
  if (item.SubMenu) return;
  item.SubMenu = ::CreatePopupMenu();
  const HMENU holding = HoldingMenu(item);
  if (!holding) return;
  MENUITEMINFOA info = FillMenuItemInfo(item);
  ::SetMenuItemInfoA(holding, static_cast<UINT>(item.Index), TRUE, &info);
}

void InsertEntry(TMenuItem& item, std::int32_t position, TMenuItem& child) {
  MENUITEMINFOA info = FillMenuItemInfo(child);
  ::InsertMenuItemA(item.SubMenu, static_cast<UINT>(position), TRUE, &info);
}

void Renumber(TMenuItem& item) {
  for (std::int32_t i = 0; i < item.Count; ++i) {
    if (TMenuItem* child = item.Items[static_cast<std::size_t>(i)]) child->Index = i;
  }
}

}  // namespace

void Add(TMenuItem& item, TMenuItem& child) {
  if (!Accepts(item, child) || !StoreChild(item, item.Count, child)) return;
  child.Parent = &item;
  child.Index = item.Count - 1;
  GiveDropDown(item);
  InsertEntry(item, child.Index, child);
}

// Never appends: a position outside the present sub-items changes nothing.
void Insert(TMenuItem& item, std::int32_t position, TMenuItem& child) {
  if (!Accepts(item, child) || position < 0 || position >= item.Count) return;
  if (!StoreChild(item, position, child)) return;
  child.Index = position;
  child.Parent = &item;
  GiveDropDown(item);
  InsertEntry(item, position, child);
  Renumber(item);
}

// Only the records change: the drop-down keeps the entry, and the child keeps its fields.
void Remove(TMenuItem& item, TMenuItem& child) {
  const std::int32_t position = IndexOf(item, &child);
  if (position == -1) return;
  item.Items.erase(item.Items.begin() + position);
  --item.Count;
  Renumber(item);
}

std::int32_t Count(const TMenuItem& item) {
  return item.Count;
}

void SetCount(TMenuItem&, std::int32_t) {}

TMenuItem* Items(const TMenuItem& item, std::int32_t position) {
  if (position < 0 || position >= item.Count) return nullptr;
  return item.Items[static_cast<std::size_t>(position)];
}

void SetItems(TMenuItem& item, std::int32_t position, TMenuItem* child) {
  if (position < 0 || position >= item.Count) return;
  item.Items[static_cast<std::size_t>(position)] = child;
}

}  // namespace quenkar
