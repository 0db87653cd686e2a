// The "ScrollBar" class: a scroll-bar control, horizontal or SBS_VERT, telling its parent with
// WM_HSCROLL / WM_VSCROLL (lParam the control) and painting its track in the brush the parent
// answers WM_CTLCOLORSCROLLBAR with.
#include "platform/user32/controls/control_class_registration.h"
#include "platform/user32/controls/control_classes.h"
#include "platform/user32/controls/scroll_tracking.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

namespace {

LRESULT Paint(HWND hwnd) {
  PAINTSTRUCT paint{};
  // The empty pair only validates the update region, so that WM_PAINT does not keep coming. The
  // bar is drawn afterwards by RepaintScrollBar, which is not given this DC.
  BeginPaint(hwnd, &paint);
  EndPaint(hwnd, &paint);
  if (const std::optional<ScrollBarPlace> place = FindScrollBar(hwnd, SB_CTL)) {
    RepaintScrollBar(*place);
  }
  return 0;
}

LRESULT SetInfo(HWND hwnd, UINT mask, int min, int max, int pos, BOOL redraw) {
  // `mask` says which fields count, so callers pass 0 for the rest; page and track position are
  // never set this way.
  SCROLLINFO info{sizeof info, mask, min, max, 0, pos, 0};
  return SetScrollInfo(hwnd, SB_CTL, &info, redraw);
}

LRESULT CALLBACK ScrollBarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      return Paint(hwnd);
    case WM_ERASEBKGND:
      // Claims the background as erased, leaving the whole surface to the painting of the bar.
      return 1;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as this message and
    // must scroll like the first.
    case WM_LBUTTONDBLCLK:
      if (const std::optional<ScrollBarPlace> place = FindScrollBar(hwnd, SB_CTL)) {
        POINT press{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The mouse message carries client coordinates, while TrackScrollBar is handed a screen
        // point.
        ClientToScreen(hwnd, &press);
        TrackScrollBar(*place, press);
      }
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case SBM_SETPOS: {
      // Read before the change, because the message answers with the old position.
      const int previous = GetScrollPos(hwnd, SB_CTL);
      SetInfo(hwnd, SIF_POS, 0, 0, static_cast<int>(wParam), static_cast<BOOL>(lParam));
      return previous;
    }
    case SBM_GETPOS:
      return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      // Both messages set the range alone and differ only in whether the bar is redrawn.
      SetInfo(hwnd, SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0,
              message == SBM_SETRANGEREDRAW);
      return GetScrollPos(hwnd, SB_CTL);
    case SBM_GETRANGE:
      return GetScrollRange(hwnd, SB_CTL, reinterpret_cast<LPINT>(wParam),
                            reinterpret_cast<LPINT>(lParam));
    case SBM_ENABLE_ARROWS:
      return EnableScrollBar(hwnd, SB_CTL, static_cast<UINT>(wParam));
    case SBM_SETSCROLLINFO:
      // Here wParam is the redraw flag and lParam the structure.
      return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam),
                           static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO:
      return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterScrollBarClass() {
  // The parts depend on the bar's length and thickness, so a change of either size redraws the
  // whole control.
  RegisterStandardClass("ScrollBar", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
                        ScrollBarProcedure);
}

bool IsScrollBarControl(const Window& window) {
  // Recognised by its class's procedure, not by the class name; a window without a class is not
  // one.
  return window.windowClass && window.windowClass->procedure == ScrollBarProcedure;
}

}  // namespace quenkar::layer
