// The rectangle helpers. Windows checks only for null pointers; an empty rectangle is one with
// no area (right <= left or bottom <= top), whatever its corners.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/win32/user32_system.h"

namespace {

bool Empty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

extern "C" {

BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
  const quenkar::layer::EntryCall entryCall("SetRect", lprc, xLeft, yTop, xRight, yBottom);
  if (!lprc) return FALSE;
  *lprc = {xLeft, yTop, xRight, yBottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc) {
  const quenkar::layer::EntryCall entryCall("SetRectEmpty", lprc);
  return SetRect(lprc, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc) {
  const quenkar::layer::EntryCall entryCall("CopyRect", lprcDst, lprcSrc);
  if (!lprcDst || !lprcSrc) return FALSE;
  *lprcDst = *lprcSrc;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy) {
  const quenkar::layer::EntryCall entryCall("InflateRect", lprc, dx, dy);
  if (!lprc) return FALSE;
  *lprc = {lprc->left - dx, lprc->top - dy, lprc->right + dx, lprc->bottom + dy};
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy) {
  const quenkar::layer::EntryCall entryCall("OffsetRect", lprc, dx, dy);
  if (!lprc) return FALSE;
  *lprc = {lprc->left + dx, lprc->top + dy, lprc->right + dx, lprc->bottom + dy};
  return TRUE;
}

// No overlap empties the destination and returns FALSE.
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
  const quenkar::layer::EntryCall entryCall("IntersectRect", lprcDst, lprcSrc1, lprcSrc2);
  if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
  const RECT r{std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
               std::min(lprcSrc1->right, lprcSrc2->right),
               std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
  if (Empty(*lprcSrc1) || Empty(*lprcSrc2) || Empty(r)) {
    *lprcDst = {};
    return FALSE;
  }
  *lprcDst = r;
  return TRUE;
}

// An empty source does not count; two empty sources give an empty result and FALSE.
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
  const quenkar::layer::EntryCall entryCall("UnionRect", lprcDst, lprcSrc1, lprcSrc2);
  if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
  const RECT a = *lprcSrc1;
  const RECT b = *lprcSrc2;
  if (Empty(a) && Empty(b)) {
    *lprcDst = {};
    return FALSE;
  }
  if (Empty(a) || Empty(b)) {
    *lprcDst = Empty(a) ? b : a;
    return TRUE;
  }
  *lprcDst = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
  return TRUE;
}

// The result is the first rectangle less the second only where that leaves a rectangle: the
// second must cover the first across one whole side. Otherwise the first is returned as it is.
BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
  const quenkar::layer::EntryCall entryCall("SubtractRect", lprcDst, lprcSrc1, lprcSrc2);
  if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
  RECT r = *lprcSrc1;
  const RECT s = *lprcSrc2;
  RECT overlap{};
  if (!Empty(r) && IntersectRect(&overlap, &r, &s)) {
    const bool fullWidth = overlap.left == r.left && overlap.right == r.right;
    const bool fullHeight = overlap.top == r.top && overlap.bottom == r.bottom;
    if (fullWidth && fullHeight) {
      r = {};
    } else if (fullWidth && overlap.top == r.top) {
      r.top = overlap.bottom;
    } else if (fullWidth && overlap.bottom == r.bottom) {
      r.bottom = overlap.top;
    } else if (fullHeight && overlap.left == r.left) {
      r.left = overlap.right;
    } else if (fullHeight && overlap.right == r.right) {
      r.right = overlap.left;
    }
  }
  *lprcDst = r;
  return !Empty(r);
}

// Left and top edges are inside, right and bottom edges outside.
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
  const quenkar::layer::EntryCall entryCall("PtInRect", lprc, pt);
  return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top &&
         pt.y < lprc->bottom;
}

BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2) {
  const quenkar::layer::EntryCall entryCall("EqualRect", lprc1, lprc2);
  return lprc1 && lprc2 && lprc1->left == lprc2->left && lprc1->top == lprc2->top &&
         lprc1->right == lprc2->right && lprc1->bottom == lprc2->bottom;
}

// A null pointer counts as empty, as on Windows.
BOOL WINAPI IsRectEmpty(const RECT* lprc) {
  const quenkar::layer::EntryCall entryCall("IsRectEmpty", lprc);
  return !lprc || Empty(*lprc);
}
}
