/* A Win32 program in C with the generic names: WinMain's arguments, a WNDCLASS window, a
   message loop. It prints what WinMain received and ends with the exit code its WM_DESTROY
   posts. */
#include <stdio.h>

#include "platform/win32.h"

/* Prints one line about its start-up arguments and then ends by itself. The WM_CLOSE posted during
   creation waits in the queue until the message loop runs, which is after the line is printed.
   DefWindowProc then destroys the window, and WM_DESTROY supplies the exit code that the loop
   hands back. */
static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      PostMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(42);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("CommandLine");
  TCHAR szBuffer[256];
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;

  wndclass.style = CS_HREDRAW | CS_VREDRAW;
  wndclass.lpfnWndProc = WndProc;
  wndclass.cbClsExtra = 0;
  wndclass.cbWndExtra = 0;
  wndclass.hInstance = hInstance;
  wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
  wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wndclass.lpszMenuName = NULL;
  wndclass.lpszClassName = szAppName;
  if (!RegisterClass(&wndclass)) return 1;

  hwnd = CreateWindow(szAppName, TEXT("Command line"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);

  /* Win32 passes the executable's own module handle as hInstance, so the comparison gives "ok"
     when the two agree. It passes a null hPrevInstance. */
  wsprintf(szBuffer, TEXT("[%s] show %d, module %s, previous %s"), szCmdLine, iCmdShow,
           hInstance == GetModuleHandle(NULL) ? TEXT("ok") : TEXT("wrong"),
           hPrevInstance ? TEXT("set") : TEXT("null"));
  puts(szBuffer);

  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  /* GetMessage returns 0 for WM_QUIT but still fills msg, so wParam holds the 42 given to
     PostQuitMessage. */
  return (int)msg.wParam;
}
