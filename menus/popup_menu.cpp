#include "menus/popup_menu.h"

namespace quenkar {

TPopupMenu::TPopupMenu() {
  Handle = ::CreatePopupMenu();
}

TPopupMenu::~TPopupMenu() {
  if (Handle) ::DestroyMenu(Handle);
}

std::int32_t Count(const TPopupMenu& menu) {
  return menu.Count;
}
TMenuItem* Items(const TPopupMenu& menu, std::int32_t position) {
  return ItemAt(menu, position);
}
void SetItems(TPopupMenu& menu, std::int32_t position, TMenuItem* item) {
  SetItemAt(menu, position, item);
}

void Add(TPopupMenu& menu, TMenuItem& item) {
  AddItem(menu, item, EntryKind::AsIs);
}

void Insert(TPopupMenu& menu, std::int32_t position, TMenuItem& item) {
  InsertItem(menu, position, item, EntryKind::AsIs);
}

void Remove(TPopupMenu& menu, TMenuItem& item) {
  RemoveItem(menu, item);
}

std::int32_t IndexOf(const TPopupMenu& menu, const TMenuItem& item) {
  return IndexOf(static_cast<const TMenuContainer&>(menu), &item);
}

TMenuItem* FindItem(const TPopupMenu& menu, std::int32_t commandId) {
  return FindItem(static_cast<const TMenuContainer&>(menu), commandId);
}

}  // namespace quenkar
