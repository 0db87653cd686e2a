// Painting of the tab control in the classic look: raised tabs over a raised display area.
#include "platform/comctl32/tab_control.h"

#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// Draws the whole control from the state and the rectangles of the geometry functions, without
// changing either. Frames are built from one-pixel filled rectangles. The order matters: the
// background comes first, then the display area, then the tabs, so that the selected tab can cover
// part of the display area's edge.
void Line(HDC dc, int left, int top, int right, int bottom, int colour) {
  const RECT r{left, top, right, bottom};
  FillRect(dc, &r, GetSysColorBrush(colour));
}

// Highlight on the top and left, shadow on the right (and bottom when `closed`).
void RaisedFrame(HDC dc, const RECT& r, bool closed) {
  Line(dc, r.left, r.top, r.right, r.top + 1, COLOR_3DHILIGHT);
  Line(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_3DHILIGHT);
  Line(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_3DSHADOW);
  if (closed) Line(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_3DSHADOW);
}

}  // namespace

void PaintTabControl(HWND hwnd, const TabControl& tabs) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd, &paint);
  if (!dc) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT display = client;
  // The display area starts right where the unselected tabs end, at 21 for a tab height of 19.
  display.top = 2 + TabHeight(hwnd, tabs);
  RaisedFrame(dc, display, true);

  HGDIOBJ font = tabs.font ? static_cast<HGDIOBJ>(tabs.font) : GetStockObject(DEFAULT_GUI_FONT);
  HGDIOBJ previousFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (std::size_t i = 0; i < tabs.items.size(); ++i) {
    RECT tab = TabItemRect(hwnd, tabs, i);
    if (static_cast<int>(i) == tabs.selected) {
      // The selected tab grows over its surroundings: {2, 2, 60, 21} becomes {0, 0, 62, 22}, one
      // row into the display area.
      tab = {tab.left - 2, tab.top - 2, tab.right + 2, tab.bottom + 1};
      // Wipes the highlight of the display area under the tab, so that both look joined.
      Line(dc, tab.left + 1, tab.bottom - 1, tab.right - 1, tab.bottom, COLOR_BTNFACE);
    }
    RaisedFrame(dc, tab, false);
    RECT text = tab;
    DrawTextA(dc, tabs.items[i].text.c_str(), static_cast<int>(tabs.items[i].text.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc, previousFont);
  EndPaint(hwnd, &paint);
}

}  // namespace quenkar::layer
