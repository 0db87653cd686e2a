// The DC's colours, modes, positions and saved states.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

namespace {

// Gives null when the handle names no live DC; the accessors below turn that into their own
// failure value.
DCAttributes* StateOf(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? &dc->state : nullptr;
}

// The old value has to be copied out before the store, because `slot` is a reference to the field
// itself.
template <class T>
T Exchange(T& slot, T value) {
  const T previous = slot;
  slot = value;
  return previous;
}

// Sets an integer mode when it lies in [low, high]; returns the previous one, 0 on failure.
int SetMode(HDC hdc, int DCAttributes::*member, int mode, int low, int high) {
  // `member` selects the field, so one body serves all the integer modes that are set through it.
  DCAttributes* state = StateOf(hdc);
  // A refused mode leaves the state as it was. The ranges passed in below all start at 1, so a
  // returned 0 cannot be mistaken for a previous mode.
  if (!state || mode < low || mode > high) return 0;
  return Exchange(state->*member, mode);
}

// Returns 0 for a bad handle, which is outside the range SetMode accepts for these fields.
int GetMode(HDC hdc, int DCAttributes::*member) {
  const DCAttributes* state = StateOf(hdc);
  return state ? state->*member : 0;
}

// The colour is stored as given, without a range check; only a bad handle yields CLR_INVALID.
COLORREF SetColor(HDC hdc, COLORREF DCAttributes::*member, COLORREF color) {
  DCAttributes* state = StateOf(hdc);
  return state ? Exchange(state->*member, color) : CLR_INVALID;
}

COLORREF GetColor(HDC hdc, COLORREF DCAttributes::*member) {
  const DCAttributes* state = StateOf(hdc);
  return state ? state->*member : CLR_INVALID;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::DCAttributes;

using quenkar::layer::FailForLackOfMemory;

extern "C" {

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  const quenkar::layer::EntryCall entryCall("SetTextColor", hdc, color);
  return quenkar::layer::SetColor(hdc, &DCAttributes::textColor, color);
}
COLORREF WINAPI GetTextColor(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetTextColor", hdc);
  return quenkar::layer::GetColor(hdc, &DCAttributes::textColor);
}
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  const quenkar::layer::EntryCall entryCall("SetBkColor", hdc, color);
  return quenkar::layer::SetColor(hdc, &DCAttributes::bkColor, color);
}
COLORREF WINAPI GetBkColor(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetBkColor", hdc);
  return quenkar::layer::GetColor(hdc, &DCAttributes::bkColor);
}
// Changes only the stored attribute; the brush selected in the DC stays the same. SetDCPenColor
// does likewise for the pen.
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  const quenkar::layer::EntryCall entryCall("SetDCBrushColor", hdc, color);
  return quenkar::layer::SetColor(hdc, &DCAttributes::dcBrushColor, color);
}
COLORREF WINAPI GetDCBrushColor(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetDCBrushColor", hdc);
  return quenkar::layer::GetColor(hdc, &DCAttributes::dcBrushColor);
}
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  const quenkar::layer::EntryCall entryCall("SetDCPenColor", hdc, color);
  return quenkar::layer::SetColor(hdc, &DCAttributes::dcPenColor, color);
}
COLORREF WINAPI GetDCPenColor(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetDCPenColor", hdc);
  return quenkar::layer::GetColor(hdc, &DCAttributes::dcPenColor);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  const quenkar::layer::EntryCall entryCall("SetBkMode", hdc, mode);
  // TRANSPARENT is 1 and OPAQUE is 2, so the range admits just these two.
  return quenkar::layer::SetMode(hdc, &DCAttributes::bkMode, mode, TRANSPARENT, OPAQUE);
}
int WINAPI GetBkMode(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetBkMode", hdc);
  return quenkar::layer::GetMode(hdc, &DCAttributes::bkMode);
}
int WINAPI SetROP2(HDC hdc, int rop2) {
  const quenkar::layer::EntryCall entryCall("SetROP2", hdc, rop2);
  // The sixteen raster operations run without gaps from R2_BLACK (1) to R2_WHITE (16).
  return quenkar::layer::SetMode(hdc, &DCAttributes::rop2, rop2, R2_BLACK, R2_WHITE);
}
int WINAPI GetROP2(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetROP2", hdc);
  return quenkar::layer::GetMode(hdc, &DCAttributes::rop2);
}
int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  const quenkar::layer::EntryCall entryCall("SetStretchBltMode", hdc, mode);
  // The four stretch modes are consecutive, from BLACKONWHITE (1) to HALFTONE (4).
  return quenkar::layer::SetMode(hdc, &DCAttributes::stretchMode, mode, BLACKONWHITE, HALFTONE);
}
int WINAPI GetStretchBltMode(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetStretchBltMode", hdc);
  return quenkar::layer::GetMode(hdc, &DCAttributes::stretchMode);
}
int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  const quenkar::layer::EntryCall entryCall("SetPolyFillMode", hdc, mode);
  return quenkar::layer::SetMode(hdc, &DCAttributes::polyFillMode, mode, ALTERNATE, WINDING);
}
int WINAPI GetPolyFillMode(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetPolyFillMode", hdc);
  return quenkar::layer::GetMode(hdc, &DCAttributes::polyFillMode);
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const quenkar::layer::EntryCall entryCall("SetBrushOrgEx", hdc, x, y, lppt);
  DCAttributes* state = quenkar::layer::StateOf(hdc);
  if (!state) return FALSE;
  // The old origin must be handed out before the next line replaces it. A null `lppt` just means
  // the caller does not want it.
  if (lppt) *lppt = state->brushOrigin;
  state->brushOrigin = {x, y};
  return TRUE;
}
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
  const quenkar::layer::EntryCall entryCall("GetBrushOrgEx", hdc, lppt);
  const DCAttributes* state = quenkar::layer::StateOf(hdc);
  // Unlike in SetBrushOrgEx, a null `lppt` is a failure here, since the point is the only result.
  if (!state || !lppt) return FALSE;
  *lppt = state->brushOrigin;
  return TRUE;
}

// Moves the current position without drawing. The point is stored as passed, with no mapping
// applied, so a later change of mapping does not alter the stored numbers.
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  const quenkar::layer::EntryCall entryCall("MoveToEx", hdc, x, y, lppt);
  DCAttributes* state = quenkar::layer::StateOf(hdc);
  if (!state) return FALSE;
  if (lppt) *lppt = state->position;
  state->position = {x, y};
  return TRUE;
}
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  const quenkar::layer::EntryCall entryCall("GetCurrentPositionEx", hdc, lppt);
  const DCAttributes* state = quenkar::layer::StateOf(hdc);
  if (!state || !lppt) return FALSE;
  *lppt = state->position;
  return TRUE;
}

// Pushes a copy of the state and returns the new depth as its level: the first save gives 1, the
// second 2, and 0 means failure.
int WINAPI SaveDC(HDC hdc) try {
  const quenkar::layer::EntryCall entryCall("SaveDC", hdc);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return 0;
  // The saved copy names the same objects as the live state, so they are counted once more on its
  // behalf. RestoreDC or RemoveDC later takes that count back.
  RetainSelections(dc->state);
  dc->saved.push_back(dc->state);
  return int(dc->saved.size());
} catch (...) {
  return FailForLackOfMemory(0);
}

// Goes back to a saved level and discards it together with the levels above it. A positive number
// is a level as SaveDC returned it, a negative one counts back from the latest.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  const quenkar::layer::EntryCall entryCall("RestoreDC", hdc, nSavedDC);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc || nSavedDC == 0) return FALSE;
  const int count = int(dc->saved.size());
  // With three saved states, -1 gives level 3 and -3 gives level 1, while -4 gives 0 and is
  // refused below.
  const int level = nSavedDC > 0 ? nSavedDC : count + 1 + nSavedDC;  // -1 is the latest
  if (level < 1 || level > count) return FALSE;
  // The state being replaced is kept aside so that its objects can be released once the DC no
  // longer names them.
  const DCAttributes previous = dc->state;
  // The count held by the saved entry passes to the live state, so this entry is neither retained
  // again nor released.
  dc->state = dc->saved[std::size_t(level - 1)];  // keeps the selections it holds
  // Levels are 1-based and indexes 0-based, so starting at `level` begins just above the restored
  // entry. Restoring level 2 of 4 takes index 1, releases indexes 2 and 3, and leaves one entry
  // after the resize.
  for (std::size_t i = std::size_t(level); i < dc->saved.size(); ++i)
    ReleaseSelections(dc->saved[i]);
  dc->saved.resize(std::size_t(level - 1));
  ReleaseSelections(previous);
  return TRUE;
}
}
