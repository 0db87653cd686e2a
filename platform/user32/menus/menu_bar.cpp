// SetMenu, GetMenu and DrawMenuBar: a top-level window's menu bar. The bar is one row of
// SM_CYMENU whatever it holds; the non-client calculation reserves it while `Window::menu` is set.
#include "platform/core/call_trace.h"
#include "platform/user32/menus/menu.h"
#include "platform/user32/windows/style_rules.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

// What SetWindowPos(SWP_FRAMECHANGED) does: WM_NCCALCSIZE and, when the client area moved or
// changed size, WM_MOVE and WM_SIZE.
void RecalculateFrame(HWND hwnd) {
  SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

extern "C" {

BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu) {
  const JournalledEntryCall entryCall(hWnd, "SetMenu", hWnd, hMenu);
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (HasChildStyle(window->style)) return Fail(ERROR_CHILD_WINDOW_MENU, FALSE);
  if (hMenu && !ValidMenu(hMenu)) return FALSE;
  window->menu = hMenu;  // the previous bar is the program's to destroy
  RecalculateFrame(hWnd);
  return TRUE;
}

HMENU WINAPI GetMenu(HWND hWnd) {
  const EntryCall entryCall("GetMenu", hWnd);
  const Window* window = ValidWindow(hWnd);
  if (!window) return nullptr;
  // A child has no menu bar: its menu word is its control ID, and GetMenu returns that.
  if (HasChildStyle(window->style))
    return reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(window->id));
  return FindMenuObject(window->menu) ? window->menu : nullptr;
}

BOOL WINAPI DrawMenuBar(HWND hWnd) {
  const JournalledEntryCall entryCall(hWnd, "DrawMenuBar", hWnd);
  const Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (HasChildStyle(window->style) || !FindMenuObject(window->menu)) {
    return Fail(ERROR_INVALID_MENU_HANDLE, FALSE);
  }
  RecalculateFrame(hWnd);
  return TRUE;
}
}
