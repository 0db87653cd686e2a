// Family header of the "tooltips_class32" control (tooltip*.cpp): a pop-up that shows a tool's
// text when the pointer rests on the tool, watching the tool windows' mouse messages itself for
// TTF_SUBCLASS tools.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  LPARAM param = 0;
  std::string text;        // a copy; empty for callback and resource-string tools
  LPSTR marker = nullptr;  // LPSTR_TEXTCALLBACKA or a resource identifier, else null
};

struct ToolKey {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  friend bool operator==(const ToolKey&, const ToolKey&) = default;
};

struct Tooltip {
  std::vector<Tool> tools;
  bool active = true;
  int initialDelay = 500;
  int autoPopDelay = 5000;
  int reshowDelay = 100;
  std::optional<COLORREF> background;  // TTM_SETTIPBKCOLOR, else COLOR_INFOBK
  std::optional<COLORREF> foreground;  // TTM_SETTIPTEXTCOLOR, else COLOR_INFOTEXT
  std::optional<ToolKey> hover;        // the tool under the pointer
  bool showing = false;
  bool suppressed = false;  // after a click or the auto-pop, until the pointer leaves the tool
  std::string shownText;
};

void RegisterTooltipClass();

Tooltip* FindTooltip(HWND hwnd);

// The tool window a tool's area belongs to, and whether a screen point lies in the area.
HWND ToolWindow(const Tool& tool);
bool ToolContains(const Tool& tool, POINT screenPoint);

// Showing and hiding the tip (tooltip_show.cpp).
void OnPointerOverTool(HWND tip, Tooltip& tooltip, const Tool* tool);
void HideTip(HWND tip, Tooltip& tooltip);
void OnTooltipTimer(HWND tip, Tooltip& tooltip, UINT_PTR timer);
void RefreshShownTip(HWND tip, Tooltip& tooltip);
void PaintTooltip(HWND tip, const Tooltip& tooltip);

// The text a tip shows for a tool (tooltip_text.cpp): a callback tool asks its window; without
// TTS_NOPREFIX ampersands are resolved and the text ends at a tab.
std::string TipText(HWND tip, const Tool& tool);

// Relays the watched windows' mouse messages to the tooltips that watch them (tooltip_watch.cpp).
void WatchToolWindow(HWND tip, HWND window);
void UnwatchToolWindow(HWND tip, HWND window);

inline constexpr UINT_PTR kShowTimer = 1, kPopTimer = 2, kTrackTimer = 3;
inline constexpr UINT kTrackInterval = 100;

}  // namespace quenkar::layer
