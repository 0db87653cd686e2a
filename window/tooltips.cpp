/*
 * Gives a window its own tooltip control and keeps the control's text in step with the hint.
 * ToolInfo describes the tool and ToolText holds the registered text; until the control exists,
 * SetHint just stores the hint for CreateTooltip to register.
 */
#include "window/tooltips.h"

#include <cstddef>
#include <vector>

namespace quenkar {
namespace {

// The description up to and including lParam, without the reserved pointer.
constexpr UINT kToolInfoSize = offsetof(TOOLINFOA, lpReserved);

}  // namespace

void CreateTooltip(TWindow& window) {
  if (!window.Handle) return;
  // A record whose window is created again may still hold its former tooltip, which is replaced.
  if (window.TooltipHandle) ::DestroyWindow(window.TooltipHandle);
  window.TooltipHandle =
      ::CreateWindowExA(0, "tooltips_class32", "", TTS_ALWAYSTIP, 0, 0, 0, 0, window.Handle,
                        nullptr, ::GetModuleHandleA(nullptr), nullptr);
  window.ToolInfo.cbSize = kToolInfoSize;
  window.ToolInfo.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  if (window.Parent) window.ToolInfo.hwnd = window.Parent->Handle;
  window.ToolInfo.uId = reinterpret_cast<UINT_PTR>(window.Handle);
  window.ToolInfo.hinst = ::GetModuleHandleA(nullptr);
  window.ToolText = window.Hint;
  window.ToolInfo.lpszText = window.ToolText.data();
  ::SendMessageA(window.TooltipHandle, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&window.ToolInfo));
}

std::string Hint(const TWindow& window) {
  return window.Hint;
}

void SetHint(TWindow& window, const std::string& hint) {
  window.Hint = hint;
  if (!window.Handle || !window.TooltipHandle) return;
  // The control copies the registered tip text into the buffer lpszText addresses.
  std::vector<char> registered(window.ToolText.size() + 1, '\0');
  // The scratch buffer keeps the reply out of ToolText; for the registered text "Save" it has five
  // bytes, one of them for the terminator.
  window.ToolInfo.lpszText = registered.data();
  ::SendMessageA(window.TooltipHandle, TTM_GETTOOLINFOA, 0,
                 reinterpret_cast<LPARAM>(&window.ToolInfo));
  window.ToolText = window.Hint;
  // The scratch buffer ends with this function, so the pointer must return to ToolText, whose
  // storage the assignment may also have moved.
  window.ToolInfo.lpszText = window.ToolText.data();
  ::SendMessageA(window.TooltipHandle, TTM_UPDATETIPTEXTA, 0,
                 reinterpret_cast<LPARAM>(&window.ToolInfo));
}

BOOL ShowHint(const TWindow& window) {
  return window.ShowHint;
}

void SetShowHint(TWindow& window, BOOL show) {
  window.ShowHint = show;
  if (window.Handle) {
    ::SendMessageA(window.TooltipHandle, TTM_ACTIVATE, static_cast<WPARAM>(window.ShowHint), 0);
  }
}

}  // namespace quenkar
