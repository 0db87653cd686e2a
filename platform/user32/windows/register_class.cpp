// RegisterClassA and GetClassInfoA: the WNDCLASS forms of the Ex calls. A class registered this
// way has no small icon of its own; the big one stands for it as on Windows.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/win32/user32_windows.h"

using quenkar::layer::Fail;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
  const quenkar::layer::EntryCall entryCall("RegisterClassA", lpWndClass);
  if (!lpWndClass) return Fail(ERROR_INVALID_PARAMETER, ATOM{0});
  const WNDCLASSEXA extended{
      sizeof(WNDCLASSEXA),      lpWndClass->style,         lpWndClass->lpfnWndProc,
      lpWndClass->cbClsExtra,   lpWndClass->cbWndExtra,    lpWndClass->hInstance,
      lpWndClass->hIcon,        lpWndClass->hCursor,       lpWndClass->hbrBackground,
      lpWndClass->lpszMenuName, lpWndClass->lpszClassName, nullptr};
  return RegisterClassExA(&extended);
}

BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass) {
  const quenkar::layer::EntryCall entryCall("GetClassInfoA", hInstance, lpClassName, lpWndClass);
  if (!lpWndClass) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  WNDCLASSEXA extended{};
  extended.cbSize = sizeof(extended);
  if (!GetClassInfoExA(hInstance, lpClassName, &extended)) return FALSE;
  *lpWndClass = {extended.style,        extended.lpfnWndProc,   extended.cbClsExtra,
                 extended.cbWndExtra,   extended.hInstance,     extended.hIcon,
                 extended.hCursor,      extended.hbrBackground, extended.lpszMenuName,
                 extended.lpszClassName};
  return TRUE;
}
}
