/*
 * Links windows to their records through a pointer kept in the window's extra bytes. Form windows
 * are recognised by class name before that pointer is read or written; controls are checked
 * against the live records instead. A window property, separate from the link, marks records that
 * are released with their window.
 */
#include "window/window_record.h"

#include "window/class_names.h"
#include "window/live_records.h"
#include "window/window.h"

namespace quenkar {
namespace {

constexpr LONG kRecordSize = static_cast<LONG>(sizeof(LONG_PTR));

// The index of the last pointer-sized word, or -1 when the window is not one of ours.
int RecordIndex(HWND window) {
  if (!window) return -1;
  const LONG extra = static_cast<LONG>(::GetClassLongA(window, GCL_CBWNDEXTRA));
  // With 8-byte pointers, a class with 16 extra bytes gives index 8; one with fewer than 8 has no
  // room for a record.
  if (extra < kRecordSize) return -1;
  char name[256] = {};
  if (!::GetClassNameA(window, name, sizeof(name)) || !IsFormClassName(name)) return -1;
  return extra - kRecordSize;
}

}  // namespace

BOOL IsFormClassName(const char* name) {
  return SameClassName(name, kFormClassName) ? TRUE : FALSE;
}

TWindow* RecordOfWindow(HWND window) {
  const int index = RecordIndex(window);
  if (index < 0) return nullptr;
  return reinterpret_cast<TWindow*>(::GetWindowLongPtrA(window, index));
}

TForm* FormOfWindow(HWND window) {
  return static_cast<TForm*>(RecordOfWindow(window));
}

TWindow* RecordOfControl(HWND window) {
  if (!window) return nullptr;
  const LONG extra = static_cast<LONG>(::GetClassLongA(window, GCL_CBWNDEXTRA));
  if (extra >= kRecordSize) {
    const LONG_PTR word = ::GetWindowLongPtrA(window, extra - kRecordSize);
    // The word may be any number, so it is dereferenced only after it is known to be a live
    // record's address.
    if (IsLiveRecord(reinterpret_cast<const void*>(word))) {
      auto* record = reinterpret_cast<TWindow*>(word);
      if (record->Handle == window) return record;
    }
  }
  return LiveRecordOfWindow(window);
}

void LinkRecord(HWND window, TWindow* record) {
  const int index = RecordIndex(window);
  if (index < 0) return;
  ::SetWindowLongPtrA(window, index, reinterpret_cast<LONG_PTR>(record));
}

BOOL IsReleasedWithWindow(HWND window, const TWindow& record) {
  return RecordOfWindow(window) == &record && ::GetPropA(window, kHeapFormProperty) == &record;
}

void KeepPastWindow(HWND window, const TWindow& record) {
  // Only the property goes; the window stays linked to its record.
  if (IsReleasedWithWindow(window, record)) ::RemovePropA(window, kHeapFormProperty);
}

}  // namespace quenkar
