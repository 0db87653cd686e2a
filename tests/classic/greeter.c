/* A classic program with its menu and strings in its resources: the class names the menu, the
   File menu's Hello loads a greeting from the string table into the title and the client
   area, Exit closes the window. */
#include "platform/win32.h"

/* Shows a window whose text changes on a menu command. The command handler and the paint handler
   meet only in szGreeting: Hello fills it and invalidates the window, and the next WM_PAINT draws
   it. The numbers below must match those in the program's resources, since menu commands and
   strings are found by them. */
#define IDM_HELLO 101
#define IDM_EXIT 102
#define IDS_APPNAME 1
#define IDS_GREETING 2

static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

/* Static storage starts zeroed, so a paint before the first Hello draws an empty string. */
static TCHAR szGreeting[64];

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("Greeter");
  TCHAR szTitle[32];
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;

  /* The size is in characters, not bytes. LoadString returns 0 when the string is missing, and the
     program then ends with 1 before it has a window. */
  if (!LoadString(hInstance, IDS_APPNAME, szTitle, sizeof szTitle / sizeof szTitle[0])) return 1;
  wndclass.style = CS_HREDRAW | CS_VREDRAW;
  wndclass.lpfnWndProc = WndProc;
  wndclass.cbClsExtra = 0;
  wndclass.cbWndExtra = 0;
  wndclass.hInstance = hInstance;
  wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
  wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  /* One string names both the class and the menu resource, so renaming the class here also changes
     which menu is looked up. */
  wndclass.lpszMenuName = szAppName;
  wndclass.lpszClassName = szAppName;
  if (!RegisterClass(&wndclass)) return 1;
  hwnd = CreateWindow(szAppName, szTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                      200, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HDC hdc;
  PAINTSTRUCT ps;
  RECT rect;

  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_HELLO:
          LoadString(GetModuleHandle(NULL), IDS_GREETING, szGreeting,
                     sizeof szGreeting / sizeof szGreeting[0]);
          SetWindowText(hwnd, szGreeting);
          /* Erasing the whole client area keeps the old text from showing under the new. */
          InvalidateRect(hwnd, NULL, TRUE);
          return 0;
        case IDM_EXIT:
          /* SendMessage returns only after DefWindowProc has destroyed the window, so WM_QUIT is
             already pending by then. */
          SendMessage(hwnd, WM_CLOSE, 0, 0);
          return 0;
      }
      break;
    case WM_PAINT:
      hdc = BeginPaint(hwnd, &ps);
      GetClientRect(hwnd, &rect);
      DrawText(hdc, szGreeting, -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      EndPaint(hwnd, &ps);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
