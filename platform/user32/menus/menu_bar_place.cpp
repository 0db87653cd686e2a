/*
 * Turns window-relative menu bar and caption geometry into screen coordinates. A window rectangle
 * is relative to its parent's client area, so the parent's client origin is added before the bar
 * row or icon is offset. A window that is gone, or has no such part, gives an empty rectangle.
 */
#include "platform/user32/menus/menu_bar_place.h"

#include "platform/core/geometry.h"
#include "platform/user32/menus/menu.h"
#include "platform/user32/menus/menu_layout.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

POINT WindowOriginOnScreen(const Window& window) {
  const POINT parent = ParentClientOrigin(window);
  return {window.windowRect.left + parent.x, window.windowRect.top + parent.y};
}

}  // namespace

RECT MenuBarBandOnScreen(HWND owner) {
  const Window* window = FindWindowObject(owner);
  if (!window || !HasMenuBar(*window)) return {};
  const POINT origin = WindowOriginOnScreen(*window);
  return Offset(MenuBarBand(*window), origin.x, origin.y);
}

std::vector<RECT> MenuBarEntriesOnScreen(HWND owner, HMENU bar) {
  const Menu* menu = FindMenuObject(bar);
  if (!menu) return {};
  return LayOutMenuBar(*menu, MenuBarBandOnScreen(owner));
}

RECT SystemIconOnScreen(HWND owner) {
  const Window* window = FindWindowObject(owner);
  if (!window || !HasCaption(window->style)) return {};
  const POINT origin = WindowOriginOnScreen(*window);
  const SIZE border = BorderSize(window->style, window->exStyle);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  // The icon's area is two pixels wider than the icon and as high as the caption: with a left
  // origin of 100, a border of 4 and an icon width of 16, it runs from 104 to 122.
  return {origin.x + border.cx, origin.y + border.cy,
          origin.x + border.cx + GetSystemMetrics(SM_CXSMICON) + 2, origin.y + border.cy + caption};
}

}  // namespace quenkar::layer
