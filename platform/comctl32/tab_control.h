// Family header of the "SysTabControl32" control (tab_control*.cpp): a child window with one row
// of tabs along its top.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct TabItem {
  std::string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct TabControl {
  std::vector<TabItem> items;
  int selected = -1;
  HFONT font = nullptr;  // WM_SETFONT's, else the GUI font
  SIZE padding{6, 3};    // TCM_SETPADDING
  SIZE itemSize{0, 0};   // TCM_SETITEMSIZE; 0 means measured
};

void RegisterTabControlClass();

// The control's state, or null when `hwnd` is no tab control.
TabControl* FindTabControl(HWND hwnd);

// Geometry (tab_control_geometry.cpp), in the control's client coordinates: the height of a tab,
// and the rectangle of item `index` as TCM_GETITEMRECT reports it (the selected tab is drawn
// larger).
int TabHeight(HWND hwnd, const TabControl& tabs);
RECT TabItemRect(HWND hwnd, const TabControl& tabs, std::size_t index);

void PaintTabControl(HWND hwnd, const TabControl& tabs);  // tab_control_paint.cpp

}  // namespace quenkar::layer
