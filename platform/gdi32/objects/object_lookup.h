// From handles to GDI objects, and the selection counts that keep selected objects alive.
#pragma once

#include <memory>

#include "platform/core/process.h"
#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// The object named by `h` if it has type T and DeleteObject has not been called on it.
template <class T>
T* FindLiveObject(HGDIOBJ h) {
  T* object = GetProcess().handles.Get<T>(HandleValue(h));
  return object && !object->deletePending ? object : nullptr;
}

// The object named by a handle some DC holds: a pending deletion still draws.
template <class T>
T* SelectedObject(HGDIOBJ h) {
  return GetProcess().handles.Get<T>(HandleValue(h));
}

// Any live pen, brush, font, bitmap or palette, with its kind; null for anything else.
GdiObject* FindLiveGdiObject(HGDIOBJ h, HandleKind* kind);

// Puts a new object in the handle table; null when the table is full.
template <class T>
HGDIOBJ AddGdiObject(std::unique_ptr<T> object) {
  return MakeHandle<HGDIOBJ>(GetProcess().handles.Add(std::move(object)));
}

// A DC state took or dropped `h`. Dropping the last selection completes a pending deletion.
void RetainSelection(HGDIOBJ h);
void ReleaseSelection(HGDIOBJ h);

}  // namespace quenkar::layer
