/*
 * Lets the clicked window decide two separate things with one answer: whether its top-level window
 * is activated, and whether the click is passed on.
 */
#include "platform/user32/input/mouse_activation.h"

#include "platform/user32/input/activation.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

bool ActivateOnClick(HWND target, HWND topLevel, LPARAM trigger) {
  const LRESULT answer =
      SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topLevel), trigger);
  const bool activate = answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT;
  // The handler may have destroyed the window while answering.
  if (activate && FindWindowObject(topLevel)) Activate(topLevel, true, true);
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

}  // namespace quenkar::layer
