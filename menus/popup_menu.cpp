/*
 * Passes each change to a context menu on to the shared container, which is constructed around a
 * newly created pop-up handle.
 */
#include "menus/popup_menu.h"

namespace quenkar {

TPopupMenu::TPopupMenu() : TMenuContainer(::CreatePopupMenu()) {}

void Add(TPopupMenu& menu, TMenuItem& item) {
  AddItem(menu, item, EntryKind::AsIs);
}

void Insert(TPopupMenu& menu, std::int32_t position, TMenuItem& item) {
  InsertItem(menu, position, item, EntryKind::AsIs);
}

void Remove(TPopupMenu& menu, TMenuItem& item) {
  RemoveItem(menu, item);
}

}  // namespace quenkar
