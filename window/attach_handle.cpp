#include "window/attach_handle.h"

#include <cstddef>
#include <string>

#include "window/window_properties.h"

namespace quenkar {
namespace {

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Left and Top in the coordinates MoveWindow takes: the parent's client area for a child
// window, the screen for a top-level one.
POINT PositionForMoveWindow(HWND handle, DWORD style, const RECT& rect) {
  POINT corner{rect.left, rect.top};
  if (style & WS_CHILD) {
    if (HWND parent = ::GetParent(handle)) ::ScreenToClient(parent, &corner);
  }
  return corner;
}

// Every field zero, empty or none, as a new record without the constructor's defaults.
void ClearFields(TWindow& window) {
  // The record owns its background brush; clearing the field must not leak it.
  if (window.BackgroundBrush) ::DeleteObject(window.BackgroundBrush);
  window.ClassName.clear();
  window.BaseClassName.clear();
  window.ExStyle = 0;
  window.Style = 0;
  window.Caption.clear();
  window.Align = 0;
  window.Left = window.Top = window.Width = window.Height = 0;
  window.ClientWidth = window.ClientHeight = 0;
  window.Enabled = 0;
  window.Visible = 0;
  window.Handle = nullptr;
  window.ParentHandle = nullptr;
  window.Parent = nullptr;
  window.ChildCount = 0;
  window.Children.clear();
  window.MouseBlocked = 0;
  window.BackgroundBrush = nullptr;
  window.SiblingIndex = 0;
  window.ToolInfo = TOOLINFOA{};
  window.TooltipHandle = nullptr;
  window.Hint.clear();
  window.ShowHint = 0;
  window.MouseTarget = nullptr;
  window.ID = 0;
  window.ToolText.clear();
}

}  // namespace

void AttachHandle(TWindow& window, HWND handle) {
  ClearFields(window);

  window.Handle = handle;
  if (!handle) return;

  char className[255] = {};
  const int classLength = ::GetClassNameA(handle, className, sizeof(className));
  window.ClassName.assign(className, classLength > 0 ? static_cast<std::size_t>(classLength) : 0);

  window.Caption = Trimmed(Caption(window));

  window.ExStyle = static_cast<DWORD>(::GetWindowLongA(handle, GWL_EXSTYLE));
  window.Style = static_cast<DWORD>(::GetWindowLongA(handle, GWL_STYLE));
  window.ID = ::GetWindowLongA(handle, GWL_ID);

  RECT rect{};
  ::GetWindowRect(handle, &rect);
  window.Width = rect.right - rect.left;
  window.Height = rect.bottom - rect.top;
  const POINT corner = PositionForMoveWindow(handle, window.Style, rect);
  window.Left = corner.x;
  window.Top = corner.y;

  window.Enabled = ::IsWindowEnabled(handle);
  window.Visible = ::IsWindowVisible(handle);
}

}  // namespace quenkar
