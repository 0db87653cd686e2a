// When a tip appears and disappears: the hover delay, the auto-pop, leaving the tool, clicks.
#include <algorithm>

#include "platform/comctl32/tooltip.h"
#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// Runs the life of a tip from the hovered tool and three timers. OnPointerOverTool records the
// tool and starts the show and tracking timers; OnTooltipTimer first checks that the pointer is
// still on the tool, then shows or hides the tip. ShowTip and RefreshShownTip fetch the text and
// place the window, and PaintTooltip draws the stored text. Fetching text and notifying can run
// other windows' code, so ShowTip checks afterwards that the control still exists.
constexpr int kPadding = 2;  // inside the one-pixel frame
constexpr int kBelowPointer = 20;

// The hover is stored as a key and looked up each time, because pointers into the tool list do not
// survive its changes. Null also when the tool has been deleted.
Tool* HoveredTool(Tooltip& tooltip) {
  if (!tooltip.hover) return nullptr;
  for (Tool& tool : tooltip.tools) {
    if (ToolKey{tool.hwnd, tool.id} == *tooltip.hover) return &tool;
  }
  return nullptr;
}

void Notify(HWND tip, const Tool& tool, UINT code) {
  if (!tool.hwnd) return;
  NMHDR header{tip, tool.id, code};
  SendMessageA(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&header));
}

// Either TTS_ALWAYSTIP, or the tool's top-level window is the active one.
bool MayShow(HWND tip, const Tool& tool) {
  if (GetWindowLongPtrA(tip, GWL_STYLE) & TTS_ALWAYSTIP) return true;
  const HWND window = ToolWindow(tool);
  // Without the null test, a tool with no window would pass whenever no window is active, null
  // being equal to null.
  return window && GetAncestor(window, GA_ROOT) == GetActiveWindow();
}

// Measures with the font PaintTooltip draws with; the two must agree or the text is cut off.
SIZE TextSize(HWND tip, const std::string& text) {
  SIZE size{};
  HDC dc = GetDC(tip);
  if (!dc) return size;
  HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(tip, dc);
  return size;
}

// Below the pointer, then moved inside the work area.
void PlaceTip(HWND tip, const std::string& text, UINT flags) {
  const SIZE textSize = TextSize(tip, text);
  // Padding plus the frame take 3 pixels on each side, so a text of 100 by 13 gives a window of
  // 106 by 19.
  const int width = textSize.cx + 2 * (kPadding + 1);
  const int height = textSize.cy + 2 * (kPadding + 1);
  POINT pointer{};
  GetCursorPos(&pointer);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // With a right edge of 1920 and a width of 106, a pointer at 1900 puts the tip at 1814. The left
  // limit is applied last, so a tip too wide for the work area keeps its beginning visible.
  const int x = std::max<int>(work.left, std::min<int>(pointer.x, work.right - width));
  const int y =
      std::max<int>(work.top, std::min<int>(pointer.y + kBelowPointer, work.bottom - height));
  SetWindowPos(tip, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | flags);
  InvalidateRect(tip, nullptr, TRUE);
}

void ShowTip(HWND tip, Tooltip& tooltip, const Tool& tool) {
  std::string text = TipText(tip, tool);
  if (text.empty() || !FindTooltip(tip)) return;
  Notify(tip, tool, TTN_SHOW);
  if (!FindTooltip(tip)) return;  // the notification may have destroyed the control
  tooltip.shownText = std::move(text);
  tooltip.showing = true;
  PlaceTip(tip, tooltip.shownText, SWP_SHOWWINDOW);
  SetTimer(tip, kPopTimer, static_cast<UINT>(tooltip.autoPopDelay), nullptr);
}

}  // namespace

void HideTip(HWND tip, Tooltip& tooltip) {
  KillTimer(tip, kPopTimer);
  // A tip not on display sends no TTN_POP.
  if (!tooltip.showing) return;
  tooltip.showing = false;
  SetWindowPos(tip, nullptr, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  // Needs the hover still set, so callers reset it only after HideTip.
  if (const Tool* tool = HoveredTool(tooltip)) Notify(tip, *tool, TTN_POP);
}

void OnPointerOverTool(HWND tip, Tooltip& tooltip, const Tool* tool) {
  if (!tool) {
    KillTimer(tip, kShowTimer);
    KillTimer(tip, kTrackTimer);
    HideTip(tip, tooltip);
    tooltip.hover.reset();
    tooltip.suppressed = false;
    return;
  }
  const ToolKey key{tool->hwnd, tool->id};
  // Further moves over the same tool neither restart the delay nor lift the suppression.
  if (tooltip.hover == key) return;
  // Moving from a shown tip to another tool switches after the shorter reshow delay.
  const bool wasShowing = tooltip.showing;
  HideTip(tip, tooltip);
  tooltip.hover.reset();
  tooltip.suppressed = false;
  if (!tooltip.active) return;  // an inactive control does not follow the pointer
  tooltip.hover = key;
  const int delay = wasShowing ? tooltip.reshowDelay : tooltip.initialDelay;
  SetTimer(tip, kShowTimer, static_cast<UINT>(delay), nullptr);
  // Polls the pointer, since it can leave the tool without a mouse message reaching the tool's
  // window.
  SetTimer(tip, kTrackTimer, kTrackInterval, nullptr);
}

void OnTooltipTimer(HWND tip, Tooltip& tooltip, UINT_PTR timer) {
  Tool* tool = HoveredTool(tooltip);
  POINT pointer{};
  GetCursorPos(&pointer);
  if (!tool || !ToolContains(*tool, pointer)) {
    OnPointerOverTool(tip, tooltip, nullptr);  // the pointer left without the tool noticing
    return;
  }
  if (timer == kShowTimer) {
    // Windows timers repeat until killed; this one must fire once per hover.
    KillTimer(tip, kShowTimer);
    if (tooltip.active && !tooltip.suppressed && !tooltip.showing && MayShow(tip, *tool)) {
      ShowTip(tip, tooltip, *tool);
    }
  } else if (timer == kPopTimer) {
    HideTip(tip, tooltip);
    tooltip.suppressed = true;  // not again until the pointer leaves the tool
  }
}

void RefreshShownTip(HWND tip, Tooltip& tooltip) {
  const Tool* tool = HoveredTool(tooltip);
  if (!tool) return;
  std::string text = TipText(tip, *tool);
  if (text.empty()) {
    HideTip(tip, tooltip);
    return;
  }
  tooltip.shownText = std::move(text);
  // No show flag is passed: the tip is resized for the new text and moved to the current pointer
  // position.
  PlaceTip(tip, tooltip.shownText, 0);
}

void PaintTooltip(HWND tip, const Tooltip& tooltip) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(tip, &paint);
  if (!dc) return;
  RECT client{};
  GetClientRect(tip, &client);
  const COLORREF background = tooltip.background.value_or(GetSysColor(COLOR_INFOBK));
  const COLORREF foreground = tooltip.foreground.value_or(GetSysColor(COLOR_INFOTEXT));
  HBRUSH fill = CreateSolidBrush(background);
  HBRUSH frame = CreateSolidBrush(foreground);
  FillRect(dc, &client, fill);
  FrameRect(dc, &client, frame);
  // FillRect and FrameRect are done with the brushes, which belong to this function and would leak
  // at each paint.
  DeleteObject(fill);
  DeleteObject(frame);
  HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, foreground);
  // The same 3 pixels that PlaceTip added around the text.
  RECT text{client.left + kPadding + 1, client.top + kPadding + 1, client.right - kPadding - 1,
            client.bottom - kPadding - 1};
  DrawTextA(dc, tooltip.shownText.c_str(), static_cast<int>(tooltip.shownText.size()), &text,
            DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
  SelectObject(dc, previous);
  EndPaint(tip, &paint);
}

}  // namespace quenkar::layer
