/*
 * Builds the window that stands for the screen the first time it is asked for and keeps its handle
 * in the shared window state, from which later calls are answered.
 */
#include "platform/user32/windows/desktop_window.h"

#include "platform/display/display.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

HWND DesktopWindow() {
  WindowState& state = User32().windows;
  if (state.desktop) return state.desktop;

  auto windowClass = std::make_unique<WindowClass>();
  windowClass->name = "#32769";
  windowClass->atom = 32769;
  windowClass->style = CS_GLOBALCLASS;
  windowClass->procedure = DefWindowProcA;
  windowClass->windowCount = 1;

  auto window = std::make_unique<Window>();
  Window* desktop = window.get();
  desktop->windowClass = windowClass.get();
  desktop->procedure = DefWindowProcA;
  desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  const SIZE screen = GetDisplay().ScreenSize();
  desktop->windowRect = desktop->clientRect = desktop->normalRect = {0, 0, screen.cx, screen.cy};
  // The handle table owns the window from here on, and `desktop` stays usable because moving a
  // unique_ptr does not move the object it holds.
  desktop->handle = MakeHandle<HWND>(GetProcess().handles.Add(std::move(window)));
  state.classes.push_back(std::move(windowClass));
  state.desktop = desktop->handle;
  return state.desktop;
}

}  // namespace quenkar::layer
