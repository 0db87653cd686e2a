// BeginPaint and EndPaint: WM_NCPAINT and WM_ERASEBKGND as pending, a DC clipped to the update
// region, and validation of the window; and erasing outside a paint.
#include "platform/user32/paint/begin_paint.h"
#include "platform/core/call_trace.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/paint/window_dc.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// WM_NCPAINT for a pending frame; false when the window did not survive it.
bool PaintFrameIfPending(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return false;
  if (!window->framePending) return true;
  window->framePending = false;
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  return FindWindowObject(hwnd) != nullptr;
}

// Sends WM_ERASEBKGND with `hdc`; true when the procedure erased.
bool Erase(HWND hwnd, HDC hdc) {
  return SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) != 0;
}

}  // namespace

void EraseNow(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !window->erasePending || !IsVisibleOnScreen(*window)) return;
  if (!PaintFrameIfPending(hwnd)) return;
  window = Refind(hwnd);
  window->erasePending = false;
  const Region clip = window->updateRegion;
  HDC hdc = OpenWindowDC(hwnd, WindowDCArea::Client, &clip);
  if (!hdc) return;
  // A background nobody erased stays to be erased: BeginPaint reports it in fErase.
  const bool erased = Erase(hwnd, hdc);
  CloseWindowDC(hwnd, hdc);
  if (!erased) {
    if (Window* still = FindWindowObject(hwnd)) still->erasePending = true;
  }
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  const EntryCall entryCall("BeginPaint", hWnd, lpPaint);
  if (!ValidWindow(hWnd)) return nullptr;
  if (!lpPaint) return Fail(ERROR_INVALID_PARAMETER, HDC{});
  if (!PaintFrameIfPending(hWnd)) return nullptr;
  Window* window = FindWindowObject(hWnd);
  const Region clip = window->updateRegion;
  const bool erase = window->erasePending;
  const RECT bounds = clip.Empty() ? RECT{0, 0, 0, 0} : clip.Bounds();
  window->updateRegion.Clear();
  window->erasePending = window->framePending = window->internalPaint = false;

  HDC hdc = OpenWindowDC(hWnd, WindowDCArea::Client, &clip);
  if (!hdc) return nullptr;
  *lpPaint = PAINTSTRUCT{};
  lpPaint->hdc = hdc;
  lpPaint->rcPaint = bounds;
  lpPaint->fErase = erase && !Erase(hWnd, hdc) ? TRUE : FALSE;
  return hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  const EntryCall entryCall("EndPaint", hWnd, lpPaint);
  if (!lpPaint) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The DC goes even when its window was destroyed while painting.
  CloseWindowDC(hWnd, lpPaint->hdc);
  return TRUE;
}
}
