// RedrawWindow and UpdateWindow: invalidation and validation by flags, and painting what is
// pending synchronously (WM_NCPAINT, then WM_PAINT sent straight to the procedure).
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/user32/paint/begin_paint.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"

using namespace quenkar::layer;

namespace {

// RDW_ALLCHILDREN is tested first and so wins when both child flags are given.
ChildScope ScopeOf(UINT flags) {
  if (flags & RDW_ALLCHILDREN) return ChildScope::All;
  if (flags & RDW_NOCHILDREN) return ChildScope::None;
  return ChildScope::Default;
}

// Sends WM_NCPAINT and WM_PAINT to `root` and its descendants in `scope` that still have
// something to paint, once each.
void PaintNow(HWND root, ChildScope scope) {
  // The handles are collected before the first message goes out. The procedures run between the
  // steps, so the window and the root are looked up again on each round.
  for (HWND hwnd : SubtreePreOrder(root)) {
    const Window* window = FindWindowObject(hwnd);
    const Window* rootWindow = FindWindowObject(root);
    if (!window || !rootWindow) return;
    // Pre-order puts the root first, so the first other handle means the root is done.
    if (scope == ChildScope::None && hwnd != root) break;
    if (!IsVisibleOnScreen(*window) || window->updateRegion.Empty()) continue;
    if (window->framePending) {
      SendMessageA(hwnd, WM_NCPAINT, 1, 0);
      // The window procedure may have destroyed the window while handling WM_NCPAINT.
      if (!FindWindowObject(hwnd)) continue;
    }
    // Sent directly and once per listed handle, so a procedure that leaves its update region
    // unvalidated cannot keep this loop going.
    SendMessageA(hwnd, WM_PAINT, 0, 0);
  }
}

void EraseAll(HWND root, ChildScope scope) {
  for (HWND hwnd : SubtreePreOrder(root)) {
    // Only the root is checked here, since EraseNow itself ignores a handle whose window has gone.
    if (!FindWindowObject(root)) return;
    if (scope == ChildScope::None && hwnd != root) break;
    EraseNow(hwnd);
  }
}

// The steps build on each other: areas are added, then removed, then single pending marks are
// cleared, and painting comes last to act on the result. `window` may be destroyed by the messages
// sent at the end, so nothing may use it after that.
void Redraw(Window& window, const Region* area, UINT flags) {
  const ChildScope scope = ScopeOf(flags);
  if (flags & RDW_INVALIDATE)
    InvalidateArea(window, area, flags & RDW_ERASE, flags & RDW_FRAME, scope);
  if ((flags & RDW_INTERNALPAINT) && IsVisibleOnScreen(window)) window.internalPaint = true;
  if (flags & RDW_VALIDATE) ValidateArea(window, area, scope);
  if (flags & RDW_NOINTERNALPAINT) window.internalPaint = false;
  if (flags & RDW_NOERASE) window.erasePending = false;
  if (flags & RDW_NOFRAME) window.framePending = false;
  // Painting wins over erasing alone, because BeginPaint also sends a pending WM_ERASEBKGND.
  if (flags & RDW_UPDATENOW) {
    PaintNow(window.handle, scope);
  } else if (flags & RDW_ERASENOW) {
    EraseAll(window.handle, scope);
  }
}

}  // namespace

extern "C" {

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
  const EntryCall entryCall("RedrawWindow", hWnd, lprcUpdate, hrgnUpdate, flags);
  TraceCall(hWnd, "RedrawWindow", hWnd, lprcUpdate ? lprcUpdate->left : 0,
            lprcUpdate ? lprcUpdate->top : 0, lprcUpdate ? lprcUpdate->right : 0,
            lprcUpdate ? lprcUpdate->bottom : 0, hrgnUpdate, flags);
  // A region given wins over the rectangle.
  const RegionObject* region = hrgnUpdate ? FindRegion(hrgnUpdate) : nullptr;
  if (hrgnUpdate && !region) return Fail(ERROR_INVALID_HANDLE, FALSE);
  const Region rectArea = lprcUpdate ? Region(*lprcUpdate) : Region();
  // A null area means the whole client area, which differs from an empty region. Hence `rectArea`
  // is passed only when a rectangle was given.
  const Region* area = region ? &region->region : lprcUpdate ? &rectArea : nullptr;
  if (!hWnd || hWnd == User32().windows.desktop) {
    const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
    for (HWND hwnd : snapshot) {
      // The added flag makes the redraw reach all descendants, even when the caller passed
      // RDW_NOCHILDREN. Painting can open or close windows, so the loop runs over a snapshot.
      if (Window* window = FindWindowObject(hwnd)) Redraw(*window, area, flags | RDW_ALLCHILDREN);
    }
    return TRUE;
  }
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  Redraw(*window, area, flags);
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) try {
  const JournalledEntryCall entryCall(hWnd, "UpdateWindow", hWnd);
  if (!ValidWindow(hWnd)) return FALSE;
  // The scope takes in the descendants, so children with an update region of their own are painted
  // by the same call.
  PaintNow(hWnd, ChildScope::All);
  return TRUE;
} catch (...) {
  // The exception ends here, so the caller of this C entry point gets FALSE instead.
  return FailForLackOfMemory(FALSE);
}
}
