// The tooltip control's window procedure and its TTM_ messages.
#include "platform/comctl32/tooltip.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstring>

#include "platform/comctl32/comctl_state.h"
#include "platform/core/process.h"

namespace quenkar::layer {

namespace {

// Members beyond cbSize are never read or written; below version 1 nothing is.
bool Readable(const TOOLINFOA* info) {
  return info && info->cbSize >= TTTOOLINFOA_V1_SIZE;
}
// lParam came with the second version of the structure. A caller with the shorter one has no such
// bytes, so both reading and writing it depend on this test.
bool HasParam(const TOOLINFOA& info) {
  return info.cbSize >= TTTOOLINFOA_V2_SIZE;
}

// A text pointer that is a buffer, not NULL, the callback marker or a resource identifier.
bool IsBuffer(LPCSTR text) {
  return text && text != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(text);
}

// Buffer text is copied and the marker cleared; a callback marker or resource identifier is kept
// as a pointer with empty text. NULL leaves both empty.
void SetText(Tool& tool, LPSTR text) {
  tool.text = IsBuffer(text) ? text : "";
  tool.marker = IsBuffer(text) ? nullptr : text;
}

// A tool is identified by window and id together. AddTool does not reject duplicates, so the first
// match wins. The pointer goes into the vector and is invalid after a tool is added or deleted.
Tool* FindTool(Tooltip& tooltip, HWND hwnd, UINT_PTR id) {
  const auto found = std::ranges::find_if(
      tooltip.tools, [&](const Tool& tool) { return tool.hwnd == hwnd && tool.id == id; });
  return found == tooltip.tools.end() ? nullptr : &*found;
}

// With TTF_IDISHWND the id is itself the handle of the tool's window, and hwnd is the window that
// gets the notifications.
HWND WatchedWindow(const Tool& tool) {
  return (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hwnd;
}

LRESULT AddTool(HWND tip, Tooltip& tooltip, const TOOLINFOA* info) {
  if (!Readable(info)) return FALSE;
  Tool tool;
  tool.flags = info->uFlags;
  tool.hwnd = info->hwnd;
  tool.id = info->uId;
  tool.rect = info->rect;
  tool.instance = info->hinst;
  if (HasParam(*info)) tool.param = info->lParam;
  SetText(tool, info->lpszText);
  if (tool.flags & TTF_SUBCLASS) WatchToolWindow(tip, WatchedWindow(tool));
  tooltip.tools.push_back(std::move(tool));
  return TRUE;
}

// The current text goes through lpszText only when that is a buffer; the caller promises room
// for the text and its terminator, as on Windows.
void WriteTextTo(const Tool& tool, LPSTR target) {
  if (!IsBuffer(target)) return;
  std::memcpy(target, tool.text.c_str(), tool.text.size() + 1);
}

// hwnd and uId are the caller's input and select the tool; the other members are filled in from
// it.
LRESULT GetToolInfo(Tooltip& tooltip, TOOLINFOA* info) {
  if (!Readable(info)) return FALSE;
  const Tool* tool = FindTool(tooltip, info->hwnd, info->uId);
  if (!tool) return FALSE;
  info->uFlags = tool->flags;
  info->rect = tool->rect;
  info->hinst = tool->instance;
  if (HasParam(*info)) info->lParam = tool->param;
  // A callback or resource tool has no stored text, so the marker itself is handed back in place
  // of the caller's pointer. A NULL lpszText means no text is wanted and stays NULL.
  if (tool->marker) {
    if (info->lpszText) info->lpszText = tool->marker;
  } else {
    WriteTextTo(*tool, info->lpszText);
  }
  return TRUE;
}

LRESULT GetText(Tooltip& tooltip, WPARAM size, TOOLINFOA* info) {
  // A size of 0 must stop here, since size - 1 below would wrap to a huge count.
  if (!Readable(info) || !IsBuffer(info->lpszText) || size == 0) return 0;
  const Tool* tool = FindTool(tooltip, info->hwnd, info->uId);
  // The conditional yields a temporary string, which the reference keeps alive to the end of the
  // function. An unknown tool gives an empty text.
  const std::string& text = tool ? tool->text : std::string();
  // Room is kept for the terminator: "Open file" with a size of 5 is cut to "Open".
  const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(info->lpszText, text.data(), count);
  info->lpszText[count] = '\0';
  return 0;
}

void UpdateText(HWND tip, Tooltip& tooltip, const TOOLINFOA* info) {
  if (!Readable(info)) return;
  Tool* tool = FindTool(tooltip, info->hwnd, info->uId);
  if (!tool) return;
  tool->instance = info->hinst;
  SetText(*tool, info->lpszText);
  // An empty hover equals no key, so a tip on display is refreshed only if it belongs to this very
  // tool.
  if (tooltip.showing && tooltip.hover == ToolKey{tool->hwnd, tool->id}) {
    RefreshShownTip(tip, tooltip);
  }
}

void DeleteTool(HWND tip, Tooltip& tooltip, const TOOLINFOA* info) {
  if (!Readable(info)) return;
  const auto found = std::ranges::find_if(tooltip.tools, [&](const Tool& tool) {
    return tool.hwnd == info->hwnd && tool.id == info->uId;
  });
  if (found == tooltip.tools.end()) return;
  // Read before the erase, which invalidates `found`.
  const HWND watched = (found->flags & TTF_SUBCLASS) ? WatchedWindow(*found) : nullptr;
  // Must come before the erase: HideTip looks the hovered tool up in the list to send it TTN_POP.
  if (tooltip.hover == ToolKey{found->hwnd, found->id}) OnPointerOverTool(tip, tooltip, nullptr);
  tooltip.tools.erase(found);
  // Several tools can lie in one window, so watching stops only when the last TTF_SUBCLASS tool
  // for that window is gone.
  const bool stillWatched = std::ranges::any_of(tooltip.tools, [&](const Tool& tool) {
    return (tool.flags & TTF_SUBCLASS) && WatchedWindow(tool) == watched;
  });
  if (watched && !stillWatched) UnwatchToolWindow(tip, watched);
}

// Returns a reference, so that the same choice serves reading and setting. Any other value falls
// to the initial delay, which is why both callers filter `which` first.
int& DelayOf(Tooltip& tooltip, WPARAM which) {
  switch (which) {
    case TTDT_RESHOW:
      return tooltip.reshowDelay;
    case TTDT_AUTOPOP:
      return tooltip.autoPopDelay;
    default:
      return tooltip.initialDelay;
  }
}

// lParam -1 restores the default; TTDT_AUTOMATIC derives all three from the initial delay.
void SetDelay(Tooltip& tooltip, WPARAM which, LPARAM lParam) {
  // The low word is read as signed, so that -1, arriving as 0xFFFF, is negative again.
  const int value = static_cast<short>(LOWORD(lParam));
  if (which == TTDT_AUTOMATIC) {
    // An initial delay of 200 gives 2000 for the auto-pop and 40 for the reshow; a negative value
    // gives 500, 5000 and 100, the defaults of Tooltip.
    const int initial = value < 0 ? 500 : value;
    tooltip.initialDelay = initial;
    tooltip.autoPopDelay = initial * 10;
    tooltip.reshowDelay = initial / 5;
    return;
  }
  if (which != TTDT_RESHOW && which != TTDT_AUTOPOP && which != TTDT_INITIAL) return;
  // Indexed by the TTDT_ value. The check above admits just 1 to 3, so slot 0 is a filler.
  const int defaults[] = {0, 100, 5000, 500};
  DelayOf(tooltip, which) = value < 0 ? defaults[which] : value;
}

LRESULT TooltipMessage(HWND tip, Tooltip& tooltip, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
  switch (message) {
    case TTM_ACTIVATE:
      tooltip.active = wParam != 0;
      // Switching off also ends the hover and its timers, not just a tip on display.
      if (!tooltip.active) OnPointerOverTool(tip, tooltip, nullptr);
      return 0;
    case TTM_ADDTOOLA:
      return AddTool(tip, tooltip, info);
    case TTM_DELTOOLA:
      DeleteTool(tip, tooltip, info);
      return 0;
    case TTM_GETTOOLINFOA:
      return GetToolInfo(tooltip, info);
    case TTM_UPDATETIPTEXTA:
      UpdateText(tip, tooltip, info);
      return 0;
    case TTM_GETTEXTA:
      return GetText(tooltip, wParam, info);
    case TTM_GETTOOLCOUNT:
      return static_cast<LRESULT>(tooltip.tools.size());
    case TTM_SETDELAYTIME:
      SetDelay(tooltip, wParam, lParam);
      return 0;
    case TTM_GETDELAYTIME:
      return (wParam == TTDT_RESHOW || wParam == TTDT_AUTOPOP || wParam == TTDT_INITIAL)
                 ? DelayOf(tooltip, wParam)
                 : 0;
    case TTM_SETTIPBKCOLOR:
      tooltip.background = static_cast<COLORREF>(wParam);
      return 0;
    case TTM_SETTIPTEXTCOLOR:
      tooltip.foreground = static_cast<COLORREF>(wParam);
      return 0;
    case TTM_GETTIPBKCOLOR:
      // While no colour is set, the system colour is fetched anew at each query, so a change of
      // the user's colours is followed.
      return tooltip.background.value_or(GetSysColor(COLOR_INFOBK));
    case TTM_GETTIPTEXTCOLOR:
      return tooltip.foreground.value_or(GetSysColor(COLOR_INFOTEXT));
    case TTM_POP:
      // Hides the tip alone: the hovered tool stays recorded and a pending show timer keeps
      // running.
      HideTip(tip, tooltip);
      return 0;
    default:
      return DefWindowProcA(tip, message, wParam, lParam);
  }
}

// Handles the window messages itself and leaves the rest to TooltipMessage. The state exists from
// WM_NCCREATE to WM_NCDESTROY; a message outside that span gets the default handling.
LRESULT CALLBACK TooltipProc(HWND tip, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& tooltips = Comctl32().tooltips;
  if (message == WM_NCCREATE) {
    tooltips[tip] = Tooltip{};
    // Whatever the caller asked for, a tooltip is a frameless tool-window pop-up; creation
    // gave it the caption and edge of an overlapped window, since it did not ask for WS_POPUP.
    const LONG_PTR style = GetWindowLongPtrA(tip, GWL_STYLE);
    SetWindowLongPtrA(tip, GWL_STYLE, (style & ~LONG_PTR{WS_CHILD | WS_CAPTION}) | WS_POPUP);
    const LONG_PTR exStyle = GetWindowLongPtrA(tip, GWL_EXSTYLE);
    SetWindowLongPtrA(tip, GWL_EXSTYLE, (exStyle & ~LONG_PTR{WS_EX_WINDOWEDGE}) | WS_EX_TOOLWINDOW);
  }
  Tooltip* tooltip = FindTooltip(tip);
  if (!tooltip) return DefWindowProcA(tip, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      // WS_EX_TOPMOST comes from the z-order, not from the style word.
      SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return DefWindowProcA(tip, message, wParam, lParam);
    case WM_TIMER:
      OnTooltipTimer(tip, *tooltip, wParam);
      return 0;
    case WM_PAINT:
      PaintTooltip(tip, *tooltip);
      return 0;
    case WM_MOUSEACTIVATE:
      // A click on the tip must not take activation from the tool's window, which MayShow compares
      // with the active one.
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      // Lets the mouse through to the window of the same thread beneath, so the tip does not cut
      // the tool off from the pointer.
      return HTTRANSPARENT;
    case WM_NCDESTROY: {
      // Watching has to end while the tool list still exists; the erase below destroys it.
      for (const Tool& tool : tooltip->tools) {
        if (tool.flags & TTF_SUBCLASS) UnwatchToolWindow(tip, WatchedWindow(tool));
      }
      tooltips.erase(tip);
      return DefWindowProcA(tip, message, wParam, lParam);
    }
    default:
      return TooltipMessage(tip, *tooltip, message, wParam, lParam);
  }
}

}  // namespace

// Null once the window is destroyed, which ShowTip relies on after calling out to other windows.
Tooltip* FindTooltip(HWND hwnd) {
  auto& tooltips = Comctl32().tooltips;
  const auto found = tooltips.find(hwnd);
  return found == tooltips.end() ? nullptr : &found->second;
}

HWND ToolWindow(const Tool& tool) {
  return WatchedWindow(tool);
}

bool ToolContains(const Tool& tool, POINT screenPoint) {
  const HWND window = ToolWindow(tool);
  if (!IsWindowVisible(window)) return false;  // a hidden or destroyed tool has no area
  POINT client = screenPoint;
  ScreenToClient(window, &client);
  RECT area = tool.rect;
  // Such a tool covers the whole client area of its window and its own rectangle is ignored.
  // Otherwise the rectangle is in the client coordinates of that window.
  if (tool.flags & TTF_IDISHWND) GetClientRect(window, &area);
  return client.x >= area.left && client.x < area.right && client.y >= area.top &&
         client.y < area.bottom;
}

void RegisterTooltipClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // CS_SAVEBITS lets the system restore what the tip covered. No background brush is set, as
  // PaintTooltip fills the whole client area.
  windowClass.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
  windowClass.lpfnWndProc = TooltipProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);  // kept 0: the state lives outside the window
  windowClass.lpszClassName = TOOLTIPS_CLASSA;
  RegisterClassExA(&windowClass);
}

}  // namespace quenkar::layer
