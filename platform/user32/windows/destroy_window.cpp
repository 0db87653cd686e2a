// DestroyWindow: hide, destroy the owned windows, WM_DESTROY from the window down, release
// capture and focus, WM_NCDESTROY from the deepest descendant up, then free every window so
// that its handle stays dead.
#include <algorithm>
#include <new>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/menus/menu_lifetime.h"
#include "platform/user32/paint/window_dc.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/parent_notify.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

void Hide(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !(window->style & WS_VISIBLE)) return;
  if (IsTopLevel(*window)) {
    SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  } else {
    ShowWindowUntraced(hwnd, SW_HIDE);
  }
}

void DestroyOwnedWindows(HWND owner) {
  const Window* ownerWindow = FindWindowObject(owner);
  if (!ownerWindow || ownerWindow->ownedWindows == 0) return;
  const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
  for (HWND hwnd : snapshot) {
    const Window* window = FindWindowObject(hwnd);
    if (window && window->owner == owner && !window->beingDestroyed) DestroyWindowUntraced(hwnd);
  }
}

void ReleaseCaptureAndFocus(HWND hwnd) {
  WindowState& state = User32().windows;
  if (state.capture && IsSelfOrDescendant(FindWindowObject(state.capture), hwnd)) {
    const HWND capture = state.capture;
    state.capture = nullptr;
    SendMessageA(capture, WM_CAPTURECHANGED, 0, 0);
  }
  if (state.focus && IsSelfOrDescendant(FindWindowObject(state.focus), hwnd)) {
    const Window* window = FindWindowObject(hwnd);
    const Window* parent = window ? FindWindowObject(window->parent) : nullptr;
    if (parent && !parent->beingDestroyed) {
      SetFocusUntraced(parent->handle);
    } else {
      RemoveFocusFrom(hwnd);
    }
  }
  if (state.active == hwnd) PassActivationOn(hwnd, false);
}

// Messages waiting for the windows and their timers go with them.
void ForgetQueuedWork(const std::vector<HWND>& windows) {
  const auto among = [&](HWND hwnd) {
    return hwnd && std::find(windows.begin(), windows.end(), hwnd) != windows.end();
  };
  std::erase_if(User32().queue.timers, [&](const Timer& timer) { return among(timer.hwnd); });
  std::erase_if(User32().queue.posted, [&](const MSG& msg) { return among(msg.hwnd); });
  std::erase_if(User32().queue.converted, [&](const MSG& msg) { return among(msg.hwnd); });
}

// `fromParent`: the window leaves its sibling list; descendants of the destroyed window need
// not, their list goes with their parent.
void Unlink(Window& window, bool fromParent) {
  if (fromParent) WithSiblings(window, [&](auto& list) { RemoveFromList(list, window.handle); });
  if (Window* owner = FindWindowObject(window.owner)) --owner->ownedWindows;
  if (window.ownedWindows > 0) {
    for (HWND hwnd : User32().windows.topLevel) {
      if (Window* owned = FindWindowObject(hwnd); owned && owned->owner == window.handle)
        owned->owner = nullptr;
    }
  }
  WindowState& state = User32().windows;
  if (state.focus == window.handle) state.focus = nullptr;
  if (state.active == window.handle) state.active = nullptr;
  if (state.capture == window.handle) state.capture = nullptr;
}

void Free(HWND hwnd, bool fromParent) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  FreeWindowDCs(*window);
  DetachFromDisplay(*window);
  Unlink(*window, fromParent);
  --window->windowClass->windowCount;
  GetProcess().handles.Remove(HandleValue(hwnd));
}

// Once a destruction has begun it finishes: a step that runs out of memory is skipped rather
// than leave windows half destroyed.
template <class Step>
void EvenWhenShort(Step&& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
  }
}

// The members walked again, since procedures may add or remove windows on the way; the last walk
// stands when memory for a new one is short.
void Refresh(std::vector<HWND>& members, std::vector<HWND> (*walk)(HWND), HWND hwnd) {
  try {
    members = walk(hwnd);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

BOOL DestroyWindowUntraced(HWND hwnd) {
  Window* window = ValidThreadWindow(hwnd);
  if (!window) return FALSE;
  if (hwnd == User32().windows.desktop) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (window->beingDestroyed) return FALSE;
  // The memory a destruction needs is had before anything changes; a shortage later skips what
  // it would have told or drawn.
  std::vector<HWND> preOrder = SubtreePreOrder(hwnd);
  std::vector<HWND> postOrder = SubtreePostOrder(hwnd);
  for (HWND member : preOrder) FindWindowObject(member)->beingDestroyed = true;

  EvenWhenShort([&] { SendParentNotify(*window, WM_DESTROY); });
  EvenWhenShort([&] { Hide(hwnd); });
  EvenWhenShort([&] { DestroyOwnedWindows(hwnd); });

  Refresh(preOrder, SubtreePreOrder, hwnd);
  for (HWND member : preOrder) {
    if (FindWindowObject(member)) EvenWhenShort([&] { SendMessageA(member, WM_DESTROY, 0, 0); });
  }
  EvenWhenShort([&] { ReleaseCaptureAndFocus(hwnd); });

  Refresh(postOrder, SubtreePostOrder, hwnd);
  ForgetQueuedWork(postOrder);
  // Bars with their drop-downs, and the system menu copies of the window and its children.
  for (HWND member : postOrder) {
    if (Window* target = FindWindowObject(member))
      EvenWhenShort([&] { DestroyWindowMenus(*target); });
  }
  for (HWND member : postOrder) {
    Window* target = FindWindowObject(member);
    if (!target) continue;
    target->inNcDestroy = true;
    EvenWhenShort([&] { SendMessageA(member, WM_NCDESTROY, 0, 0); });
    if ((target = FindWindowObject(member))) target->destroyed = true;
  }
  Refresh(postOrder, SubtreePostOrder, hwnd);
  for (HWND member : postOrder) Free(member, member == hwnd);
  return TRUE;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI DestroyWindow(HWND hWnd) try {
  const JournalledEntryCall entryCall(hWnd, "DestroyWindow", hWnd);
  return DestroyWindowUntraced(hWnd);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
