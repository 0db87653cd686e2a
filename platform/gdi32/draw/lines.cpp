// LineTo and Polyline with the selected pen.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/draw/pen_paint.h"
#include "platform/gdi32/draw/raster.h"

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// The current position serves as the start of the line and then becomes its end, so successive
// calls chain. A one-pixel pen leaves out the end point, which the next call plots as its first,
// so a mix that reads the destination does not touch the joint twice.
BOOL WINAPI LineTo(HDC hdc, int x, int y) try {
  const quenkar::layer::EntryCall entryCall("LineTo", hdc, x, y);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  const POINT from = dc->state.position;
  dc->state.position = {x, y};  // moves even when nothing is drawn
  Canvas canvas;
  if (!ResolveCanvas(*dc, canvas)) return FALSE;
  const PenPaint pen = PenPaint::For(canvas, dc->state.pen);
  RECT damage{0, 0, 0, 0};
  DrawSegment(canvas, pen, ToSurface(canvas, from.x, from.y), ToSurface(canvas, x, y), damage);
  AddDamage(canvas, damage);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) try {
  const quenkar::layer::EntryCall entryCall("Polyline", hdc, apt, cpt);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !apt || cpt < 2) return FALSE;
  Canvas canvas;
  if (!ResolveCanvas(*dc, canvas)) return FALSE;
  const PenPaint pen = PenPaint::For(canvas, dc->state.pen);
  RECT damage{0, 0, 0, 0};
  // One-pixel segments each stop short of their end, so a shared vertex is plotted by the segment
  // that starts there and the last point stays unlit. Dashes start afresh at every vertex.
  for (int i = 1; i < cpt; ++i)
    DrawSegment(canvas, pen, ToSurface(canvas, apt[i - 1].x, apt[i - 1].y),
                ToSurface(canvas, apt[i].x, apt[i].y), damage);
  // The box has grown over all segments, so the damage is reported once.
  AddDamage(canvas, damage);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
