#include "menus/main_menu.h"

namespace quenkar {
namespace {

void Redraw(const TMainMenu& menu) {
  if (menu.Window) ::DrawMenuBar(menu.Window);
}

}  // namespace

TMainMenu::TMainMenu() {
  Handle = ::CreateMenu();
}

TMainMenu::~TMainMenu() {
  if (Handle) ::DestroyMenu(Handle);
}

std::int32_t Count(const TMainMenu& menu) {
  return menu.Count;
}
TMenuItem* Items(const TMainMenu& menu, std::int32_t position) {
  return ItemAt(menu, position);
}
void SetItems(TMainMenu& menu, std::int32_t position, TMenuItem* item) {
  SetItemAt(menu, position, item);
}

void Add(TMainMenu& menu, TMenuItem& item) {
  if (AddItem(menu, item, EntryKind::DropDown)) Redraw(menu);
}

void Insert(TMainMenu& menu, std::int32_t position, TMenuItem& item) {
  if (InsertItem(menu, position, item, EntryKind::DropDown)) Redraw(menu);
}

void Remove(TMainMenu& menu, TMenuItem& item) {
  if (RemoveItem(menu, item)) Redraw(menu);
}

std::int32_t IndexOf(const TMainMenu& menu, const TMenuItem& item) {
  return IndexOf(static_cast<const TMenuContainer&>(menu), &item);
}

TMenuItem* FindItem(const TMainMenu& menu, std::int32_t commandId) {
  return FindItem(static_cast<const TMenuContainer&>(menu), commandId);
}

HWND Window(const TMainMenu& menu) {
  return menu.Window;
}

void SetWindow(TMainMenu& menu, HWND window) {
  menu.Window = window;
  if (!menu.Handle) return;
  ::DrawMenuBar(window);
  ::SetMenu(window, menu.Handle);
}

}  // namespace quenkar
