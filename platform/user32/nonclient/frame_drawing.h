// How a window's non-client area looks: border, caption with icon, title and buttons, menu bar
// and client edge, drawn into a window DC from a description the WM_NCPAINT side fills.
#pragma once

#include <string>

#include "platform/user32/menus/menu_drawing.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

enum class CaptionButton { None, Close, Minimize, Maximize };

struct FrameLook {
  RECT window{};  // the whole window, at (0, 0)
  RECT client{};  // the client area, in the same coordinates
  enum class Border { None, Thin, Dialog, Sizing };
  Border border = Border::None;
  SIZE borderSize{0, 0};
  bool caption = false;
  int captionHeight = 0;  // including the line under it
  bool active = false;
  std::string title;
  HICON icon = nullptr;  // the small icon in the caption, or none
  bool closeButton = false;
  bool closeEnabled = true;
  bool minimizeButton = false;
  bool maximizeButton = false;
  bool minimizeEnabled = true;
  bool maximizeEnabled = true;
  bool maximized = false;  // the maximise button shows "restore"
  bool minimized = false;  // the minimise button shows "restore"
  CaptionButton pressed = CaptionButton::None;
  HMENU menu = nullptr;
  int menuHeight = 0;
  int menuSelected = -1;  // the bar entry the user is on, if any
  BarHighlight menuHighlight = BarHighlight::None;
  bool clientEdge = false;
};

void DrawFrame(HDC windowDC, const FrameLook& look);
// The menu bar's row alone, for a change of its highlight.
void DrawFrameMenuBar(HDC windowDC, const FrameLook& look);

// Where a caption button sits, in window coordinates; empty when the look has none.
RECT CaptionButtonRect(const FrameLook& look, CaptionButton button);

}  // namespace quenkar::layer
