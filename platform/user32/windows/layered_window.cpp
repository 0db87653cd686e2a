// SetLayeredWindowAttributes and GetLayeredWindowAttributes for WS_EX_LAYERED windows.
#include "platform/core/call_trace.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
  const JournalledEntryCall entryCall(hwnd, "SetLayeredWindowAttributes", hwnd, crKey, bAlpha,
                                      dwFlags);
  Window* window = ValidWindow(hwnd);
  if (!window) return FALSE;
  // A refused call, whether for a window that is not layered or for a flag beyond the two known
  // ones, leaves the earlier attributes as they were.
  if (!(window->exStyle & WS_EX_LAYERED) ||
      (dwFlags & ~static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA)))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Key and alpha are stored even when dwFlags does not select them; the stored flags tell which
  // of them count.
  window->layeredColorKey = crKey;
  window->layeredAlpha = bAlpha;
  window->layeredFlags = dwFlags;
  window->layeredAttributesSet = true;
  UpdateOnDisplay(*window);
  return TRUE;
}

BOOL WINAPI GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha,
                                       DWORD* pdwFlags) {
  const EntryCall entryCall("GetLayeredWindowAttributes", hwnd, pcrKey, pbAlpha, pdwFlags);
  const Window* window = ValidWindow(hwnd);
  if (!window) return FALSE;
  // Being layered is not enough: the getter fails until one SetLayeredWindowAttributes call has
  // succeeded.
  if (!(window->exStyle & WS_EX_LAYERED) || !window->layeredAttributesSet)
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // A null pointer just skips that value.
  if (pcrKey) *pcrKey = window->layeredColorKey;
  if (pbAlpha) *pbAlpha = window->layeredAlpha;
  if (pdwFlags) *pdwFlags = window->layeredFlags;
  return TRUE;
}
}
