// Small drawing fixtures: a memory DC over a colour bitmap, and windows placed straight into the
// layer's tree so that window DCs can be tested on their own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/process.h"
#include "platform/display/headless_display.h"
#include "platform/testing.h"
#include "platform/win32/user32_messages.h"  // window.h needs WNDPROC

#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32.h"
#include "tests/support/memory_canvas.h"

namespace quenkar::test_support {

// Builds a window object directly in the tree: rectangles in parent client coordinates.
inline HWND PlaceWindow(HWND parent, RECT windowRect, RECT clientRect, DWORD style) {
  using namespace layer;
  auto window = std::make_unique<Window>();
  Window* w = window.get();
  const std::uint32_t value = GetProcess().handles.Add(std::move(window));
  w->handle = MakeHandle<HWND>(value);
  w->parent = parent;
  w->style = style;
  w->windowRect = windowRect;
  w->clientRect = clientRect;
  if (parent) {
    GetProcess().handles.Get<Window>(HandleValue(parent))->children.push_back(w->handle);
  } else {
    w->surface = std::make_unique<Surface>(windowRect.right - windowRect.left,
                                           windowRect.bottom - windowRect.top, 0);
    User32().windows.topLevel.insert(User32().windows.topLevel.begin(), w->handle);
  }
  return w->handle;
}

inline layer::Window& WindowObject(HWND hwnd) {
  return *layer::GetProcess().handles.Get<layer::Window>(layer::HandleValue(hwnd));
}

// Surface pixel of a top-level window as a COLORREF.
inline COLORREF SurfacePixel(HWND top, int x, int y) {
  const std::uint32_t p = WindowObject(top).surface->Row(y)[x];
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

}  // namespace quenkar::test_support
