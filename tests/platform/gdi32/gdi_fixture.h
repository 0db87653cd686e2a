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

#include "platform/user32/window.h"
#include "platform/user32/window_lookup.h"
#include "platform/win32.h"

namespace quenkar::testing {

// A memory DC with a w x h 32-bit bitmap selected, every pixel `fill`.
class MemoryCanvas {
 public:
  MemoryCanvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateBitmap(w, h, 1, 32, nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    Fill(fill);
    w_ = w;
    h_ = h;
  }
  ~MemoryCanvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  void Fill(COLORREF color) {
    const RECT all{0, 0, 1 << 20, 1 << 20};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  // Rows of characters: `ink` where the pixel has colour `color`, '.' elsewhere.
  std::string Picture(COLORREF color, int x0 = 0, int y0 = 0, int w = -1, int h = -1) const {
    if (w < 0) w = w_;
    if (h < 0) h = h_;
    std::string out;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) out += At(x, y) == color ? '#' : '.';
      out += '\n';
    }
    return out;
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  int w_ = 0, h_ = 0;
};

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
    GetProcess().windows.topLevel.insert(GetProcess().windows.topLevel.begin(), w->handle);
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

}  // namespace quenkar::testing
