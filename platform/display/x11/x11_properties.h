// What the window manager reads from our windows: names, class, process, protocols, hints,
// owner, icon, opacity, and the minimise and maximise requests of the window-manager protocols.
#pragma once

#include <xcb/xcb.h>

#include "platform/display/display.h"
#include "platform/display/x11/x11_connection.h"

namespace quenkar::layer::x11 {

// Properties set once, before the window is first mapped.
void SetStaticProperties(const Connection& connection, xcb_window_t window, bool dialog);
// What the properties that follow the layer's window are made of.
struct WindowProperties {
  const DisplayWindow& state;
  xcb_window_t owner;  // the owner's X window, or none
};
// Properties that follow the layer's window: title, owner, position hints, icon, opacity. Only
// those that differ from `sent` (what the window has; null when it has none yet) are written.
void SetWindowProperties(const Connection& connection, xcb_window_t window,
                         const WindowProperties& now, const WindowProperties* sent);

// Asks a running window manager to iconify `window` (ICCCM WM_CHANGE_STATE).
void RequestIconic(const Connection& connection, xcb_window_t window);
// Asks a running window manager to add or remove both maximised states (EWMH _NET_WM_STATE).
void RequestMaximized(const Connection& connection, xcb_window_t window, bool maximized);
// Asks a running window manager to activate `window` (EWMH _NET_ACTIVE_WINDOW).
void RequestActive(const Connection& connection, xcb_window_t window);

// The state a window manager gives `window` (ICCCM WM_STATE): kNormalState, kIconicState, or 0
// for none (withdrawn, or no window manager).
constexpr std::uint32_t kNormalState = 1, kIconicState = 3;
std::uint32_t ReadWmState(const Connection& connection, xcb_window_t window);

}  // namespace quenkar::layer::x11
