// The layer's window object. The style word holds the visible, enabled, minimised and maximised
// state; rectangles are in the parent's client coordinates (screen for top-level windows).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/core/region.h"
#include "platform/core/surface.h"
#include "platform/user32/controls/scroll_bar.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

struct WindowClass;

struct WindowProperty {
  std::string name;
  HANDLE value = nullptr;
};

struct Window : HandleObject {
  static constexpr HandleKind kKind = HandleKind::Window;

  HWND handle = nullptr;
  WindowClass* windowClass = nullptr;
  WNDPROC procedure = nullptr;  // the class procedure unless subclassed
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  HMENU menu = nullptr;        // menu bar of a non-child window
  HMENU systemMenu = nullptr;  // private copy, made on first GetSystemMenu(FALSE)
  HWND parent = nullptr;       // null for top-level windows (the desktop)
  HWND owner = nullptr;
  std::size_t ownedWindows = 0;  // top-level windows that have this one as owner
  std::vector<HWND> children;    // z-order, topmost first

  RECT windowRect{};      // parent client coordinates
  RECT clientRect{};      // same coordinates, as the last WM_NCCALCSIZE gave it
  RECT normalRect{};      // restored rectangle while minimised or maximised
  bool hasShape = false;  // SetWindowRgn gave a window region
  Region shape;           // window coordinates

  std::string text;
  std::vector<unsigned char> extraBytes;
  std::vector<WindowProperty> properties;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;

  // Painting state. `updateRegion` is the invalid part of the client area in client
  // coordinates, already clipped to it; it stays empty while the window or an ancestor is
  // hidden or the window is minimised. A WM_PAINT is due for this window exactly when
  // `updateRegion` is not empty or `internalPaint` is set (RedrawWindow's RDW_INTERNALPAINT);
  // BeginPaint clears all four. `erasePending` asks BeginPaint for WM_ERASEBKGND and
  // `framePending` for WM_NCPAINT.
  Region updateRegion;
  bool erasePending = false;
  bool framePending = false;
  bool internalPaint = false;
  bool captionActive = false;  // how the caption was last drawn (WM_NCACTIVATE)
  HDC ownDC = nullptr;         // a CS_OWNDC window's DC, made on first use
  std::vector<HDC> openDCs;    // common DCs handed out for this window and not yet let go

  // Layered windows.
  BYTE layeredAlpha = 255;
  COLORREF layeredColorKey = 0;
  DWORD layeredFlags = 0;
  bool layeredAttributesSet = false;

  // Lifetime state.
  bool beingDestroyed = false;
  bool destroyed = false;
  bool sizeMessagesPending = false;
  bool inNcDestroy = false;
  bool hiddenWithOwner = false;  // hidden by its owner's minimise, shown again on restore
  // While WM_WINDOWPOSCHANGED is being sent: what its default processing reports.
  bool clientMovedReport = false;
  bool clientSizedReport = false;
  DWORD threadId = 0;

  // Top-level windows own the pixels of their window rectangle; children draw into them.
  std::unique_ptr<Surface> surface;
  Region damage;  // window coordinates of the top-level surface not yet presented

  // State of the layer's own controls, kept outside the extra bytes: BST_ bits of a button,
  // the image of a button or static.
  DWORD controlState = 0;
  HANDLE controlImage = nullptr;
  // The window's horizontal and vertical scroll bars, and a scroll-bar control's own (SB_HORZ,
  // SB_VERT, SB_CTL).
  std::array<ScrollBar, 3> scrollBars;
};

}  // namespace quenkar::layer
