#include "platform/user32/paint/present_damage.h"

#include "platform/core/process.h"

#include "platform/display/display.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

long long Area(const RECT& r) {
  return (long long)(r.right - r.left) * (r.bottom - r.top);
}

// A damage region of many pieces (a frame and its client area drawn in strips) goes in one put
// of its bounds when the pieces cover most of them: a put costs far more than the pixels it
// carries, and the pixels in between are the surface's own.
void PresentRegion(HWND hwnd, const Surface& surface, const Region& damage) {
  const RECT bounds = damage.Bounds();
  long long covered = 0;
  for (const RECT& r : damage.Rects()) covered += Area(r);
  if (damage.Rects().size() > 1 && covered * 2 >= Area(bounds)) {
    GetDisplay().Present(hwnd, surface, bounds);
    return;
  }
  for (const RECT& r : damage.Rects()) GetDisplay().Present(hwnd, surface, r);
}

}  // namespace

void PresentDamage() {
  const std::vector<HWND> windows = Snapshot(User32().windows.topLevel);  // Present may call back
  for (HWND hwnd : windows) {
    Window* window = FindWindowObject(hwnd);
    if (!window || window->damage.Empty()) continue;
    const Region damage = std::move(window->damage);
    window->damage.Clear();
    if (!window->surface) continue;
    PresentRegion(hwnd, *window->surface, damage);
  }
}

}  // namespace quenkar::layer
