/*
 * Works out what the screen shows from the surfaces of the top-level windows. ScreenSurface
 * supplies the backdrop, which is kept in the GDI state, and the windows are laid over it from the
 * end of the topLevel list to its front. ComposedScreenPixel does this for a single point and
 * ComposeScreen for the whole screen, in a copy. Both leave each pixel to Over, so keying and
 * blending follow the same rules in both.
 */
#include "platform/user32/paint/screen.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/gdi32/draw/colors.h"

#include "platform/display/display.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// The callers dereference the surface without another test, so the check for one has to stay here.
bool Shown(const Window& window) {
  return (window.style & WS_VISIBLE) && !(window.style & WS_MINIMIZE) && window.surface;
}

// A window pixel over what lies below: layered windows drop their colour key and blend with
// their constant alpha. False when the pixel lets the one below show through entirely.
bool Over(const Window& window, std::uint32_t pixel, std::uint32_t below, std::uint32_t& out) {
  // The top byte is dropped so that it cannot disturb the comparison with the colour key.
  pixel &= 0x00FFFFFF;
  if (!(window.exStyle & WS_EX_LAYERED)) {
    out = pixel;
    return true;
  }
  if ((window.layeredFlags & LWA_COLORKEY) &&
      pixel == RgbToPixel(window.layeredColorKey & 0xFFFFFF))
    return false;
  // Without LWA_ALPHA the window is opaque apart from its colour key.
  const unsigned alpha = (window.layeredFlags & LWA_ALPHA) ? window.layeredAlpha : 255;
  if (alpha == 0) return false;
  std::uint32_t mixed = 0;
  for (int shift : {0, 8, 16}) {
    const unsigned a = (pixel >> shift) & 0xFF, b = (below >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value. With a = 200, b = 100 and alpha = 128 the sum is
    // 25600 + 12700 + 127 = 38427, which gives 150.
    mixed |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  out = mixed;
  return true;
}

}  // namespace

Surface& ScreenSurface() {
  Surface& screen = Gdi().screen;
  const SIZE size = GetDisplay().ScreenSize();
  // The surface is kept from call to call and replaced only when the display size differs. The new
  // one starts in the desktop colour, without what was drawn before.
  if (screen.width != size.cx || screen.height != size.cy) {
    const std::uint32_t desktop = RgbToPixel(GetSysColor(COLOR_DESKTOP));
    screen = Surface(std::max<LONG>(size.cx, 0), std::max<LONG>(size.cy, 0), desktop);
  }
  return screen;
}

bool ComposedScreenPixel(int x, int y, std::uint32_t& pixel) {
  const Surface& screen = ScreenSurface();
  if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return false;
  // Bottom to top, so that translucent windows blend with what lies below them.
  pixel = screen.Row(y)[x] & 0x00FFFFFF;
  const auto& order = User32().windows.topLevel;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Window* window = FindWindowObject(*it);
    if (!window || !Shown(*window)) continue;
    const int wx = x - window->windowRect.left, wy = y - window->windowRect.top;
    const Surface& surface = *window->surface;
    if (wx < 0 || wy < 0 || wx >= surface.width || wy >= surface.height) continue;
    std::uint32_t shown;
    // `pixel` is the colour below for the next window up, so each step builds on the last.
    if (Over(*window, surface.Row(wy)[wx], pixel, shown)) pixel = shown;
  }
  return true;
}

Surface ComposeScreen() {
  // Composing works on a copy, so the windows never end up in the screen's own surface.
  Surface composed = ScreenSurface();
  const auto& order = User32().windows.topLevel;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {  // bottom first
    const Window* window = FindWindowObject(*it);
    if (!window || !Shown(*window)) continue;
    const Surface& surface = *window->surface;
    const LONG left = window->windowRect.left, top = window->windowRect.top;
    // Clips the window to the screen. A window 100 wide at left = -20 gives x0 = 0 and x1 = 80,
    // and `from` then starts at its column 20.
    const int x0 = std::max<LONG>(0, left),
              x1 = std::min<LONG>(composed.width, left + surface.width);
    const int y0 = std::max<LONG>(0, top),
              y1 = std::min<LONG>(composed.height, top + surface.height);
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* from = surface.Row(y - top) + (x0 - left);
      std::uint32_t* to = composed.Row(y);
      for (int x = x0; x < x1; ++x) {
        std::uint32_t shown;
        if (Over(*window, from[x - x0], to[x], shown)) to[x] = shown;
      }
    }
  }
  return composed;
}

}  // namespace quenkar::layer
