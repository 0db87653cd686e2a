// Frame metrics, client rectangle, size limits and hit testing from the window's styles;
// AdjustWindowRectEx applies the same layout backwards.
#include "platform/user32/nonclient/nonclient.h"
#include "platform/core/call_trace.h"

#include "platform/display/display.h"
#include "platform/user32/windows/style_rules.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; testing for either
// would give a caption to a window with a plain border.
bool HasCaption(DWORD style) {
  return (style & WS_CAPTION) == WS_CAPTION;
}

namespace {

int CaptionHeight(DWORD exStyle) {
  return GetSystemMetrics(exStyle & WS_EX_TOOLWINDOW ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// Everything between the window and client rectangles, as distances from each edge.
RECT NonClientInsets(DWORD style, DWORD exStyle, bool hasMenuBar, bool withScrollBars) {
  // The result holds four distances, not a rectangle: each layer adds to the sides it occupies.
  const SIZE border = BorderSize(style, exStyle);
  RECT insets{border.cx, border.cy, border.cx, border.cy};
  if (HasCaption(style)) insets.top += CaptionHeight(exStyle);
  if (hasMenuBar) insets.top += GetSystemMetrics(SM_CYMENU);
  if (exStyle & WS_EX_CLIENTEDGE) {
    const int x = GetSystemMetrics(SM_CXEDGE), y = GetSystemMetrics(SM_CYEDGE);
    insets = {insets.left + x, insets.top + y, insets.right + x, insets.bottom + y};
  }
  if (exStyle & WS_EX_STATICEDGE) {
    const int x = GetSystemMetrics(SM_CXBORDER), y = GetSystemMetrics(SM_CYBORDER);
    insets = {insets.left + x, insets.top + y, insets.right + x, insets.bottom + y};
  }
  if (withScrollBars && (style & WS_VSCROLL)) insets.right += GetSystemMetrics(SM_CXVSCROLL);
  if (withScrollBars && (style & WS_HSCROLL)) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return insets;
}

}  // namespace

SIZE BorderSize(DWORD style, DWORD exStyle) {
  // The order matters: a captioned window has the WS_BORDER bit as well, and must get the sizing
  // or dialog frame before the thin border is considered.
  if (style & WS_THICKFRAME) return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    return {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
  if (style & WS_BORDER) return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
  return {0, 0};
}

namespace {

// The area inside the frame, caption, menu bar and edges, before any scroll bar.
RECT InsideFrame(const RECT& windowRect, DWORD style, DWORD exStyle, bool hasMenuBar) {
  const RECT insets = NonClientInsets(style, exStyle, hasMenuBar, false);
  RECT inside{windowRect.left + insets.left, windowRect.top + insets.top,
              windowRect.right - insets.right, windowRect.bottom - insets.bottom};
  // A window smaller than its frame gets an empty inside, not a negative one: 6 wide with insets
  // of 4 gives left 4 and right 2, and right is raised to 4.
  if (inside.right < inside.left) inside.right = inside.left;
  if (inside.bottom < inside.top) inside.bottom = inside.top;
  return inside;
}

// A scroll bar takes its room only where the area inside the frame has that much room.
DWORD ScrollBarsFitting(const RECT& inside, DWORD style) {
  DWORD bars = 0;
  // Both bars are judged on the same area, so neither one's room counts against the other. Exactly
  // enough room will do, and leaves a client area of zero width.
  if ((style & WS_VSCROLL) && Width(inside) >= GetSystemMetrics(SM_CXVSCROLL)) bars |= WS_VSCROLL;
  if ((style & WS_HSCROLL) && Height(inside) >= GetSystemMetrics(SM_CYHSCROLL)) bars |= WS_HSCROLL;
  return bars;
}

}  // namespace

RECT ClientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle, bool hasMenuBar) {
  RECT client = InsideFrame(windowRect, style, exStyle, hasMenuBar);
  const DWORD bars = ScrollBarsFitting(client, style);
  if (bars & WS_VSCROLL) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (bars & WS_HSCROLL) client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  return client;
}

// Makes the same decision as ClientRectFor, so a bar is reported only where the default layout has
// made room for it.
DWORD ScrollBarsShown(const Window& window) {
  if (window.style & WS_MINIMIZE) return 0;
  return ScrollBarsFitting(
      InsideFrame(window.windowRect, window.style, window.exStyle, HasMenuBar(window)),
      window.style);
}

bool HasMenuBar(const Window& window) {
  // A child window never has a menu bar here, whatever its menu field holds.
  return !HasChildStyle(window.style) && window.menu != nullptr;
}

RECT DefaultClientRect(const Window& window, const RECT& windowRect) {
  // A minimised window has an empty client area at its top-left corner.
  if (window.style & WS_MINIMIZE)
    return {windowRect.left, windowRect.top, windowRect.left, windowRect.top};
  return ClientRectFor(windowRect, window.style, window.exStyle, HasMenuBar(window));
}

bool HasTrackingLimits(DWORD style) {
  // True for a window with a sizing frame, and for one that is neither child nor popup, whatever
  // its frame.
  return (style & WS_THICKFRAME) || !(style & (WS_CHILD | WS_POPUP));
}

MINMAXINFO DefaultMinMaxInfo(const Window& window) {
  RECT area;
  const Window* parent = FindWindowObject(window.parent);
  if (parent) {
    // A child is measured in its parent's client coordinates, so the area starts at 0, 0.
    area = {0, 0, Width(parent->clientRect), Height(parent->clientRect)};
  } else {
    area = GetDisplay().WorkArea();
  }
  const SIZE border = BorderSize(window.style, window.exStyle);
  MINMAXINFO info{};
  // A maximised window is larger than the area by its border on each side, which puts the border
  // just outside. An area of 1024 x 740 at 0, 0 with a border of 4 gives 1032 x 748 at -4, -4.
  info.ptMaxSize = {Width(area) + 2 * border.cx, Height(area) + 2 * border.cy};
  info.ptMaxPosition = {area.left - border.cx, area.top - border.cy};
  if (parent) {
    // A child shrinks to its frame and grows to its parent's client area plus the frame.
    info.ptMinTrackSize = {2 * border.cx, 2 * border.cy};
    info.ptMaxTrackSize = info.ptMaxSize;
  } else {
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  }
  return info;
}

MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return {};
  MINMAXINFO info = DefaultMinMaxInfo(*window);
  // The procedure edits info in place during the call, so the pointer to this local holds long
  // enough. The window may be gone afterwards and is not used again.
  SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

namespace {

// Expects a point on the frame. Corners reach further along the sides than the frame is thick: in
// a 200 x 200 window with corners of 18, the point 2, 10 is HTTOPLEFT and 2, 50 is HTLEFT.
LRESULT SizingCode(const RECT& r, POINT p, SIZE corner) {
  const bool left = p.x < r.left + corner.cx, right = p.x >= r.right - corner.cx;
  const bool top = p.y < r.top + corner.cy, bottom = p.y >= r.bottom - corner.cy;
  if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
  if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
  // A point outside the top and bottom strips can only be on a side, so not left means right.
  return left ? HTLEFT : HTRIGHT;
}

// Walks the buttons from the right and looks at x alone, so the full height of the band counts as
// button. With SM_CXSIZE at 18 and band.right at 196, Close covers 178 to 193, the maximise button
// 160 to 175 and the minimise button 144 to 159, the columns CaptionButtonRect gives when all
// three are shown.
LRESULT CaptionCode(const Window& window, const RECT& band, POINT p) {
  const DWORD style = window.style, exStyle = window.exStyle;
  const bool tool = exStyle & WS_EX_TOOLWINDOW;
  const int buttonWidth = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
  LONG right = band.right - 2;
  if (style & WS_SYSMENU) {
    if (p.x >= right - buttonWidth && p.x < right) return HTCLOSE;
    right -= buttonWidth + 2;
    // Either style reserves both places, so a window with just one of the boxes still answers for
    // both buttons.
    if ((style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) && !tool) {
      if (p.x >= right - buttonWidth && p.x < right) return HTMAXBUTTON;
      right -= buttonWidth;
      if (p.x >= right - buttonWidth && p.x < right) return HTMINBUTTON;
    } else if ((exStyle & WS_EX_CONTEXTHELP) && p.x >= right - buttonWidth && p.x < right) {
      return HTHELP;
    }
    // The icon's place at the left end; tool windows and modal dialog frames have none, and there
    // the caption begins at once.
    if (!tool && !(exStyle & WS_EX_DLGMODALFRAME) &&
        p.x < band.left + GetSystemMetrics(SM_CXSMICON) + 2)
      return HTSYSMENU;
  }
  return HTCAPTION;
}

}  // namespace

// Peels the window from the outside in: frame, caption, menu bar, client area, scroll bars. Each
// step relies on the earlier ones having returned for points in their layer.
LRESULT HitTest(const Window& window, POINT screenPoint) {
  // The window rectangle is relative to the parent's client area and is moved to screen
  // coordinates to match the point.
  const POINT origin = ParentClientOrigin(window);
  const RECT outer = Offset(window.windowRect, origin.x, origin.y);
  if (!Contains(outer, screenPoint)) return HTNOWHERE;
  if (window.style & WS_MINIMIZE) {
    // The caption fills the inside of the dialog frame; the frame itself only moves it.
    const SIZE frame{GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    const RECT band{outer.left + frame.cx, outer.top + frame.cy, outer.right - frame.cx,
                    outer.bottom - frame.cy};
    return Contains(band, screenPoint) ? CaptionCode(window, band, screenPoint) : HTCAPTION;
  }

  const DWORD style = window.style, exStyle = window.exStyle;
  const SIZE border = BorderSize(style, exStyle);
  RECT inner{outer.left + border.cx, outer.top + border.cy, outer.right - border.cx,
             outer.bottom - border.cy};
  if (!Contains(inner, screenPoint)) {
    // A maximised window keeps its frame but cannot be sized by it, so it answers HTBORDER.
    if ((style & WS_THICKFRAME) && !(style & WS_MAXIMIZE))
      return SizingCode(outer, screenPoint,
                        {GetSystemMetrics(SM_CXSIZE), GetSystemMetrics(SM_CYSIZE)});
    return HTBORDER;
  }
  if (HasCaption(style)) {
    const RECT band{inner.left, inner.top, inner.right, inner.top + CaptionHeight(exStyle)};
    if (Contains(band, screenPoint)) return CaptionCode(window, band, screenPoint);
    // The next band starts below this one; without this the menu bar would be looked for on top of
    // the caption.
    inner.top = band.bottom;
  }
  if (HasMenuBar(window)) {
    const RECT band{inner.left, inner.top, inner.right, inner.top + GetSystemMetrics(SM_CYMENU)};
    if (Contains(band, screenPoint)) return HTMENU;
    inner.top = band.bottom;
  }
  // Taken from the window's stored client rectangle, not from its styles, so the answer follows
  // the client area the window really has.
  const POINT clientOrigin = ClientOriginOnScreen(window);
  const RECT client{clientOrigin.x, clientOrigin.y, clientOrigin.x + Width(window.clientRect),
                    clientOrigin.y + Height(window.clientRect)};
  if (Contains(client, screenPoint)) return HTCLIENT;

  const DWORD bars = ScrollBarsShown(window);
  const bool vscroll = bars & WS_VSCROLL, hscroll = bars & WS_HSCROLL;
  const bool rightOfClient = screenPoint.x >= client.right,
             belowClient = screenPoint.y >= client.bottom;
  const bool insideEdges = screenPoint.x >= client.left && screenPoint.y >= client.top;
  // The corner where both bars meet belongs to neither, and is a grip only on a window with a
  // sizing frame.
  if (insideEdges && vscroll && hscroll && rightOfClient && belowClient &&
      screenPoint.x < client.right + GetSystemMetrics(SM_CXVSCROLL) &&
      screenPoint.y < client.bottom + GetSystemMetrics(SM_CYHSCROLL))
    return style & WS_THICKFRAME ? HTGROWBOX : HTNOWHERE;
  if (insideEdges && vscroll && rightOfClient && !belowClient &&
      screenPoint.x < client.right + GetSystemMetrics(SM_CXVSCROLL))
    return HTVSCROLL;
  if (insideEdges && hscroll && belowClient && !rightOfClient &&
      screenPoint.y < client.bottom + GetSystemMetrics(SM_CYHSCROLL))
    return HTHSCROLL;
  // What is left is mostly the client edge, which has no action of its own.
  return HTBORDER;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
  const EntryCall entryCall("AdjustWindowRectEx", lpRect, dwStyle, bMenu, dwExStyle);
  if (!lpRect) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Scroll bars are left out even when the style asks for them, so the caller adds their room.
  // With a border of 4 and a caption of 19, a client area of 0, 0, 100, 50 becomes -4, -23, 104,
  // 54.
  const RECT insets = NonClientInsets(dwStyle, dwExStyle, bMenu != FALSE, false);
  *lpRect = {lpRect->left - insets.left, lpRect->top - insets.top, lpRect->right + insets.right,
             lpRect->bottom + insets.bottom};
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
  const EntryCall entryCall("AdjustWindowRect", lpRect, dwStyle, bMenu);
  // A null rectangle is turned down there, with the same error.
  return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}
}
