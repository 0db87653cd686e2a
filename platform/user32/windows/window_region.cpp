// SetWindowRgn and GetWindowRgn: the window region, the part of a window (in window coordinates)
// where the system lets it draw and where it takes the mouse; a top-level window's outline on
// the screen follows it. The system owns the region handed to SetWindowRgn: the layer
// keeps its pixels and deletes the handle.
#include "platform/core/call_trace.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_paint.h"

using namespace quenkar::layer;

extern "C" {

int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
  const EntryCall entryCall("SetWindowRgn", hWnd, hRgn, bRedraw);
  Window* window = ValidWindow(hWnd);
  if (!window) return 0;
  const RegionObject* region = hRgn ? FindRegion(hRgn) : nullptr;
  if (hRgn && !region) return Fail(ERROR_INVALID_HANDLE, 0);
  window->hasShape = region != nullptr;
  window->shape = region ? region->region : Region();
  UpdateOnDisplay(*window);
  if (hRgn) DeleteObject(hRgn);
  if (bRedraw)
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return 1;
}

// The kind of the region copied into hRgn; ERROR when the window has no window region.
int WINAPI GetWindowRgn(HWND hWnd, HRGN hRgn) {
  const EntryCall entryCall("GetWindowRgn", hWnd, hRgn);
  const Window* window = ValidWindow(hWnd);
  RegionObject* region = FindRegion(hRgn);
  if (!window || !region || !window->hasShape) return ERROR;
  region->region = window->shape;
  return RegionKind(region->region);
}
}
