// A form's menu bar: top-level items kept in step with the Win32 menu bar.
#pragma once

#include <cstdint>

#include "menus/menu_container.h"
#include "menus/menu_item.h"
#include "platform/win32.h"

namespace quenkar {

struct TMainMenu : TMenuContainer {
  TMainMenu();

  HWND Window = nullptr;  // the window whose bar this is
};

void Add(TMainMenu& menu, TMenuItem& item);
void Insert(TMainMenu& menu, std::int32_t position, TMenuItem& item);
void Remove(TMainMenu& menu, TMenuItem& item);
HWND Window(const TMainMenu& menu);
// Attaches the bar to the window.
void SetWindow(TMainMenu& menu, HWND window);
// A window destroys its bar, and every drop-down in it, with itself. Called while the window is
// being destroyed, this leaves the window an empty bar of its own and keeps the bar's entries
// and the items' drop-downs with the menu, which alone destroys what it owns.
void TakeBackFromWindow(TMainMenu& menu);

}  // namespace quenkar
