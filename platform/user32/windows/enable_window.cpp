// EnableWindow: WM_CANCELMODE before disabling, the focus leaves a disabled window, WM_ENABLE
// after the change, and nothing at all when the state does not change.
#include "platform/core/call_trace.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

BOOL EnableWindowUntraced(HWND hwnd, BOOL enable) {
  Window* window = ValidWindow(hwnd);
  if (!window || hwnd == User32().windows.desktop) return FALSE;
  const bool wasDisabled = window->style & WS_DISABLED;
  if (enable && wasDisabled) {
    window->style &= ~static_cast<DWORD>(WS_DISABLED);
    SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    window = SendAndRefind(hwnd, WM_CANCELMODE, 0, 0);
    if (!window) return FALSE;
    window->style |= WS_DISABLED;
    RemoveFocusFrom(hwnd);
    if (FindWindowObject(hwnd)) SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  const JournalledEntryCall entryCall(hWnd, "EnableWindow", hWnd, bEnable);
  return EnableWindowUntraced(hWnd, bEnable);
}
}
