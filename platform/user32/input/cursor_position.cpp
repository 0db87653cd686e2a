// GetCursorPos and SetCursorPos: the cursor position as the retrieved input left it. Setting
// it is no mouse movement, so no window hears of it.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/user32_input.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  const EntryCall entryCall("GetCursorPos", lpPoint);
  if (!lpPoint) return Fail(ERROR_NOACCESS, FALSE);
  *lpPoint = User32().queue.cursor;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y) {
  const EntryCall entryCall("SetCursorPos", X, Y);
  const SIZE screen = GetDisplay().ScreenSize();
  const POINT point{std::clamp(X, 0, std::max<int>(screen.cx - 1, 0)),
                    std::clamp(Y, 0, std::max<int>(screen.cy - 1, 0))};
  User32().queue.cursor = point;
  return TRUE;
}
}
