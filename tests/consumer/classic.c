/* A classic Win32 program in C, outside the tree: WinMain from quenkar::winmain, a window of its
   own class that must be painted before the close posted to it ends the program. */
#include "platform/win32.h"

static int painted;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  PAINTSTRUCT ps;
  switch (message) {
    case WM_PAINT:
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      painted = 1;
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  WNDCLASS wndclass = {0};
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;
  wndclass.lpfnWndProc = WndProc;
  wndclass.hInstance = hInstance;
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wndclass.lpszClassName = TEXT("Classic");
  if (!RegisterClass(&wndclass)) return 2;
  hwnd = CreateWindow(TEXT("Classic"), TEXT("Classic"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 200, 100, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  PostMessage(hwnd, WM_CLOSE, 0, 0);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return painted && msg.wParam == 0 ? 0 : 1;
}
