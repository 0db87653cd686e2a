// The device context object: attributes, selected objects, saved states, and where it draws.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/core/process.h"
#include "platform/core/region.h"
#include "platform/core/surface.h"
#include "platform/gdi32/dc/logical_mapping.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

enum class DCType { Memory, Window, Screen };

struct Canvas;
struct DeviceContext;
struct DibSection;

// Where a window or screen DC finds its pixels. USER32 opens those DCs (GetDC, BeginPaint) and
// says, each time one draws, which surface, origin and clip it has: GDI knows no windows.
struct DisplayTarget {
  virtual ~DisplayTarget() = default;
  // Fills `canvas` (surface, origin, clip kept in `dc.clip`, damage); false when it has gone.
  virtual bool Resolve(DeviceContext& dc, Canvas& canvas) = 0;
  // DeleteDC on the DC: its opener lets it go as ReleaseDC would, or keeps it.
  virtual void Delete(DeviceContext& dc) = 0;
};

// Everything SaveDC keeps but the clip region: plain values. The defaults are those of a new DC.
struct DCSettings {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory DCs only
  HPALETTE palette = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
  int arcDirection = AD_COUNTERCLOCKWISE;
  POINT position{0, 0};
  POINT brushOrigin{0, 0};
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
  UINT textAlign = 0;
  int charExtra = 0;
  Mapping mapping;
};

// Everything SaveDC keeps. A new setting goes in DCSettings, which a reused DC takes afresh by
// assignment; only what holds memory of its own stays here.
struct DCAttributes : DCSettings {
  bool hasClipRegion = false;
  Region clipRegion;  // device units; SelectClipRgn and its kin
};

// Counts the objects `attributes` selects as selected once more, or once less (completing a
// pending deletion at the last).
void RetainSelections(const DCAttributes& attributes);
void ReleaseSelections(const DCAttributes& attributes);

struct DeviceContext : HandleObject {
  static constexpr HandleKind kKind = HandleKind::DeviceContext;

  HDC handle = nullptr;
  DCType type = DCType::Memory;
  std::unique_ptr<DisplayTarget> target;  // window and screen DCs

  DCAttributes state;
  std::vector<DCAttributes> saved;

  std::vector<RECT> clip;  // surface coordinates, disjoint; rebuilt by ResolveCanvas
};

// Where a DC draws at this moment: a surface, where logical units land on it, the clip in
// surface coordinates and, for window DCs, the damage of the top-level window.
struct Canvas {
  Surface* surface = nullptr;
  bool monochrome = false;
  // Unscaled, a logical point lands at itself plus `origin`. Scaled, `mapping` takes it to
  // device units without the viewport origin, and `origin` adds that and the device origin.
  POINT origin{0, 0};
  const Mapping* mapping = nullptr;  // only while units change size
  POINT deviceOrigin{0, 0};          // the surface position of device (0, 0)
  const std::vector<RECT>* clip = nullptr;
  RECT clipBounds{0, 0, 0, 0};
  Region* damage = nullptr;
  DibSection* section = nullptr;  // a DIB section drawn on: told the rows damage covers
  DeviceContext* dc = nullptr;

  bool Empty() const { return !surface || clip->empty(); }
};

// The live DC named by `hdc`, or null. Inline: every drawing call starts here.
inline DeviceContext* FindDC(HDC hdc) {
  return GetProcess().handles.Get<DeviceContext>(HandleValue(hdc));
}

// A new DC of `type` in the handle table, with default attributes and stock objects selected.
// `reuse`, an object RemoveDC handed back, is made fresh (keeping its target) instead of a new
// one being made.
DeviceContext* CreateDC(DCType type, std::unique_ptr<DeviceContext> reuse = nullptr);
// Deselects everything (completing pending deletions) and takes the DC out of the handle table:
// its handle is invalid from here. The object is handed back for reuse.
std::unique_ptr<DeviceContext> RemoveDC(DeviceContext& dc);
// RemoveDC, and the object freed.
void DestroyDC(DeviceContext& dc);

// Points `canvas` at all of `surface`, keeping the clip in `clip`.
void ClipToSurface(Canvas& canvas, std::vector<RECT>& clip, Surface& surface);

// Fills `canvas` for drawing through `dc`; false for a DC that draws nowhere right now.
bool ResolveCanvas(DeviceContext& dc, Canvas& canvas);

// Notes that `bounds` (surface coordinates, already clipped) changed.
void AddDamage(const Canvas& canvas, const RECT& bounds);

}  // namespace quenkar::layer
