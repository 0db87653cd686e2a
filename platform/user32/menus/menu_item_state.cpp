// EnableMenuItem, CheckMenuItem and CheckMenuRadioItem.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lookup.h"
#include "platform/user32/nonclient/nonclient_paint.h"

using namespace quenkar::layer;

namespace {

// All bits set, so it cannot be mistaken for a previous state, which holds at most the bits of the
// flags asked about.
constexpr UINT kNotFound = 0xFFFFFFFF;
constexpr UINT kDisabledBits = MF_GRAYED | MF_DISABLED;

// A search by command goes down into drop-downs, so `found.menu` may be a menu below the one
// passed in. A position is looked up in that menu alone.
ItemRef FindForFlags(HMENU menu, UINT item, UINT flags) {
  Menu* root = ValidMenu(menu);
  if (!root) return {};
  ItemRef found = FindItem(*root, item, (flags & MF_BYPOSITION) != 0);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, ItemRef{});
  return found;
}

}  // namespace

extern "C" {

// Only the two disabled bits of `enable` count; MF_POPUP and the rest are ignored.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable) try {
  const JournalledEntryCall entryCall(nullptr, "EnableMenuItem", menu, idEnableItem, enable);
  const ItemRef found = FindForFlags(menu, idEnableItem, enable);
  if (!found) return static_cast<BOOL>(kNotFound);
  UINT& state = found.Item().state;
  const UINT previous = state & kDisabledBits;
  // Both bits are cleared first, so an `enable` without either one enables the item. With state
  // 0x9 (checked and greyed) and `enable` 0x2 the state becomes 0xA and the call returns 1.
  state = (state & ~kDisabledBits) | (enable & kDisabledBits);
  // A window's caption buttons show the state of their system commands at once.
  if (found.menu->owner && previous != (enable & kDisabledBits)) PaintNonClient(found.menu->owner);
  return static_cast<BOOL>(previous);
} catch (...) {
  return FailForLackOfMemory(BOOL{-1});
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) try {
  const JournalledEntryCall entryCall(nullptr, "CheckMenuItem", menu, idCheckItem, check);
  const ItemRef found = FindForFlags(menu, idCheckItem, check);
  if (!found) return kNotFound;
  UINT& state = found.Item().state;
  const UINT previous = state & MF_CHECKED;
  state = (state & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
} catch (...) {
  return FailForLackOfMemory(DWORD(-1));
}

BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) try {
  const JournalledEntryCall entryCall(nullptr, "CheckMenuRadioItem", menu, first, last, check,
                                      flags);
  Menu* root = ValidMenu(menu);
  if (!root) return FALSE;
  const bool byPosition = (flags & MF_BYPOSITION) != 0;
  // By command, the three lookups may land in different drop-downs. All checks come before the
  // first write, so a failed call changes no item.
  const ItemRef from = FindItem(*root, first, byPosition);
  const ItemRef to = FindItem(*root, last, byPosition);
  const ItemRef chosen = FindItem(*root, check, byPosition);
  if (!from || !to || !chosen) return Fail(ERROR_MENU_ITEM_NOT_FOUND, FALSE);
  // One menu, first <= check <= last.
  if (from.menu != to.menu || chosen.menu != from.menu || from.index > to.index ||
      chosen.index < from.index || chosen.index > to.index) {
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  }
  // The indices are positions in the menu that holds the group, even when the caller passed
  // commands. With positions 2, 4 and 3 for `first`, `last` and `check`, item 3 gains the radio
  // mark while items 2 and 4 lose theirs. Items outside the range keep their marks.
  for (std::size_t i = from.index; i <= to.index; ++i) {
    MenuItem& item = from.menu->items[i];
    if (i == chosen.index) {
      item.type |= MFT_RADIOCHECK;
      item.state |= MFS_CHECKED;
    } else {
      item.type &= ~MFT_RADIOCHECK;
      item.state &= ~MFS_CHECKED;
    }
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
