#include "menus/main_menu.h"

#include <new>
#include <string>

namespace quenkar {
namespace {

void Redraw(const TMainMenu& menu) {
  if (menu.Window) ::DrawMenuBar(menu.Window);
}

// The entry at the position, text included, written into the other menu at the same position.
void CopyEntry(HMENU from, UINT position, HMENU to) noexcept {
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_DATA |
               MIIM_STRING | MIIM_BITMAP;
  if (!::GetMenuItemInfoA(from, position, TRUE, &info)) return;
  std::string text;
  try {
    text.resize(info.cch);
  } catch (const std::bad_alloc&) {
    info.fMask &= ~static_cast<UINT>(MIIM_STRING);  // the entry without its text
  }
  info.dwTypeData = text.data();
  info.cch = static_cast<UINT>(text.size() + 1);
  ::GetMenuItemInfoA(from, position, TRUE, &info);
  ::InsertMenuItemA(to, position, TRUE, &info);
}

}  // namespace

// The bar's entries move to a fresh bar and the window takes the emptied one with it, so no
// drop-down of an item dies with the window.
void TakeBackFromWindow(TMainMenu& menu) {
  const HMENU fresh = ::CreateMenu();
  const int entries = ::GetMenuItemCount(menu.Handle);
  for (int position = 0; fresh && position < entries; ++position) {
    CopyEntry(menu.Handle, static_cast<UINT>(position), fresh);
  }
  DetachEntries(menu.Handle);
  for (TMenuItem* item : menu.Items) {
    if (item && item->ParentMenu == menu.Handle) item->ParentMenu = fresh;
  }
  menu.Handle = fresh;
  menu.Window = nullptr;
}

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
