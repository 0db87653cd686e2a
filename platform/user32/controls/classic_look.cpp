/*
 * Draws the classic 3D borders and the focus outline out of one-pixel lines in system colours. The
 * raised and sunken edges call DrawFrameLines twice on the same rectangle, which shrinks each
 * time, so the second ring falls inside the first and the caller is left with the interior.
 */
#include "platform/user32/controls/classic_look.h"

#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

void FillSysColor(HDC hdc, const RECT& rect, int index) {
  // The brush belongs to the system and must not be deleted.
  FillRect(hdc, &rect, GetSysColorBrush(index));
}

void DrawFrameLines(HDC hdc, RECT& rect, int topLeft, int bottomRight) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  FillSysColor(hdc, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
  FillSysColor(hdc, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
  // Drawn after the top and left lines, so the bottom-left and top-right corners take this colour.
  FillSysColor(hdc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  FillSysColor(hdc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
  // {0, 0, 10, 10} becomes {1, 1, 9, 9}. A single pixel turns inside out, and the next call then
  // draws nothing.
  rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

void DrawRaisedEdge(HDC hdc, RECT& rect) {
  DrawFrameLines(hdc, rect, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  DrawFrameLines(hdc, rect, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
}

void DrawSunkenEdge(HDC hdc, RECT& rect) {
  DrawFrameLines(hdc, rect, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  DrawFrameLines(hdc, rect, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void DrawEtchedFrame(HDC hdc, const RECT& rect) {
  RECT outer{rect.left + 1, rect.top + 1, rect.right, rect.bottom};
  RECT inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  // The highlight goes first, one pixel down and right, so the shadow wins where the two frames
  // cross.
  DrawFrameLines(hdc, outer, COLOR_3DHIGHLIGHT, COLOR_3DHIGHLIGHT);
  DrawFrameLines(hdc, inner, COLOR_3DSHADOW, COLOR_3DSHADOW);
}

void DrawFocusDots(HDC hdc, const RECT& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // Every other pixel of the outline, on the checkerboard of the top-left corner.
  const auto dot = [&](int x, int y) {
    if ((x - rect.left + y - rect.top) % 2 != 0) return;
    const COLORREF c = GetPixel(hdc, x, y);
    // Inverting makes a second identical call restore the pixels, provided they have not changed
    // in between.
    if (c != CLR_INVALID) SetPixel(hdc, x, y, c ^ 0x00FFFFFF);
  };
  const int right = rect.right - 1, bottom = rect.bottom - 1;
  for (int x = rect.left; x <= right; ++x) {
    dot(x, rect.top);
    // In a rectangle one pixel high, a second visit would undo the first.
    if (bottom > rect.top) dot(x, bottom);
  }
  // Leaves out the corners, which the loop above has already inverted.
  for (int y = rect.top + 1; y < bottom; ++y) {
    dot(rect.left, y);
    if (right > rect.left) dot(right, y);
  }
}

}  // namespace quenkar::layer
