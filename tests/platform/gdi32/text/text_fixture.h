// Fonts and ink measurements for the text tests, on the memory canvas of the GDI tests.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {

inline HFONT MakeFont(LONG height, LONG weight = FW_NORMAL, const char* face = "Tahoma") {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

inline HFONT MakeFont(const LOGFONTA& lf) {
  return CreateFontIndirectA(&lf);
}

// The bounding box of the pixels that are not `background`; empty when there are none.
inline RECT InkBox(const MemoryCanvas& canvas, int w, int h, COLORREF background) {
  RECT box{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (canvas.At(x, y) == background) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
             std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box.right > box.left ? box : RECT{0, 0, 0, 0};
}

inline int CountColor(const MemoryCanvas& canvas, int w, int h, COLORREF color) {
  int n = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) n += canvas.At(x, y) == color;
  }
  return n;
}

}  // namespace quenkar::test_support
