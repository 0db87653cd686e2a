// From handles to GDI objects, and the selection counts that keep selected objects alive.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/process.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/gdi_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// Every bitmap GDI looks up may be read or drawn on: a DIB section syncs its bits here.
template <class T>
T* NoteUse(T* object) {
  if constexpr (std::is_same_v<T, BitmapObject>)
    if (object && object->dib) NoteBitmapUse(*object);
  return object;
}

// The object named by `h` if it has type T and DeleteObject has not been called on it.
template <class T>
T* FindLiveObject(HGDIOBJ h) {
  T* object = GetProcess().handles.Get<T>(HandleValue(h));
  return object && !object->deletePending ? NoteUse(object) : nullptr;
}

// The object named by a handle some DC holds: a pending deletion still draws.
template <class T>
T* SelectedObject(HGDIOBJ h) {
  return NoteUse(GetProcess().handles.Get<T>(HandleValue(h)));
}

// The bitmap a memory DC holds, for drawing on through a canvas: the rows the drawing reports
// are all a DIB section's return looks at, unless some other use of it is still running.
inline BitmapObject* SelectedBitmapToDraw(HGDIOBJ h) {
  BitmapObject* bitmap = GetProcess().handles.Get<BitmapObject>(HandleValue(h));
  if (bitmap && bitmap->dib) NoteBitmapUse(*bitmap, BitmapUse::ReportedDrawing);
  return bitmap;
}

// Any live pen, brush, font, bitmap or palette, with its kind; null for anything else.
GdiObject* FindLiveGdiObject(HGDIOBJ h, HandleKind* kind);

// Windows' default quota of GDI handles (objects and DCs) a process may hold at once.
inline constexpr std::size_t kGdiHandleQuota = 10000;

// Whether one more GDI handle fits the quota; sets ERROR_NO_SYSTEM_RESOURCES when it does not.
bool GdiHandleAvailable();

// Puts a new object in the handle table; null with ERROR_NO_SYSTEM_RESOURCES when the quota is
// used up. Stock objects, made once for the process, are never refused and never counted.
template <class T>
HGDIOBJ AddGdiObject(std::unique_ptr<T> object) {
  const bool stock = object->stock;
  if (!stock && !GdiHandleAvailable()) return nullptr;
  const std::uint32_t value = GetProcess().handles.Add(std::move(object));
  if (!value) return Fail(ERROR_NO_SYSTEM_RESOURCES, HGDIOBJ{});
  if (stock) ++Gdi().stockHandles;
  return MakeHandle<HGDIOBJ>(value);
}

// A DC state took or dropped `h`. Dropping the last selection completes a pending deletion.
void RetainSelection(HGDIOBJ h);
void ReleaseSelection(HGDIOBJ h);

}  // namespace quenkar::layer
