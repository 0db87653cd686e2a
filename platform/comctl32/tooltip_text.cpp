// The text a tip shows for a tool.
#include <cstring>

#include "platform/comctl32/tooltip.h"
#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// The tool's window fills in NMTTDISPINFOA; a resource identifier names no text here.
std::string AskToolWindow(HWND tip, const Tool& tool) {
  if (!tool.hwnd) return {};
  NMTTDISPINFOA info{};
  info.hdr = {tip, tool.id, TTN_GETDISPINFOA};
  info.lpszText = info.szText;
  info.hinst = tool.instance;
  info.uFlags = tool.flags;
  info.lParam = tool.param;
  SendMessageA(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
  if (info.lpszText == info.szText) {
    return std::string(info.szText, strnlen(info.szText, sizeof info.szText));
  }
  if (!info.lpszText || IS_INTRESOURCE(info.lpszText) || info.lpszText == LPSTR_TEXTCALLBACKA) {
    return {};
  }
  return info.lpszText;
}

// "&&" is a literal ampersand, a single "&" disappears, and a tab ends the text.
std::string WithoutPrefixes(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += text[i];
  }
  return shown;
}

}  // namespace

std::string TipText(HWND tip, const Tool& tool) {
  const std::string raw = tool.marker == LPSTR_TEXTCALLBACKA ? AskToolWindow(tip, tool) : tool.text;
  if (GetWindowLongPtrA(tip, GWL_STYLE) & TTS_NOPREFIX) return raw;
  return WithoutPrefixes(raw);
}

}  // namespace quenkar::layer
