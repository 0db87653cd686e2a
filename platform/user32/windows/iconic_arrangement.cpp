// Minimised windows in rows from the bottom-left corner, and ArrangeIconicWindows.
#include "platform/user32/windows/iconic_arrangement.h"

#include <algorithm>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/display/display.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// Children line up in their parent's client area; owned windows, and top-level windows while
// the display keeps minimised windows on screen, in the work area. Others are hidden.
bool ArrangedOnScreen(const Window& window) {
  return !IsTopLevel(window) || window.owner || GetDisplay().KeepsMinimizedWindowsOnScreen();
}

RECT ArrangeArea(const Window& window) {
  if (const Window* parent = FindWindowObject(window.parent))
    return {0, 0, Width(parent->clientRect), Height(parent->clientRect)};
  return GetDisplay().WorkArea();
}

// Slots run left to right along the bottom, then row by row upwards.
RECT SlotRect(const RECT& area, int slot) {
  const int dx = GetSystemMetrics(SM_CXMINSPACING), dy = GetSystemMetrics(SM_CYMINSPACING);
  const int perRow = std::max(1, static_cast<int>(Width(area)) / dx);
  const int left = area.left + slot % perRow * dx;
  const int top = area.bottom - (slot / perRow + 1) * dy;
  return {left, top, left + GetSystemMetrics(SM_CXMINIMIZED),
          top + GetSystemMetrics(SM_CYMINIMIZED)};
}

bool Arranged(const Window* window) {
  return window && (window->style & WS_MINIMIZE) && ArrangedOnScreen(*window);
}

}  // namespace

RECT IconicRect(const Window& window) {
  if (!ArrangedOnScreen(window)) {
    return {-32000, -32000, -32000 + GetSystemMetrics(SM_CXMINIMIZED),
            -32000 + GetSystemMetrics(SM_CYMINIMIZED)};
  }
  std::vector<POINT> taken;
  WithSiblings(window, [&](const auto& siblings) {
    for (HWND hwnd : siblings) {
      const Window* other = FindWindowObject(hwnd);
      if (hwnd != window.handle && Arranged(other))
        taken.push_back({other->windowRect.left, other->windowRect.top});
    }
  });
  const RECT area = ArrangeArea(window);
  for (int slot = 0;; ++slot) {
    const RECT r = SlotRect(area, slot);
    if (std::none_of(taken.begin(), taken.end(),
                     [&](POINT p) { return p.x == r.left && p.y == r.top; }))
      return r;
  }
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

// Lines the minimised children of hWnd (top-level windows for the desktop) up from the first
// slot, top of the z-order first. Returns the height of a row, or 0 when none was arranged.
UINT WINAPI ArrangeIconicWindows(HWND hWnd) try {
  const JournalledEntryCall entryCall(hWnd, "ArrangeIconicWindows", hWnd);
  Window* parent = ValidWindow(hWnd);
  if (!parent) return 0;
  const bool desktop = hWnd == User32().windows.desktop;
  const std::vector<HWND> snapshot =
      desktop ? Snapshot(User32().windows.topLevel) : Snapshot(parent->children);
  int slot = 0;
  for (HWND hwnd : snapshot) {
    const Window* window = FindWindowObject(hwnd);
    if (!Arranged(window)) continue;
    const RECT r = SlotRect(ArrangeArea(*window), slot++);
    SetWindowPosUntraced(hwnd, nullptr, r.left, r.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return slot ? static_cast<UINT>(GetSystemMetrics(SM_CYMINSPACING)) : 0;
} catch (...) {
  return FailForLackOfMemory(UINT{0});
}
}
