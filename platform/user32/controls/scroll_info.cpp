// SetScrollInfo, GetScrollInfo and the older calls over them (SetScrollPos, SetScrollRange ...),
// ShowScrollBar and EnableScrollBar, for a window's own bars and for scroll-bar controls.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/user32/controls/scroll_bar_place.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

std::optional<ScrollBarPlace> ValidScrollBar(HWND hwnd, int which) {
  if (!ValidWindow(hwnd)) return std::nullopt;
  std::optional<ScrollBarPlace> place = FindScrollBar(hwnd, which);
  if (!place) return Fail(ERROR_NO_SCROLLBARS, std::optional<ScrollBarPlace>{});
  return place;
}

// Two sizes are accepted: the full SCROLLINFO of 28 bytes, and the older 24-byte form that ends
// before nTrackPos.
bool ValidInfoSize(const SCROLLINFO* info) {
  return info && (info->cbSize == sizeof(SCROLLINFO) ||
                  info->cbSize == sizeof(SCROLLINFO) - sizeof(info->nTrackPos));
}

// The page never exceeds the range, and the position stays where the page allows.
void Normalise(ScrollBar& bar) {
  // The sum is done in 64 bits because INT_MIN to INT_MAX spans 4294967296 values, more than an
  // int holds. For 0 to 99 the range is 100, so a page of 150 is cut to 100.
  const long long range = static_cast<long long>(bar.max) - bar.min + 1;
  bar.page = static_cast<UINT>(std::clamp<long long>(bar.page, 0, std::max<long long>(range, 0)));
  // The page has to be limited first, since MaxPosition is worked out from the bar as it then
  // stands.
  bar.pos = std::clamp(bar.pos, bar.min, MaxPosition(bar));
}

void SetStyleBits(HWND hwnd, DWORD bits, bool on) {
  Window* window = FindWindowObject(hwnd);
  if (!window || ((window->style & bits) == bits) == on) return;
  window->style = on ? window->style | bits : window->style & ~bits;
  // SWP_FRAMECHANGED has the client area calculated again, because a bar that appears or goes
  // takes or gives back space. The other flags leave size, place, stacking order and activation
  // alone.
  SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Zero means the name has no window style behind it, as for SB_CTL; ShowScrollBar reports that as
// a bad parameter.
DWORD StyleBitsOf(int which) {
  switch (which) {
    case SB_HORZ:
      return WS_HSCROLL;
    case SB_VERT:
      return WS_VSCROLL;
    case SB_BOTH:
      return WS_HSCROLL | WS_VSCROLL;
    default:
      return 0;
  }
}

// A window's own bar shows while it can scroll and hides when the page covers the range, unless
// the caller wants it kept, greyed.
void FollowRange(const ScrollBarPlace& place, bool keepShown) {
  // A control is a window of its own, so its range never shows or hides it.
  if (place.which == SB_CTL) return;
  if (CanScroll(*place.bar)) {
    SetStyleBits(place.hwnd, StyleBitsOf(place.which), true);
  } else {
    SetStyleBits(place.hwnd, StyleBitsOf(place.which), keepShown);
  }
}

}  // namespace

extern "C" {

// The fields named in fMask are stored first, then brought into range together, so a new range and
// position given in one call are judged against each other. The result is the position actually
// kept, which can differ from the one asked for.
int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
  const JournalledEntryCall entryCall(hwnd, "SetScrollInfo", hwnd, nBar, lpsi, redraw);
  const std::optional<ScrollBarPlace> place = ValidScrollBar(hwnd, nBar);
  if (!place) return 0;
  if (!ValidInfoSize(lpsi)) return Fail(ERROR_INVALID_PARAMETER, 0);
  ScrollBar& bar = *place->bar;
  if (lpsi->fMask & SIF_RANGE) {
    bar.min = lpsi->nMin;
    // A maximum below the minimum is raised to it: 10 to 5 becomes 10 to 10. Normalise needs this
    // order for its clamp.
    bar.max = std::max(lpsi->nMin, lpsi->nMax);
  }
  if (lpsi->fMask & SIF_PAGE) bar.page = lpsi->nPage;
  if (lpsi->fMask & SIF_POS) bar.pos = lpsi->nPos;
  Normalise(bar);
  // Copied before the frame change and the repaint, which can run window procedures that set the
  // bar again or destroy the window.
  const int position = bar.pos;
  // A new position alone leaves the styles as they are; only a range or page change can make a bar
  // appear or hide.
  if (lpsi->fMask & (SIF_RANGE | SIF_PAGE)) FollowRange(*place, lpsi->fMask & SIF_DISABLENOSCROLL);
  if (redraw) RepaintScrollBar(*place);
  return position;
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
  const EntryCall entryCall("GetScrollInfo", hwnd, nBar, lpsi);
  const std::optional<ScrollBarPlace> place = ValidScrollBar(hwnd, nBar);
  if (!place) return FALSE;
  // A mask that asks for nothing known is an error. Fields that are not asked for keep the
  // caller's values.
  if (!ValidInfoSize(lpsi) || !(lpsi->fMask & SIF_ALL)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const ScrollBar& bar = *place->bar;
  if (lpsi->fMask & SIF_RANGE) {
    lpsi->nMin = bar.min;
    lpsi->nMax = bar.max;
  }
  if (lpsi->fMask & SIF_PAGE) lpsi->nPage = bar.page;
  if (lpsi->fMask & SIF_POS) lpsi->nPos = bar.pos;
  // While the thumb is dragged the track position is where it is; otherwise the position.
  if ((lpsi->fMask & SIF_TRACKPOS) && lpsi->cbSize == sizeof(SCROLLINFO)) {
    // The older, shorter structure has no room for this field, so writing it there would run past
    // the caller's memory.
    lpsi->nTrackPos = bar.tracking ? bar.trackPos : bar.pos;
  }
  return TRUE;
}

// The previous position.
int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
  const EntryCall entryCall("SetScrollPos", hWnd, nBar, nPos, bRedraw);
  const std::optional<ScrollBarPlace> place = ValidScrollBar(hWnd, nBar);
  if (!place) return 0;
  // Taken before SetScrollInfo overwrites it, as that call returns the new position instead.
  const int previous = place->bar->pos;
  // The values follow SCROLLINFO's field order: size, mask, minimum, maximum, page, position,
  // track position. The mask makes SetScrollInfo ignore the zeros.
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, nPos, 0};
  SetScrollInfo(hWnd, nBar, &info, bRedraw);
  return previous;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
  const EntryCall entryCall("GetScrollPos", hWnd, nBar);
  const std::optional<ScrollBarPlace> place = ValidScrollBar(hWnd, nBar);
  return place ? place->bar->pos : 0;
}

BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  const EntryCall entryCall("SetScrollRange", hWnd, nBar, nMinPos, nMaxPos, bRedraw);
  // Checked here because SetScrollInfo returns a position, and its 0 could mean either failure or
  // a bar standing at 0.
  if (!ValidScrollBar(hWnd, nBar)) return FALSE;
  SCROLLINFO info{sizeof info, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
  SetScrollInfo(hWnd, nBar, &info, bRedraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
  const EntryCall entryCall("GetScrollRange", hWnd, nBar, lpMinPos, lpMaxPos);
  const std::optional<ScrollBarPlace> place = ValidScrollBar(hWnd, nBar);
  if (!place) return FALSE;
  // Both pointers are required, and neither is written when one is null.
  if (!lpMinPos || !lpMaxPos) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *lpMinPos = place->bar->min;
  *lpMaxPos = place->bar->max;
  return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
  const EntryCall entryCall("ShowScrollBar", hWnd, wBar, bShow);
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (wBar == SB_CTL) {
    if (!IsScrollBarControl(*window)) return Fail(ERROR_NO_SCROLLBARS, FALSE);
    // A control is shown or hidden as a window, while a window's own bars go by style bits.
    // Neither way changes the bar's range or position.
    ShowWindowUntraced(hWnd, bShow ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  const DWORD bits = StyleBitsOf(wBar);
  if (!bits) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  SetStyleBits(hWnd, bits, bShow != FALSE);
  return TRUE;
}

// FALSE when the arrows were already in that state.
BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
  const EntryCall entryCall("EnableScrollBar", hWnd, wSBflags, wArrows);
  if (!ValidWindow(hWnd)) return FALSE;
  bool changed = false;
  for (const int which : {SB_HORZ, SB_VERT, SB_CTL}) {
    // SB_BOTH stands for the window's two own bars and never for a control.
    const bool named =
        static_cast<int>(wSBflags) == which || (wSBflags == SB_BOTH && which != SB_CTL);
    if (!named) continue;
    const std::optional<ScrollBarPlace> place = ValidScrollBar(hWnd, which);
    if (!place) return FALSE;
    const UINT arrows = wArrows & ESB_DISABLE_BOTH;
    // Changes add up over the bars: if the horizontal arrows are already disabled and the vertical
    // ones are not, disabling both with SB_BOTH returns TRUE.
    changed |= place->bar->disabledArrows != arrows;
    place->bar->disabledArrows = arrows;
    RepaintScrollBar(*place);
  }
  return changed ? TRUE : FALSE;
}
}
