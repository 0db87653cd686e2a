// IsWindow, IsWindowVisible, IsWindowEnabled, IsIconic, IsZoomed, GetWindowThreadProcessId
// and EnumThreadWindows.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/kernel32.h"

using namespace quenkar::layer;

extern "C" {

// A handle can still resolve to an object already marked destroyed, and such a window no longer
// counts. The lookup is FindWindowObject, not ValidWindow, so a bad handle gives FALSE without
// setting ERROR_INVALID_WINDOW_HANDLE.
BOOL WINAPI IsWindow(HWND hWnd) {
  const EntryCall entryCall("IsWindow", hWnd);
  const Window* window = FindWindowObject(hWnd);
  return window && !window->destroyed ? TRUE : FALSE;
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  const EntryCall entryCall("IsWindowVisible", hWnd);
  const Window* window = FindWindowObject(hWnd);
  return window && IsVisibleOnScreen(*window) ? TRUE : FALSE;
}

// This looks at the window's own style bit and not at its ancestors: a child of a disabled parent
// still reports enabled, whereas IsWindowVisible takes the ancestors into account.
BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const EntryCall entryCall("IsWindowEnabled", hWnd);
  const Window* window = FindWindowObject(hWnd);
  return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND hWnd) {
  const EntryCall entryCall("IsIconic", hWnd);
  const Window* window = FindWindowObject(hWnd);
  return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hWnd) {
  const EntryCall entryCall("IsZoomed", hWnd);
  const Window* window = FindWindowObject(hWnd);
  return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  const EntryCall entryCall("GetWindowThreadProcessId", hWnd, lpdwProcessId);
  const Window* window = ValidWindow(hWnd);
  if (!window) return 0;
  if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
  // A window with no thread recorded is reported as belonging to the calling thread, in line with
  // ValidThreadWindow, which accepts such a window from any thread.
  return window->threadId ? window->threadId : GetCurrentThreadId();
}

BOOL WINAPI EnumThreadWindows(DWORD dwThreadId, WNDENUMPROC lpfn, LPARAM lParam) try {
  const EntryCall entryCall("EnumThreadWindows", dwThreadId, lpfn, lParam);
  if (!lpfn) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The handles are gathered before the first callback, because a callback may create or destroy
  // windows and so change the top-level list during the walk.
  std::vector<HWND> snapshot;
  for (HWND hwnd : User32().windows.topLevel) {
    const Window* window = FindWindowObject(hwnd);
    if (window && window->threadId == dwThreadId) snapshot.push_back(hwnd);
  }
  // A thread without top-level windows gives FALSE with no callback made, while EnumWindows
  // returns TRUE for an empty list.
  if (snapshot.empty()) return FALSE;
  for (HWND hwnd : snapshot) {
    // An earlier callback may have destroyed this window, so it is looked up again and skipped if
    // gone.
    const Window* window = FindWindowObject(hwnd);
    if (!window || window->destroyed) continue;
    if (!lpfn(hwnd, lParam)) return FALSE;
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
