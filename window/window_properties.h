// Property accessors and small operations of a window record. A setter stores its value and
// passes it on to Win32 only while the record has a window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32.h"
#include "window/window.h"

namespace quenkar {

HWND Handle(const TWindow& window);
void SetHandle(TWindow& window, HWND handle);
std::string ClassName(const TWindow& window);
void SetClassName(TWindow& window, const std::string& name);  // read-only: stores nothing
std::string BaseClassName(const TWindow& window);
void SetBaseClassName(TWindow& window, const std::string& name);  // read-only: stores nothing
DWORD ExStyle(TWindow& window);
void SetExStyle(TWindow& window, DWORD exStyle);
DWORD Style(TWindow& window);
void SetStyle(TWindow& window, DWORD style);
std::string Caption(TWindow& window);
void SetCaption(TWindow& window, const std::string& caption);
std::int32_t Left(const TWindow& window);
void SetLeft(TWindow& window, std::int32_t left);
std::int32_t Top(const TWindow& window);
void SetTop(TWindow& window, std::int32_t top);
std::int32_t Width(const TWindow& window);
void SetWidth(TWindow& window, std::int32_t width);
std::int32_t Height(const TWindow& window);
void SetHeight(TWindow& window, std::int32_t height);
std::int32_t ClientWidth(TWindow& window);
void SetClientWidth(TWindow& window, std::int32_t width);  // read-only: stores nothing
std::int32_t ClientHeight(TWindow& window);
void SetClientHeight(TWindow& window, std::int32_t height);  // read-only: stores nothing
BOOL Enabled(const TWindow& window);
void SetEnabled(TWindow& window, BOOL enabled);
BOOL Visible(TWindow& window);
void SetVisible(TWindow& window, BOOL visible);
COLORREF Color(const TWindow& window);
// Replaces the background brush with a solid brush of the colour.
void SetColor(TWindow& window, COLORREF color);
HBRUSH BackgroundBrush(const TWindow& window);
void SetBackgroundBrush(TWindow& window, HBRUSH brush);
BOOL MouseBlocked(const TWindow& window);
// Passes the value down to every descendant, parents before their children.
void SetMouseBlocked(TWindow& window, BOOL blocked);

void Invalidate(TWindow& window);
void Repaint(TWindow& window);
void Update(TWindow& window);
void SetFocus(TWindow& window);
void BringToFront(TWindow& window);
// Places the window after the sibling remembered by BringToFront.
void PlaceAfterSibling(TWindow& window);
void ClientToScreen(TWindow& window, POINT& point);
void ScreenToClient(TWindow& window, POINT& point);

}  // namespace quenkar
