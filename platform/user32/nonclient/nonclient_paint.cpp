/*
 * Turns a window's styles, text, icons and menu into one FrameLook value and draws it through the
 * window DC. LookOf gathers the look without drawing anything; PaintNonClient draws the whole
 * frame from it and then the scroll bars, while PaintMenuBarRow draws just the menu bar from the
 * same look. They share Window::captionActive: PaintNonClient with a flag stores it, and the other
 * two entry points read it back, so a later repaint keeps the caption as it was last asked for.
 */
#include "platform/user32/nonclient/nonclient_paint.h"

#include <algorithm>

#include "platform/user32/controls/scroll_bar_place.h"
#include "platform/user32/menus/menu_bar_hot_tracking.h"
#include "platform/user32/menus/menu_loop.h"
#include "platform/user32/nonclient/caption_buttons.h"
#include "platform/user32/nonclient/frame_drawing.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// The order matters because the styles overlap: WS_CAPTION is WS_BORDER and WS_DLGFRAME together,
// so testing WS_BORDER first would give a captioned dialog the thin border, and a resizable
// captioned window must be caught by WS_THICKFRAME before either.
FrameLook::Border BorderOf(const Window& window) {
  if (window.style & WS_THICKFRAME) return FrameLook::Border::Sizing;
  if ((window.style & WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME))
    return FrameLook::Border::Dialog;
  if (window.style & WS_BORDER) return FrameLook::Border::Thin;
  return FrameLook::Border::None;
}

// The small icon of the caption: the window's own, then its class's, then the system's.
// Modal-frame dialogs and tool windows show none.
HICON CaptionIcon(const Window& window) {
  if (!(window.style & WS_SYSMENU)) return nullptr;
  if (window.exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW)) return nullptr;
  if (window.smallIcon) return window.smallIcon;
  if (window.bigIcon) return window.bigIcon;
  if (window.windowClass && window.windowClass->smallIcon) return window.windowClass->smallIcon;
  if (window.windowClass && window.windowClass->icon) return window.windowClass->icon;
  return LoadIconA(nullptr, IDI_APPLICATION);
}

FrameLook LookOf(const Window& window, bool active) {
  FrameLook look;
  const LONG width = Width(window.windowRect), height = Height(window.windowRect);
  look.window = {0, 0, width, height};
  // The window DC has its origin at the window's top left corner, so the client rectangle is moved
  // there. With the window at (100, 50), a client corner at (104, 73) becomes (4, 23).
  look.client = Offset(window.clientRect, -window.windowRect.left, -window.windowRect.top);
  look.border = BorderOf(window);
  look.borderSize = BorderSize(window.style, window.exStyle);
  look.caption = HasCaption(window.style);
  const bool tool = (window.exStyle & WS_EX_TOOLWINDOW) != 0;
  look.captionHeight = GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
  look.active = active;
  look.title = window.text;
  look.icon = CaptionIcon(window);
  look.closeButton = (window.style & WS_SYSMENU) != 0;
  look.closeEnabled = CaptionButtonEnabled(window, HTCLOSE);
  // Either box style brings both buttons into the caption; whether each one is enabled is asked
  // separately below. A tool window or one without WS_SYSMENU gets neither.
  const bool boxes =
      look.closeButton && !tool && (window.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  look.minimizeButton = look.maximizeButton = boxes;
  look.minimizeEnabled = CaptionButtonEnabled(window, HTMINBUTTON);
  look.maximizeEnabled = CaptionButtonEnabled(window, HTMAXBUTTON);
  look.maximized = (window.style & WS_MAXIMIZE) != 0;
  if (window.style & WS_MINIMIZE) {
    // A minimised window is its caption in a dialog frame, with no client area below; its
    // minimise button restores.
    look.minimized = true;
    look.border = FrameLook::Border::Dialog;
    look.borderSize = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    look.caption = true;
    // The caption takes what the two borders leave: a height of 30 with borders of 3 gives 24. A
    // window shorter than its borders gets 0, not a negative height.
    look.captionHeight = std::max(0, static_cast<int>(height) - 2 * look.borderSize.cy);
    // Top and bottom are equal, so the client area is empty and lies on the upper side of the
    // bottom border.
    look.client = {look.borderSize.cx, height - look.borderSize.cy, width - look.borderSize.cx,
                   height - look.borderSize.cy};
    // Leaving here keeps the menu fields and the client edge at their defaults, so a minimised
    // window shows neither.
    return look;
  }
  if (HasMenuBar(window)) {
    look.menu = window.menu;
    look.menuHeight = GetSystemMetrics(SM_CYMENU);
    // The entry the user is on while the bar's menu loop runs: raised, sunken once open.
    const MenuLoop* loop = RunningMenuLoop();
    // The running loop counts only when it is on the bar, belongs to this window and has an entry
    // selected. Otherwise the hot entry is asked for.
    if (loop && loop->onBar && loop->owner == window.handle && loop->barSelected >= 0) {
      look.menuSelected = loop->barSelected;
      look.menuHighlight = loop->barOpen ? BarHighlight::Sunken : BarHighlight::Raised;
    } else if (const int hot = HotMenuBarEntry(window.handle); hot >= 0) {
      // The entry under the pointer while no menu is open.
      look.menuSelected = hot;
      look.menuHighlight = BarHighlight::Raised;
    }
  }
  look.clientEdge = (window.exStyle & WS_EX_CLIENTEDGE) != 0;
  return look;
}

}  // namespace

void PaintNonClient(HWND hwnd, bool active) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  // Stored before the DC is asked for, so the state is remembered even when nothing can be drawn
  // now.
  window->captionActive = active;
  const FrameLook look = LookOf(*window, active);
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  DrawFrame(hdc, look);
  ReleaseDC(hwnd, hdc);
  PaintWindowScrollBars(hwnd);
}

void PaintNonClient(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (window) PaintNonClient(hwnd, window->captionActive);
}

void PaintMenuBarRow(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  // LookOf fills in no menu for a minimised window, so there would be no row to draw.
  if (!window || (window->style & WS_MINIMIZE) || !HasMenuBar(*window)) return;
  const FrameLook look = LookOf(*window, window->captionActive);
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  DrawFrameMenuBar(hdc, look);
  ReleaseDC(hwnd, hdc);
}

}  // namespace quenkar::layer
