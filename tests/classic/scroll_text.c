/* A classic text program: many lines in a window with both scroll bars. The vertical bar moves
 * by lines and pages, from the bar or the keyboard, the horizontal one by characters; ScrollWindow
 * moves what is already drawn and WM_PAINT draws only the lines the update rectangle needs. Every
 * tenth line has a coloured band so that a test can see where the lines went. */
#include "platform/win32.h"

/* Keeps the scroll positions in the bars themselves: painting and scrolling both read them back
   through Position instead of holding copies. A request goes to Scroll, which updates the bar, and
   the handler then shifts the pixels by the distance really moved. The bar has to change first,
   because PaintLines works out the uncovered lines from the new position. WM_CREATE measures the
   font before WM_SIZE divides by it. */
#define LINES 60
#define WIDEST 90 /* characters of the longest line */

static LRESULT CALLBACK TextProc(HWND, UINT, WPARAM, LPARAM);

static int cxChar, cyChar, cxClient, cyClient;

static void SetBar(HWND hwnd, int bar, int max, int page) {
  SCROLLINFO si;
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMin = 0;
  si.nMax = max;
  si.nPage = (UINT)page;
  SetScrollInfo(hwnd, bar, &si, TRUE);
}

static int Position(HWND hwnd, int bar) {
  SCROLLINFO si;
  si.cbSize = sizeof si;
  si.fMask = SIF_POS;
  GetScrollInfo(hwnd, bar, &si);
  return si.nPos;
}

/* Moves the bar as the request says and returns the position it ends at. */
static int Scroll(HWND hwnd, int bar, WORD request) {
  SCROLLINFO si;
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(hwnd, bar, &si);
  /* The horizontal requests share these values (SB_LINELEFT equals SB_LINEUP, for example), so one
     switch serves both bars. */
  switch (request) {
    case SB_TOP:
      si.nPos = si.nMin;
      break;
    case SB_BOTTOM:
      /* Goes past the last reachable position on purpose; SetScrollInfo pulls it back, for example
         from 59 to 45 with a page of 15. */
      si.nPos = si.nMax;
      break;
    case SB_LINEUP:
      si.nPos -= 1;
      break;
    case SB_LINEDOWN:
      si.nPos += 1;
      break;
    case SB_PAGEUP:
      si.nPos -= (int)si.nPage;
      break;
    case SB_PAGEDOWN:
      si.nPos += (int)si.nPage;
      break;
    case SB_THUMBTRACK:
      /* nTrackPos carries the full 32-bit position, while the message itself has only 16 bits for
         it. */
      si.nPos = si.nTrackPos;
      break;
    default:
      break;
  }
  si.fMask = SIF_POS;
  SetScrollInfo(hwnd, bar, &si, TRUE);
  /* Reads the position back because SetScrollInfo may have limited it; the callers need the
     distance really moved. */
  return Position(hwnd, bar);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, PSTR szCmdLine, int iCmdShow) {
  static TCHAR szAppName[] = TEXT("ScrollText");
  WNDCLASS wndclass;
  HWND hwnd;
  MSG msg;
  (void)hPrevInstance;
  (void)szCmdLine;

  wndclass.style = CS_HREDRAW | CS_VREDRAW;
  wndclass.lpfnWndProc = TextProc;
  wndclass.cbClsExtra = 0;
  wndclass.cbWndExtra = 0;
  wndclass.hInstance = hInstance;
  wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
  wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
  wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wndclass.lpszMenuName = NULL;
  wndclass.lpszClassName = szAppName;
  if (!RegisterClass(&wndclass)) return 1;

  hwnd =
      CreateWindow(szAppName, TEXT("Scrolling text"), WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                   CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, NULL, NULL, hInstance, NULL);
  ShowWindow(hwnd, iCmdShow);
  UpdateWindow(hwnd);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

static void PaintLines(HWND hwnd) {
  PAINTSTRUCT ps;
  TCHAR line[128];
  HDC hdc = BeginPaint(hwnd, &ps);
  const int top = Position(hwnd, SB_VERT), left = Position(hwnd, SB_HORZ);
  const int first = top + ps.rcPaint.top / cyChar;
  int last = top + (ps.rcPaint.bottom - 1) / cyChar;
  int i;
  if (last > LINES - 1) last = LINES - 1;
  for (i = first; i <= last; ++i) {
    const int y = cyChar * (i - top);
    int length = wsprintf(line, TEXT("Line %d: the quick brown fox jumps over the lazy dog"), i);
    while (length < WIDEST) line[length++] = TEXT('.');
    /* TextOut fills the cells behind the text with this colour, as the default background mode is
       opaque. */
    SetBkColor(hdc, i % 10 == 0 ? RGB(255, 200, 0) : RGB(255, 255, 255));
    /* At position 0 the text starts one character in; at position 2 it starts one character left
       of the edge. */
    TextOut(hdc, cxChar * (1 - left), y, line, length);
  }
  EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK TextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HDC hdc;
  TEXTMETRIC tm;
  int before, after;

  switch (message) {
    case WM_CREATE:
      hdc = GetDC(hwnd);
      GetTextMetrics(hdc, &tm);
      cxChar = tm.tmAveCharWidth;
      cyChar = tm.tmHeight + tm.tmExternalLeading;
      ReleaseDC(hwnd, hdc);
      return 0;

    case WM_SIZE:
      cxClient = LOWORD(lParam);
      cyClient = HIWORD(lParam);
      SetBar(hwnd, SB_VERT, LINES - 1, cyClient / cyChar);
      /* Text fills columns 1 to 90, so ending the range at 91 leaves a blank column on either
         side. */
      SetBar(hwnd, SB_HORZ, WIDEST + 1, cxClient / cxChar);
      return 0;

    case WM_VSCROLL:
      before = Position(hwnd, SB_VERT);
      after = Scroll(hwnd, SB_VERT, LOWORD(wParam));
      if (after != before) {
        /* Moving from 3 to 4 gives -cyChar, so the picture goes up one line. ScrollWindow
           invalidates the strip it uncovers. */
        ScrollWindow(hwnd, 0, cyChar * (before - after), NULL, NULL);
        /* Paints the strip at once instead of waiting for the queue to run empty, so quick
           repeated scrolling leaves no gaps. */
        UpdateWindow(hwnd);
      }
      return 0;

    case WM_HSCROLL:
      before = Position(hwnd, SB_HORZ);
      after = Scroll(hwnd, SB_HORZ, LOWORD(wParam));
      if (after != before) ScrollWindow(hwnd, cxChar * (before - after), 0, NULL, NULL);
      return 0;

    case WM_KEYDOWN: {
      /* The keyboard drives the vertical bar; the title names the last key. */
      TCHAR name[32];
      if (GetKeyNameText((LONG)lParam, name, sizeof name / sizeof name[0]) > 0)
        SetWindowText(hwnd, name);
      switch (wParam) {
        case VK_HOME:
          /* Keys go through the same handler as the bar, so they get the same limits and
             repainting. */
          SendMessage(hwnd, WM_VSCROLL, SB_TOP, 0);
          break;
        case VK_END:
          SendMessage(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
          break;
        case VK_PRIOR:
          SendMessage(hwnd, WM_VSCROLL, SB_PAGEUP, 0);
          break;
        case VK_NEXT:
          SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
          break;
        case VK_UP:
          SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0);
          break;
        case VK_DOWN:
          SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
          break;
        default:
          break;
      }
      return 0;
    }

    case WM_PAINT:
      PaintLines(hwnd);
      return 0;

    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
