// SetWindowTextA, GetWindowTextA and GetWindowTextLengthA go through the window procedure
// (WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH); the default answers live with DefWindowProcA.
#include "platform/core/call_trace.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  const JournalledEntryCall entryCall(hWnd, "SetWindowTextA", hWnd, lpString);
  if (!ValidWindow(hWnd)) return FALSE;
  // The window procedure decides the outcome: any nonzero answer becomes TRUE.
  return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  const EntryCall entryCall("GetWindowTextA", hWnd, lpString, nMaxCount);
  if (!ValidWindow(hWnd)) {
    // Even for an invalid window the caller's buffer ends up as an empty string, provided it has
    // room for the terminator.
    if (lpString && nMaxCount > 0) lpString[0] = '\0';
    return 0;
  }
  if (!lpString || nMaxCount <= 0) return 0;
  // A procedure that ignores WM_GETTEXT then leaves an empty string instead of the buffer's old
  // contents.
  lpString[0] = '\0';
  const LRESULT copied = SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                      reinterpret_cast<LPARAM>(lpString));
  // The procedure's answer is held to what the buffer can contain beside the terminator: with
  // nMaxCount 10, an answer of 25 or 10 becomes 9, and -1 becomes 0.
  return static_cast<int>(copied < 0 ? 0 : copied >= nMaxCount ? nMaxCount - 1 : copied);
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
  const EntryCall entryCall("GetWindowTextLengthA", hWnd);
  if (!ValidWindow(hWnd)) return 0;
  return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}
}
