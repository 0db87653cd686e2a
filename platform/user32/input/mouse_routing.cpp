// Mouse events become messages for the window under the cursor (or the capture window): hit
// test, activation by click, WM_SETCURSOR, then the client or non-client message.
#include "platform/user32/input/mouse_routing.h"

#include <cstdlib>
#include <vector>

#include "platform/user32/input/input_routing.h"
#include "platform/user32/input/key_codes.h"
#include "platform/user32/input/mouse_activation.h"
#include "platform/user32/input/mouse_leave.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_system.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

// Bounds the rounds in HitTarget: after this many transparent answers the point counts as being
// over no window.
constexpr int kMaxTransparentWindows = 64;

// Only the down messages are kept, because the others follow by number: up is down + 1 and double
// click is down + 2.
struct ButtonMessages {
  UINT clientDown;
  UINT nonClientDown;
};

ButtonMessages MessagesOf(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN};
    case MouseButton::Right:
      return {WM_RBUTTONDOWN, WM_NCRBUTTONDOWN};
    case MouseButton::Middle:
      return {WM_MBUTTONDOWN, WM_NCMBUTTONDOWN};
    case MouseButton::X1:
    case MouseButton::X2:
      return {WM_XBUTTONDOWN, WM_NCXBUTTONDOWN};
  }
  return {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN};
}

bool IsVisible(const Window& window) {
  return (window.style & WS_VISIBLE) != 0;
}

bool IsDisabled(const Window& window) {
  return (window.style & WS_DISABLED) != 0;
}

bool IsListed(const std::vector<HWND>& list, HWND hwnd) {
  for (HWND h : list)
    if (h == hwnd) return true;
  return false;
}

RECT ScreenWindowRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

// GetClientRect gives a rectangle that starts at 0,0, so it is shifted by where the client origin
// lies on the screen.
RECT ScreenClientRect(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return Offset(rect, origin.x, origin.y);
}

// Whether `point` (screen) is on the window: inside its rectangle and, when SetWindowRgn gave
// it a window region, inside that too.
bool IsOnWindow(const Window& window, HWND hwnd, POINT point) {
  const RECT rect = ScreenWindowRect(hwnd);
  if (!Contains(rect, point)) return false;
  // The region is relative to the window's corner: with the window's left edge at 100, a point at
  // x 130 is tested as 30.
  return !window.hasShape || window.shape.Contains({point.x - rect.left, point.y - rect.top});
}

// The deepest visible, enabled child under `point`, children searched from the top.
HWND DeepestChildAt(HWND hwnd, POINT point, const std::vector<HWND>& skipped) {
  Window* window = FindWindowObject(hwnd);
  // A point on the frame or caption lies outside the client area, so it belongs to this window and
  // no child is searched.
  if (!window || !Contains(ScreenClientRect(hwnd), point)) return hwnd;
  for (HWND child : window->children) {
    Window* childWindow = FindWindowObject(child);
    // A disabled child is passed over, so the point falls to a sibling below it or to the parent.
    if (!childWindow || !IsVisible(*childWindow) || IsDisabled(*childWindow)) continue;
    if (IsListed(skipped, child) || !IsOnWindow(*childWindow, child, point)) continue;
    // The first child that matches settles the search; siblings below it are not tried even if
    // nothing deeper is found.
    return DeepestChildAt(child, point, skipped);
  }
  return hwnd;
}

HWND CandidateAt(POINT point, const std::vector<HWND>& skipped) {
  const std::vector<HWND> topLevel(User32().windows.topLevel.begin(),
                                   User32().windows.topLevel.end());
  for (HWND hwnd : topLevel) {
    Window* window = FindWindowObject(hwnd);
    // Disabled top-level windows stay candidates, unlike disabled children, so they still cover
    // what is below them. ConvertMouseEvent then discards the input.
    if (!window || !IsVisible(*window) || IsListed(skipped, hwnd)) continue;
    if (IsOnWindow(*window, hwnd, point)) return DeepestChildAt(hwnd, point, skipped);
  }
  return nullptr;
}

// Reads the key state after UpdateCursorAndButtons has applied the event, so a press includes its
// own button and a release no longer does.
WPARAM KeyFlags() {
  const auto& state = User32().queue.keyState;
  WPARAM flags = 0;
  const auto down = [&](UINT vk) { return (state[vk] & 0x80) != 0; };
  if (down(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (down(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (down(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (down(VK_XBUTTON1)) flags |= MK_XBUTTON1;
  if (down(VK_XBUTTON2)) flags |= MK_XBUTTON2;
  if (down(VK_SHIFT)) flags |= MK_SHIFT;
  if (down(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

// X1 and X2 share their messages, so the high word says which of them it was. A move returns first
// because its button field means nothing.
WPARAM ButtonFlags(const InputEvent& event) {
  const WPARAM flags = KeyFlags();
  if (event.kind == InputEvent::Kind::MouseMove) return flags;
  if (event.button == MouseButton::X1) return MAKEWPARAM(flags, XBUTTON1);
  if (event.button == MouseButton::X2) return MAKEWPARAM(flags, XBUTTON2);
  return flags;
}

// The client message of the event: WM_MOUSEMOVE, or the button's down or up message.
UINT ClientMessage(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::MouseMove) return WM_MOUSEMOVE;
  const UINT down = MessagesOf(event.button).clientDown;
  return event.kind == InputEvent::Kind::ButtonDown ? down : down + 1;
}

UINT NonClientMessage(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::MouseMove) return WM_NCMOUSEMOVE;
  const UINT down = MessagesOf(event.button).nonClientDown;
  return event.kind == InputEvent::Kind::ButtonDown ? down : down + 1;
}

// A second press of the same button on the same window and part, soon and close enough.
bool IsDoubleClick(const InputEvent& event, HWND target, bool client) {
  // Each call replaces the remembered press, so this must run once per press and not for other
  // events.
  LastPress& last = User32().queue.lastPress;
  const UINT button = MessagesOf(event.button).clientDown;
  // A press that completed a double click cannot begin another, so a third quick press is a plain
  // one. The distance allowed is half the system's size to either side: a width of 4 permits 2
  // pixels left or right.
  const bool twice =
      !last.wasDoubleClick && last.hwnd == target && last.button == button &&
      last.client == client && event.time - last.time <= GetDoubleClickTime() &&
      std::abs(event.point.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
      std::abs(event.point.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  Window* window = FindWindowObject(target);
  // Client double clicks need CS_DBLCLKS in the window's class; non-client ones do not.
  const bool wanted =
      !client || (window && window->windowClass && (window->windowClass->style & CS_DBLCLKS));
  last = {target, button, client, event.time, event.point, twice && wanted};
  return twice && wanted;
}

MSG Message(const InputEvent& event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return {hwnd, message, wParam, lParam, static_cast<DWORD>(event.time), event.point, 0};
}

LPARAM ClientPoint(HWND hwnd, POINT screen) {
  ScreenToClient(hwnd, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

std::optional<MSG> ClientMessageFor(const InputEvent& event, HWND target, bool doubleClick) {
  UINT message = ClientMessage(event);
  if (doubleClick) message += 2;  // down, up, double click follow each other
  return Message(event, target, message, ButtonFlags(event), ClientPoint(target, event.point));
}

// Unlike the client messages, these carry the hit code in wParam and leave the point in screen
// coordinates.
std::optional<MSG> NonClientMessageFor(const InputEvent& event, HWND target, LRESULT hit,
                                       bool doubleClick) {
  UINT message = NonClientMessage(event);
  if (doubleClick) message += 2;
  return Message(event, target, message, static_cast<WPARAM>(hit),
                 MAKELPARAM(event.point.x, event.point.y));
}

// The wheel follows the focus, or the active window when nothing has it, and not the cursor. The
// delta travels as a 16-bit word, so -120 is sent as 0xFF88, and the point stays in screen
// coordinates.
std::optional<MSG> WheelMessage(const InputEvent& event) {
  const WindowState& windows = User32().windows;
  HWND target = FindWindowObject(windows.focus) ? windows.focus : windows.active;
  if (!FindWindowObject(target)) return std::nullopt;
  return Message(event, target, WM_MOUSEWHEEL,
                 MAKEWPARAM(KeyFlags(), static_cast<WORD>(event.wheelDelta)),
                 MAKELPARAM(event.point.x, event.point.y));
}

void UpdateCursorAndButtons(const InputEvent& event) {
  QueueState& queue = User32().queue;
  queue.cursor = event.point;
  const UINT vk = ButtonKey(event.button);
  if (event.kind == InputEvent::Kind::ButtonDown) queue.keyState[vk] |= 0x80;
  // Clears only the down bit and leaves the toggle bit as it was.
  if (event.kind == InputEvent::Kind::ButtonUp) queue.keyState[vk] &= 0x7F;
}

}  // namespace

// Asks each candidate WM_NCHITTEST; a transparent answer passes the point to what lies below.
MouseTarget HitTarget(POINT point) {
  // Windows that answered HTTRANSPARENT. The list grows by one each round, so the next search
  // reaches a different window or none.
  std::vector<HWND> skipped;
  for (int i = 0; i < kMaxTransparentWindows; ++i) {
    HWND candidate = CandidateAt(point, skipped);
    if (!candidate) return {};
    const LRESULT hit = SendMessageA(candidate, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (hit != HTTRANSPARENT) return {candidate, hit};
    skipped.push_back(candidate);
  }
  return {};
}

// Turns one event into the message to retrieve, or nothing when it is discarded. Cursor and button
// state are updated even for a discarded press or release. The messages sent on the way run window
// code that may destroy windows, so the target is looked up again after them.
std::optional<MSG> ConvertMouseEvent(const InputEvent& event) {
  // A move that goes nowhere is no movement.
  const POINT before = User32().queue.cursor;
  // Must come before UpdateCursorAndButtons, which overwrites the position compared here.
  if (event.kind == InputEvent::Kind::MouseMove && event.point.x == before.x &&
      event.point.y == before.y)
    return std::nullopt;
  UpdateCursorAndButtons(event);
  if (event.kind == InputEvent::Kind::Wheel) return WheelMessage(event);
  const bool press = event.kind == InputEvent::Kind::ButtonDown;

  // The capture window gets everything as client input, with nothing sent on the way.
  const HWND capture = User32().windows.capture;
  if (FindWindowObject(capture))
    return ClientMessageFor(event, capture, press && IsDoubleClick(event, capture, true));

  const MouseTarget target = HitTarget(event.point);
  // Comes before the check for a target, so a watching window also hears of the cursor moving off
  // to no window at all.
  NoticeMouseLeave(target);
  if (!target.hwnd) return std::nullopt;
  const LPARAM trigger = MAKELPARAM(target.hitCode, ClientMessage(event));
  Window* top = TopLevelAncestor(FindWindowObject(target.hwnd));
  // Input for a disabled top-level window is dropped. A press still sends WM_SETCURSOR with
  // HTERROR, so the window can react to the refused click.
  if (!top || IsDisabled(*top)) {
    if (press)
      SendMessageA(target.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.hwnd),
                   MAKELPARAM(HTERROR, ClientMessage(event)));
    return std::nullopt;
  }
  bool eaten = false;
  // Only a press activates, and only when its top-level window is not the active one already.
  if (press && top->handle != User32().windows.active)
    eaten = !ActivateOnClick(target.hwnd, top->handle, trigger);
  if (!FindWindowObject(target.hwnd)) return std::nullopt;
  SendMessageA(target.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.hwnd), trigger);
  // An eaten press has still set the cursor, but it gives no message and is not remembered as the
  // first half of a double click.
  if (eaten || !FindWindowObject(target.hwnd)) return std::nullopt;

  const bool client = target.hitCode == HTCLIENT;
  const bool doubleClick = press && IsDoubleClick(event, target.hwnd, client);
  if (client) return ClientMessageFor(event, target.hwnd, doubleClick);
  return NonClientMessageFor(event, target.hwnd, target.hitCode, doubleClick);
}

}  // namespace quenkar::layer
