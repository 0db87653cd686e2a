/* A classic drawing program: a target in a window of any shape. MM_ISOTROPIC with the origin
 * in the centre gives a square logical space of 200 units each way from the middle, y up; an
 * elliptic clipping region keeps the paint inside the disc, a region combined from two
 * rectangles draws the cross, and a triangle points up. */
#include "platform/win32.h"

static LRESULT CALLBACK TargetProc(HWND, UINT, WPARAM, LPARAM);

static int cxClient, cyClient;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("Target");
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;

  wndclass.style = CS_HREDRAW | CS_VREDRAW;
  wndclass.lpfnWndProc = TargetProc;
  wndclass.cbClsExtra = 0;
  wndclass.cbWndExtra = 0;
  wndclass.hInstance = hInstance;
  wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
  wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wndclass.lpszMenuName = NULL;
  wndclass.lpszClassName = szAppName;
  if (!RegisterClass(&wndclass)) return 1;

  hwnd = CreateWindow(szAppName, TEXT("Target"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      500, 300, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

/* The window's logical space: 200 units from the centre to the nearer edge, y up. */
static void SetTarget(HDC hdc) {
  SetMapMode(hdc, MM_ISOTROPIC);
  SetWindowExtEx(hdc, 200, 200, NULL);
  SetViewportExtEx(hdc, cxClient / 2, -cyClient / 2, NULL);
  SetViewportOrgEx(hdc, cxClient / 2, cyClient / 2, NULL);
}

static void PaintTarget(HWND hwnd) {
  static const POINT triangle[] = {{0, 150}, {-60, 40}, {60, 40}};
  PAINTSTRUCT ps;
  POINT disc[2] = {{-180, 180}, {180, -180}};
  HRGN clip, cross, bar;
  HBRUSH blue, red, green;
  RECT all = {-200, 200, 200, -200};
  HDC hdc = BeginPaint(hwnd, &ps);
  SetTarget(hdc);

  /* Clipping regions are in device units. */
  LPtoDP(hdc, disc, 2);
  clip = CreateEllipticRgn(disc[0].x, disc[0].y, disc[1].x, disc[1].y);
  SelectClipRgn(hdc, clip);
  blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(hdc, &all, blue);

  /* Regions painted with FillRgn are in logical units. */
  cross = CreateRectRgn(-100, 10, 100, -10);
  bar = CreateRectRgn(-10, 100, 10, -100);
  CombineRgn(cross, cross, bar, RGN_OR);
  green = CreateSolidBrush(RGB(0, 255, 0));
  FillRgn(hdc, cross, green);

  red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(hdc, red);
  SelectObject(hdc, GetStockObject(NULL_PEN));
  Polygon(hdc, triangle, 3);
  SelectObject(hdc, GetStockObject(WHITE_BRUSH));

  SelectClipRgn(hdc, NULL);
  SelectObject(hdc, GetStockObject(BLACK_PEN));
  Arc(hdc, -190, 190, 190, -190, 190, 0, 190, 0);
  EndPaint(hwnd, &ps);
  DeleteObject(clip);
  DeleteObject(cross);
  DeleteObject(bar);
  DeleteObject(blue);
  DeleteObject(red);
  DeleteObject(green);
}

static LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      cxClient = LOWORD(lParam);
      cyClient = HIWORD(lParam);
      return 0;
    case WM_PAINT:
      PaintTarget(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
