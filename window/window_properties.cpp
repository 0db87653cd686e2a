/*
 * Keeps a window record and its Win32 window in step. Styles, caption, client size and visibility
 * can change outside these functions, so their getters first read the live window back into the
 * record; position, size and enabled state are answered from the record alone. Setting the handle
 * applies none of the values stored before it.
 */
#include "window/window_properties.h"

#include <vector>

#include "window/alignment.h"

namespace quenkar {
namespace {

// A style written with SetWindowLong takes full effect on the frame only after SWP_FRAMECHANGED;
// the NOSIZE, NOMOVE and NOZORDER flags make Win32 ignore the zero coordinates and the null handle
// passed along.
constexpr UINT kStyleChangeFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER;

// The stored reference is the record's own style field, so the comparison is with the last known
// value, not the live window; reading Style or ExStyle first brings that field up to date.
void UpdateStyle(TWindow& window, DWORD& stored, int index, DWORD value) {
  if (value == stored) return;
  stored = value;
  if (!window.Handle) return;
  ::SetWindowLongA(window.Handle, index, static_cast<LONG>(value));
  ::SetWindowPos(window.Handle, nullptr, 0, 0, 0, 0,
                 kStyleChangeFlags | (window.Visible ? SWP_SHOWWINDOW : 0));
  ::RedrawWindow(window.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// MoveWindow takes all four values at once, so changing one sends the other three as stored, and
// setting Left then Top moves a live window twice.
void MoveToStoredRect(TWindow& window) {
  if (window.Handle) {
    ::MoveWindow(window.Handle, window.Left, window.Top, window.Width, window.Height, TRUE);
  }
}

void RefreshClientSize(TWindow& window) {
  if (!window.Handle) return;
  RECT client{};
  ::GetClientRect(window.Handle, &client);
  // A client rectangle starts at 0,0, so right and bottom are its width and height.
  window.ClientWidth = client.right;
  window.ClientHeight = client.bottom;
}

}  // namespace

HWND Handle(const TWindow& window) {
  return window.Handle;
}
void SetHandle(TWindow& window, HWND handle) {
  window.Handle = handle;
}
std::string ClassName(const TWindow& window) {
  return window.ClassName;
}
void SetClassName(TWindow&, const std::string&) {}
std::string BaseClassName(const TWindow& window) {
  return window.BaseClassName;
}
void SetBaseClassName(TWindow&, const std::string&) {}

DWORD ExStyle(TWindow& window) {
  if (window.Handle) {
    window.ExStyle = static_cast<DWORD>(::GetWindowLongA(window.Handle, GWL_EXSTYLE));
  }
  return window.ExStyle;
}
void SetExStyle(TWindow& window, DWORD exStyle) {
  UpdateStyle(window, window.ExStyle, GWL_EXSTYLE, exStyle);
}

DWORD Style(TWindow& window) {
  if (window.Handle) window.Style = static_cast<DWORD>(::GetWindowLongA(window.Handle, GWL_STYLE));
  return window.Style;
}
void SetStyle(TWindow& window, DWORD style) {
  UpdateStyle(window, window.Style, GWL_STYLE, style);
}

std::string Caption(TWindow& window) {
  if (window.Handle) {
    // The reported length leaves out the terminating null: for "abc" it is 3, the buffer gets 4
    // bytes, and 3 characters are copied back.
    const int size = ::GetWindowTextLengthA(window.Handle) + 1;
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    const int length = ::GetWindowTextA(window.Handle, buffer.data(), size);
    window.Caption.assign(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
  }
  return window.Caption;
}
void SetCaption(TWindow& window, const std::string& caption) {
  window.Caption = caption;
  if (window.Handle) ::SetWindowTextA(window.Handle, window.Caption.c_str());
}

std::int32_t Left(const TWindow& window) {
  return window.Left;
}
void SetLeft(TWindow& window, std::int32_t left) {
  window.Left = left;
  MoveToStoredRect(window);
}
std::int32_t Top(const TWindow& window) {
  return window.Top;
}
void SetTop(TWindow& window, std::int32_t top) {
  window.Top = top;
  MoveToStoredRect(window);
}
std::int32_t Width(const TWindow& window) {
  return window.Width;
}
void SetWidth(TWindow& window, std::int32_t width) {
  window.Width = width;
  MoveToStoredRect(window);
}
std::int32_t Height(const TWindow& window) {
  return window.Height;
}
void SetHeight(TWindow& window, std::int32_t height) {
  window.Height = height;
  MoveToStoredRect(window);
}

std::int32_t ClientWidth(TWindow& window) {
  RefreshClientSize(window);
  return window.ClientWidth;
}
void SetClientWidth(TWindow&, std::int32_t) {}
std::int32_t ClientHeight(TWindow& window) {
  RefreshClientSize(window);
  return window.ClientHeight;
}
void SetClientHeight(TWindow&, std::int32_t) {}

BOOL Enabled(const TWindow& window) {
  return window.Enabled;
}
void SetEnabled(TWindow& window, BOOL enabled) {
  window.Enabled = enabled;
  if (window.Handle) ::EnableWindow(window.Handle, window.Enabled);
}

BOOL Visible(TWindow& window) {
  // IsWindowVisible also looks at the parents, so a child shown inside a hidden parent reads as
  // not visible, and that answer replaces the stored one.
  if (window.Handle) window.Visible = ::IsWindowVisible(window.Handle);
  return window.Visible;
}
void SetVisible(TWindow& window, BOOL visible) {
  window.Visible = visible;
  if (window.Handle) ::ShowWindow(window.Handle, window.Visible ? SW_SHOW : SW_HIDE);
}

COLORREF Color(const TWindow& window) {
  // Having no brush gives 0, the same value as black.
  if (!window.BackgroundBrush) return 0;
  LOGBRUSH brush{};
  ::GetObjectA(window.BackgroundBrush, sizeof(LOGBRUSH), &brush);
  return brush.lbColor;
}
void SetColor(TWindow& window, COLORREF color) {
  // The old brush is destroyed here, so a handle taken from BackgroundBrush must not be used after
  // this call.
  if (window.BackgroundBrush) ::DeleteObject(window.BackgroundBrush);
  LOGBRUSH brush{};
  brush.lbStyle = BS_SOLID;
  brush.lbColor = color;
  brush.lbHatch = 0;
  window.BackgroundBrush = ::CreateBrushIndirect(&brush);
  if (window.Handle) ::InvalidateRect(window.Handle, nullptr, TRUE);
}

HBRUSH BackgroundBrush(const TWindow& window) {
  return window.BackgroundBrush;
}
void SetBackgroundBrush(TWindow& window, HBRUSH brush) {
  // The handle itself is stored, not a copy, so a later SetColor deletes this brush.
  window.BackgroundBrush = brush;
  if (window.Handle) ::InvalidateRect(window.Handle, nullptr, TRUE);
}

BOOL MouseBlocked(const TWindow& window) {
  return window.MouseBlocked;
}
void SetMouseBlocked(TWindow& window, BOOL blocked) {
  window.MouseBlocked = blocked;
  // A child's own setting is overwritten, so unblocking a parent also unblocks a child that was
  // blocked separately.
  for (TWindow* child : window.Children) SetMouseBlocked(*child, blocked);
}

void Invalidate(TWindow& window) {
  if (window.Handle) ::InvalidateRect(window.Handle, nullptr, TRUE);
}

void Repaint(TWindow& window) {
  // Unlike Invalidate, which leaves painting to the message loop, this has UpdateWindow send
  // WM_PAINT before it returns.
  if (!window.Handle) return;
  ::RedrawWindow(window.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  ::UpdateWindow(window.Handle);
}

void Update(TWindow& window) {
  if (window.Handle) ::UpdateWindow(window.Handle);
}

void SetFocus(TWindow& window) {
  if (window.Handle) ::SetFocus(window.Handle);
}

void BringToFront(TWindow& window) {
  if (!window.Handle) return;
  if (window.Parent) window.SiblingIndex = IndexOfChild(*window.Parent, &window);
  ::BringWindowToTop(window.Handle);
}

void PlaceAfterSibling(TWindow& window) {
  if (!window.Handle || !window.Parent) return;
  TWindow* sibling = ChildAt(*window.Parent, window.SiblingIndex);
  // An index of 0 or below, or one without a child, leaves the order unchanged.
  if (window.SiblingIndex <= 0 || !sibling) return;
  ::SetWindowPos(window.Handle, sibling->Handle, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

void ClientToScreen(TWindow& window, POINT& point) {
  if (window.Handle) ::ClientToScreen(window.Handle, &point);
}

void ScreenToClient(TWindow& window, POINT& point) {
  if (window.Handle) ::ScreenToClient(window.Handle, &point);
}

}  // namespace quenkar
