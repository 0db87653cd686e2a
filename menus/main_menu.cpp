#include "menus/main_menu.h"

namespace quenkar {
namespace {

void Redraw(const TMainMenu& menu) {
  if (menu.Window) ::DrawMenuBar(menu.Window);
}

}  // namespace

TMainMenu::TMainMenu() : TMenuContainer(::CreateMenu()) {}

void Add(TMainMenu& menu, TMenuItem& item) {
  if (AddItem(menu, item, EntryKind::DropDown)) Redraw(menu);
}

void Insert(TMainMenu& menu, std::int32_t position, TMenuItem& item) {
  if (InsertItem(menu, position, item, EntryKind::DropDown)) Redraw(menu);
}

void Remove(TMainMenu& menu, TMenuItem& item) {
  if (RemoveItem(menu, item)) Redraw(menu);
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
