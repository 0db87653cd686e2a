// TTF_SUBCLASS: the tooltip follows the pointer through the tool windows' own mouse messages.
#include "platform/comctl32/tooltip.h"
#include "platform/user32/messages/message_watch.h"
#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// Several tools may share one window, so the point picks among them; where they overlap, the
// earliest in the list wins.
const Tool* SubclassedToolAt(const Tooltip& tooltip, HWND watched, POINT screenPoint) {
  for (const Tool& tool : tooltip.tools) {
    if ((tool.flags & TTF_SUBCLASS) && ToolWindow(tool) == watched &&
        ToolContains(tool, screenPoint)) {
      return &tool;
    }
  }
  return nullptr;
}

// The hover is kept as a key and looked up afresh, so one whose tool is no longer listed belongs
// to no window.
bool HoverIsIn(const Tooltip& tooltip, HWND watched) {
  if (!tooltip.hover) return false;
  for (const Tool& tool : tooltip.tools) {
    if (ToolKey{tool.hwnd, tool.id} == *tooltip.hover) return ToolWindow(tool) == watched;
  }
  return false;
}

void RelayToTooltip(HWND tip, HWND watched, UINT message, WPARAM, LPARAM lParam) {
  Tooltip* tooltip = FindTooltip(tip);
  if (!tooltip) return;
  switch (message) {
    case WM_MOUSEMOVE: {
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The message carries client coordinates of the watched window, while tools are tested
      // against a screen point.
      ClientToScreen(watched, &point);
      OnPointerOverTool(tip, *tooltip, SubclassedToolAt(*tooltip, watched, point));
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // A press hides the tip, which stays away until the pointer leaves the tool.
      if (HoverIsIn(*tooltip, watched)) {
        // Without this, a show already pending could bring the tip up after the press.
        KillTimer(tip, kShowTimer);
        HideTip(tip, *tooltip);
        tooltip->suppressed = true;
      }
      break;
    case WM_NCMOUSEMOVE:
    case WM_MOUSELEAVE:
      // A late leave from one window must not end a hover that has since moved to a tool in
      // another.
      if (HoverIsIn(*tooltip, watched)) OnPointerOverTool(tip, *tooltip, nullptr);
      break;
    case WM_DESTROY:
      if (HoverIsIn(*tooltip, watched)) OnPointerOverTool(tip, *tooltip, nullptr);
      UnwatchToolWindow(tip, watched);
      break;
    default:
      break;
  }
}

}  // namespace

void WatchToolWindow(HWND tip, HWND window) {
  if (IsWindow(window)) AddMessageWatch(window, tip, RelayToTooltip);
}

void UnwatchToolWindow(HWND tip, HWND window) {
  RemoveMessageWatch(window, tip);
}

}  // namespace quenkar::layer
