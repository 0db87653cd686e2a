/* A classic DIB section program: a gradient written straight into the bits of a 32-bit
 * bottom-up DIB section at WM_CREATE. Each WM_PAINT draws a red square into the section with
 * GDI, reads the square back through the pointer, marks a green band through the pointer when
 * it finds it, and copies the section onto the window. */
#include "platform/win32.h"

static LRESULT CALLBACK GradientProc(HWND, UINT, WPARAM, LPARAM);

enum { kWidth = 256, kHeight = 128 };

static HBITMAP hDib;
static DWORD* pBits;

/* Rows run bottom-up: y counts from the top of the picture. */
#define PIXEL(x, y) pBits[(kHeight - 1 - (y)) * kWidth + (x)]

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("Gradient");
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;

  wndclass.style = CS_HREDRAW | CS_VREDRAW;
  wndclass.lpfnWndProc = GradientProc;
  wndclass.cbClsExtra = 0;
  wndclass.cbWndExtra = 0;
  wndclass.hInstance = hInstance;
  wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
  wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wndclass.lpszMenuName = NULL;
  wndclass.lpszClassName = szAppName;
  if (!RegisterClass(&wndclass)) return 1;

  hwnd = CreateWindow(szAppName, TEXT("Gradient"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
  if (!hwnd) return 1;
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

static BOOL CreateGradient(HWND hwnd) {
  BITMAPINFO bmi;
  HDC hdc = GetDC(hwnd);
  void* pv = NULL;
  int x, y;
  ZeroMemory(&bmi, sizeof bmi);
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = kWidth;
  bmi.bmiHeader.biHeight = kHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  hDib = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pv, NULL, 0);
  ReleaseDC(hwnd, hdc);
  if (!hDib) return FALSE;
  pBits = (DWORD*)pv;
  for (y = 0; y < kHeight; ++y)
    for (x = 0; x < kWidth; ++x) PIXEL(x, y) = (DWORD)(x << 16 | y << 8 | 128);
  return TRUE;
}

static void PaintGradient(HWND hwnd) {
  PAINTSTRUCT ps;
  RECT square = {8, 8, 24, 24};
  HDC hdc = BeginPaint(hwnd, &ps);
  HDC hdcMem = CreateCompatibleDC(hdc);
  HGDIOBJ hOld = SelectObject(hdcMem, hDib);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  int x, y;
  FillRect(hdcMem, &square, red);
  DeleteObject(red);
  GdiFlush();
  if (PIXEL(16, 16) == 0x00FF0000)
    for (y = 40; y < 44; ++y)
      for (x = 0; x < kWidth; ++x) PIXEL(x, y) = 0x0000FF00;
  BitBlt(hdc, 0, 0, kWidth, kHeight, hdcMem, 0, 0, SRCCOPY);
  SelectObject(hdcMem, hOld);
  DeleteDC(hdcMem);
  EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK GradientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return CreateGradient(hwnd) ? 0 : -1;
    case WM_PAINT:
      PaintGradient(hwnd);
      return 0;
    case WM_DESTROY:
      DeleteObject(hDib);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
