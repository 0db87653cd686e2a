// SetMapMode and the calls that move and size the window and the viewport, and LPtoDP/DPtoLP
// that take points through them.
#include <climits>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

namespace {

// Hands out a pointer into the DC's own state, so a write through it takes effect at once. An
// unknown handle gives null after Fail has been told ERROR_INVALID_HANDLE, which is why callers
// return their failure value without calling Fail again.
Mapping* MappingOf(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? &dc->state.mapping : Fail(ERROR_INVALID_HANDLE, nullptr);
}

// Reports the previous value through an optional out pointer.
template <class T>
bool Report(T* out, const T& previous) {
  // A null `out` counts as success; false means only that the copy to the caller failed.
  return !out || CopyToCaller(out, &previous, sizeof previous);
}

using ExtentMember = SIZE Mapping::*;
using OriginMember = POINT Mapping::*;

// The fixed modes ignore extent changes, which still succeed and report the extent kept.
BOOL SetExtent(HDC hdc, ExtentMember member, long long x, long long y, LPSIZE previous) {
  Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  // Reporting comes before any change, so a failed copy leaves the mapping as it was. It also
  // precedes the checks below, so a call refused for its values has already written the previous
  // extent.
  if (!Report(previous, m->*member)) return Fail(ERROR_NOACCESS, FALSE);
  if (!m->ExtentsFree()) return TRUE;
  // Each extent is a divisor in one of the two conversion directions, so zero must never be
  // stored. The 64-bit parameters let a scaled extent that outgrew 32 bits be refused here instead
  // of wrapping.
  if (x == 0 || y == 0 || x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  m->*member = {LONG(x), LONG(y)};
  // Whichever extent was set, the fit alters only the viewport's. With a viewport of 96 by -96,
  // setting the window to 100 by 200 makes the viewport 48 by -96: 0.48 pixels per unit on both
  // axes, signs kept.
  if (m->mode == MM_ISOTROPIC) FitIsotropic(*m);
  return TRUE;
}

BOOL ScaleExtent(HDC hdc, ExtentMember member, int xn, int xd, int yn, int yd, LPSIZE previous) {
  const Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  // Guards the divisions below, and does so in the fixed modes too, before anything is reported.
  if (xd == 0 || yd == 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const SIZE old = m->*member;
  // The product of two 32-bit values fits 64 bits, and multiplying first keeps precision: 5 * 3 /
  // 2 gives 7. Division truncates, so 1 * 1 / 2 gives 0, which SetExtent refuses where extents are
  // free.
  return SetExtent(hdc, member, (long long)old.cx * xn / xd, (long long)old.cy * yn / yd, previous);
}

BOOL SetOrigin(HDC hdc, OriginMember member, long long x, long long y, LPPOINT previous) {
  Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  if (!Report(previous, m->*member)) return Fail(ERROR_NOACCESS, FALSE);
  // Unlike extents, origins may be zero and can be moved in every mapping mode.
  if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  m->*member = {LONG(x), LONG(y)};
  return TRUE;
}

BOOL OffsetOrigin(HDC hdc, OriginMember member, int dx, int dy, LPPOINT previous) {
  const Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  const POINT old = m->*member;
  // Added in 64 bits so that an offset past the 32-bit range reaches SetOrigin's check as it is
  // and fails, rather than wrapping to the far side.
  return SetOrigin(hdc, member, (long long)old.x + dx, (long long)old.y + dy, previous);
}

template <class T>
BOOL Get(HDC hdc, T Mapping::*member, T* out) {
  const Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  // The out pointer is required here, whereas Report alone would take null as success.
  if (!out) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  return Report(out, m->*member) ? TRUE : Fail(ERROR_NOACCESS, FALSE);
}

template <class Convert>
BOOL ConvertPoints(HDC hdc, LPPOINT points, int count, Convert convert) {
  const Mapping* m = MappingOf(hdc);
  if (!m) return FALSE;
  // A count of zero succeeds even with null points.
  if (count < 0 || (count > 0 && !points)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Converts in place; both coordinates are passed by value before the result overwrites the
  // point.
  for (int i = 0; i < count; ++i) points[i] = convert(*m, points[i].x, points[i].y);
  return TRUE;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

int WINAPI GetMapMode(HDC hdc) {
  const EntryCall entryCall("GetMapMode", hdc);
  const Mapping* m = MappingOf(hdc);
  // 0 is the failure value and lies below MM_MIN, so it cannot be mistaken for a mode.
  return m ? m->mode : 0;
}

int WINAPI SetMapMode(HDC hdc, int iMode) {
  const EntryCall entryCall("SetMapMode", hdc, iMode);
  Mapping* m = MappingOf(hdc);
  if (!m) return 0;
  if (iMode < MM_MIN || iMode > MM_MAX) return Fail(ERROR_INVALID_PARAMETER, 0);
  const int previous = m->mode;
  // One DPI serves both axes. At 96, MM_LOMETRIC gets a window of 254 by 254 and a viewport of 96
  // by -96, so logical (127, 127) lands at (48, -48) with both origins at zero. WithMode carries
  // the origins over unchanged.
  const int dpi = GetDisplay().Dpi();
  *m = WithMode(*m, iMode, dpi > 0 ? dpi : 96);  // a display that knows no DPI has Windows' own
  return previous;
}

BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz) {
  const EntryCall entryCall("SetWindowExtEx", hdc, x, y, lpsz);
  return SetExtent(hdc, &Mapping::windowExt, x, y, lpsz);
}
BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz) {
  const EntryCall entryCall("SetViewportExtEx", hdc, x, y, lpsz);
  return SetExtent(hdc, &Mapping::viewportExt, x, y, lpsz);
}
BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz) {
  const EntryCall entryCall("ScaleWindowExtEx", hdc, xn, xd, yn, yd, lpsz);
  return ScaleExtent(hdc, &Mapping::windowExt, xn, xd, yn, yd, lpsz);
}
BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz) {
  const EntryCall entryCall("ScaleViewportExtEx", hdc, xn, xd, yn, yd, lpsz);
  return ScaleExtent(hdc, &Mapping::viewportExt, xn, xd, yn, yd, lpsz);
}
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE lpsize) {
  const EntryCall entryCall("GetWindowExtEx", hdc, lpsize);
  return Get(hdc, &Mapping::windowExt, lpsize);
}
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE lpsize) {
  const EntryCall entryCall("GetViewportExtEx", hdc, lpsize);
  return Get(hdc, &Mapping::viewportExt, lpsize);
}

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const EntryCall entryCall("SetWindowOrgEx", hdc, x, y, lppt);
  return SetOrigin(hdc, &Mapping::windowOrg, x, y, lppt);
}
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const EntryCall entryCall("SetViewportOrgEx", hdc, x, y, lppt);
  return SetOrigin(hdc, &Mapping::viewportOrg, x, y, lppt);
}
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const EntryCall entryCall("OffsetWindowOrgEx", hdc, x, y, lppt);
  return OffsetOrigin(hdc, &Mapping::windowOrg, x, y, lppt);
}
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const EntryCall entryCall("OffsetViewportOrgEx", hdc, x, y, lppt);
  return OffsetOrigin(hdc, &Mapping::viewportOrg, x, y, lppt);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) {
  const EntryCall entryCall("GetWindowOrgEx", hdc, lppoint);
  return Get(hdc, &Mapping::windowOrg, lppoint);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
  const EntryCall entryCall("GetViewportOrgEx", hdc, lppoint);
  return Get(hdc, &Mapping::viewportOrg, lppoint);
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
  const EntryCall entryCall("LPtoDP", hdc, lppt, c);
  return ConvertPoints(hdc, lppt, c, LogicalToDevice);
}
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
  const EntryCall entryCall("DPtoLP", hdc, lppt, c);
  return ConvertPoints(hdc, lppt, c, DeviceToLogical);
}
}
