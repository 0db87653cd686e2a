/*
 * Sends the damaged rectangles of each top-level window that has a surface to the display, looking
 * every handle up again because a callback may have destroyed its window.
 */
#include "platform/gdi32/present_damage.h"

#include "platform/core/process.h"
#include "platform/win32/user32_messages.h"  // window.h needs WNDPROC

#include "platform/user32/window.h"
#include "platform/user32/window_lookup.h"

namespace quenkar::layer {

void PresentDamage() {
  const std::vector<HWND> windows =
      Snapshot(GetProcess().windows.topLevel);  // Present may call back
  for (HWND hwnd : windows) {
    Window* window = FindWindowObject(hwnd);
    if (!window || window->damage.Empty()) continue;
    // Taken and cleared before presenting, so damage added during a callback waits for the next
    // pass.
    const Region damage = std::move(window->damage);
    window->damage.Clear();
    if (!window->surface) continue;
    for (const RECT& r : damage.Rects()) GetDisplay().Present(hwnd, *window->surface, r);
  }
}

}  // namespace quenkar::layer
