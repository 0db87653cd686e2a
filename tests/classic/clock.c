/* A classic clock: a round face filled through an elliptic region, a hand for the seconds, a
   timer that ticks once a second and GetLocalTime for the time. The window title shows the time
   as hh:mm:ss, so that a user of a window manager can read it too. */
#include <math.h>

#include "platform/win32.h"

/* Shows the local time in one window, driven by messages. Creation and each timer tick read the
   time into a static variable and put it in the title; a tick also invalidates the window, and
   WM_PAINT then draws from the stored time, so the hand and the title agree. WM_SIZE stores the
   client size that painting uses. Destroying the window stops the timer and posts the quit message
   that ends the loop in WinMain. */
#define ID_TIMER 1

static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("Clock");
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;

  /* The face is centred and scaled to the client area, so any change of size must repaint all of
     it. */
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
  if (!RegisterClass(&wndclass)) {
    MessageBox(NULL, TEXT("Could not register the class"), szAppName, MB_ICONERROR);
    return 0;
  }
  hwnd = CreateWindow(szAppName, TEXT("Clock"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      240, 260, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  /* GetMessage returns 0 for WM_QUIT, and its wParam becomes the exit code. */
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

static void ShowTimeInTitle(HWND hwnd, const SYSTEMTIME* st) {
  TCHAR szTitle[32];
  wsprintf(szTitle, TEXT("%02d:%02d:%02d"), st->wHour, st->wMinute, st->wSecond);
  SetWindowText(hwnd, szTitle);
}

static void DrawClock(HDC hdc, int cx, int cy, const SYSTEMTIME* st) {
  const double pi = 3.14159265358979;
  /* Half the shorter side less a margin of 10: a client area of 240 by 220 gives 100. */
  int radius = (cx < cy ? cx : cy) / 2 - 10;
  HRGN face = CreateEllipticRgn(cx / 2 - radius, cy / 2 - radius, cx / 2 + radius, cy / 2 + radius);
  HBRUSH faceBrush = CreateSolidBrush(RGB(255, 255, 192));
  HBRUSH rimBrush = CreateSolidBrush(RGB(0, 0, 128));
  HPEN handPen = CreatePen(PS_SOLID, 3, RGB(192, 0, 0));
  /* Measured clockwise from twelve: 15 seconds is pi / 2, where sine 1 and cosine 0 point right.
     The cosine is subtracted below because y grows downwards. */
  double angle = st->wSecond * 2 * pi / 60;
  HGDIOBJ oldPen;

  FillRgn(hdc, face, faceBrush);
  FrameRgn(hdc, face, rimBrush, 2, 2);
  oldPen = SelectObject(hdc, handPen);
  MoveToEx(hdc, cx / 2, cy / 2, NULL);
  LineTo(hdc, cx / 2 + (int)(sin(angle) * (radius - 8)), cy / 2 - (int)(cos(angle) * (radius - 8)));
  /* The old pen goes back first, since a pen still selected into a device context must not be
     deleted. */
  SelectObject(hdc, oldPen);

  DeleteObject(handPen);
  DeleteObject(rimBrush);
  DeleteObject(faceBrush);
  DeleteObject(face);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  /* Static because each message is a separate call, and WM_PAINT needs what earlier messages
     stored. */
  static int cxClient, cyClient;
  static SYSTEMTIME st;
  HDC hdc;
  PAINTSTRUCT ps;

  switch (message) {
    case WM_CREATE:
      GetLocalTime(&st);
      ShowTimeInTitle(hwnd, &st);
      SetTimer(hwnd, ID_TIMER, 1000, NULL);
      return 0;
    case WM_SIZE:
      cxClient = LOWORD(lParam);
      cyClient = HIWORD(lParam);
      return 0;
    case WM_TIMER:
      GetLocalTime(&st);
      ShowTimeInTitle(hwnd, &st);
      /* TRUE erases the background, which removes the previous hand before the next one is drawn. */
      InvalidateRect(hwnd, NULL, TRUE);
      return 0;
    case WM_PAINT:
      hdc = BeginPaint(hwnd, &ps);
      DrawClock(hdc, cxClient, cyClient, &st);
      EndPaint(hwnd, &ps);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, ID_TIMER);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
