/*
 * Registers the window class of the drop-downs, creates and shows their windows and draws their
 * entries. A window holds no menu data: when painting, it finds its level in the running loop by
 * its own handle. The level must therefore be in the loop before ShowMenuWindow, which paints at
 * once.
 */
#include "platform/user32/menus/menu_window.h"

#include "platform/user32/controls/control_class_registration.h"
#include "platform/user32/menus/menu_drawing.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

namespace {

constexpr char kMenuClass[] = "#32768";

const MenuLevel* LevelOf(HWND hwnd) {
  const MenuLoop* loop = RunningMenuLoop();
  if (!loop) return nullptr;
  for (const MenuLevel& level : loop->levels) {
    if (level.window == hwnd) return &level;
  }
  return nullptr;
}

void Paint(HWND hwnd) {
  PAINTSTRUCT paint{};
  // BeginPaint and EndPaint run even when no level is found, because otherwise the window would
  // stay invalid and WM_PAINT would keep coming.
  HDC hdc = BeginPaint(hwnd, &paint);
  const MenuLevel* level = LevelOf(hwnd);
  const Menu* menu = level ? FindMenuObject(level->menu) : nullptr;
  if (menu) DrawPopup(hdc, *menu, level->layout, level->selected);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_MOUSEACTIVATE:
      // A click on a drop-down must not take activation from the owner's window.
      return MA_NOACTIVATE;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterMenuClass() {
  RegisterStandardClass(kMenuClass, CS_SAVEBITS, MenuWindowProc);
}

HWND CreateMenuWindow(HWND owner, const RECT& screenRect) {
  // Created without WS_VISIBLE, so it stays hidden until ShowMenuWindow.
  const HWND hwnd =
      CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, screenRect.left,
                      screenRect.top, screenRect.right - screenRect.left,
                      screenRect.bottom - screenRect.top, owner, nullptr, nullptr, nullptr);
  return hwnd;
}

void ShowMenuWindow(HWND hwnd) {
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(hwnd);
}

void RepaintMenuEntries(const MenuLevel& level, int previous, int current) {
  const Menu* menu = FindMenuObject(level.menu);
  if (!menu || !level.window) return;
  HDC hdc = GetDC(level.window);
  if (!hdc) return;
  // The old entry is drawn first, so the highlight remains if both indexes are the same.
  DrawPopupEntry(hdc, *menu, level.layout, previous, false);
  DrawPopupEntry(hdc, *menu, level.layout, current, true);
  ReleaseDC(level.window, hdc);
}

}  // namespace quenkar::layer
