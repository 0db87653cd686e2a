// A memory DC over a 32-bit colour bitmap, for tests that draw and read pixels back.
#pragma once

#include <string>

#include "platform/win32.h"

namespace quenkar::test_support {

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

}  // namespace quenkar::test_support
