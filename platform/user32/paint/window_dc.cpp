// Window and screen DCs: OpenWindowDC for USER32's paint calls, GetDC, GetDCEx, ReleaseDC and
// WindowFromDC; the spare DCs, and the own and class DCs that windows keep.
#include "platform/user32/paint/window_dc.h"
#include "platform/core/call_trace.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/user32/paint/screen.h"
#include "platform/user32/paint/window_canvas.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

namespace {

void LetGo(DeviceContext& dc);

}  // namespace

bool WindowDCTarget::Resolve(DeviceContext& dc, Canvas& canvas) {
  if (dc.type == DCType::Window) return ResolveWindowCanvas(*this, dc, canvas);
  Surface& screen = ScreenSurface();
  ClipToSurface(canvas, dc.clip, screen);
  if (callerClip) {
    Region visible(RECT{0, 0, screen.width, screen.height});
    ApplyCallerClip(visible, {0, 0});
    const Region::Rectangles pieces = visible.Rects();
    dc.clip.assign(pieces.begin(), pieces.end());
    canvas.clipBounds = visible.Bounds();
  }
  return true;
}

void WindowDCTarget::ApplyCallerClip(Region& visible, POINT surfaceOnScreen) const {
  if (!callerClip) return;
  Region clip = *callerClip;
  clip.Offset(-surfaceOnScreen.x, -surfaceOnScreen.y);
  if (excludeCallerClip) {
    visible.Subtract(clip);
  } else {
    visible.Intersect(clip);
  }
}

void WindowDCTarget::Delete(DeviceContext& dc) {
  if (!kept) LetGo(dc);
}

WindowDCTarget* TargetOf(DeviceContext& dc) {
  return static_cast<WindowDCTarget*>(dc.target.get());
}

namespace {

// A spare DC object or a new one, with its target made fresh.
std::unique_ptr<DeviceContext> SpareOrNewDC() {
  SpareDCs& spares = User32().spareDCs;
  std::unique_ptr<DeviceContext> dc;
  if (spares.count > 0) {
    dc = std::move(spares.objects[--spares.count]);
  } else {
    dc = std::make_unique<DeviceContext>();
    dc->target = std::make_unique<WindowDCTarget>();
  }
  WindowDCTarget& target = *TargetOf(*dc);
  target.hwnd = nullptr;
  target.area = WindowDCArea::Client;
  target.fromGetDC = target.kept = false;
  target.clipChildren = target.clipSiblings = false;
  target.paintClip.reset();
  target.callerClip.reset();
  return dc;
}

// A new window DC noted with `window`, which frees it when it goes; or a new screen DC.
DeviceContext* NewDisplayDC(DCType type, Window* window) {
  return FailWhenMemoryRunsOut(static_cast<DeviceContext*>(nullptr), [&] {
    if (window) window->openDCs.reserve(window->openDCs.size() + 1);
    DeviceContext* dc = CreateDC(type, SpareOrNewDC());
    if (dc && window) window->openDCs.push_back(dc->handle);
    return dc;
  });
}

// Frees a common DC, keeping its object for the next.
void LetGo(DeviceContext& dc) {
  if (Window* window = FindWindowObject(TargetOf(dc)->hwnd)) std::erase(window->openDCs, dc.handle);
  std::unique_ptr<DeviceContext> object = RemoveDC(dc);
  SpareDCs& spares = User32().spareDCs;
  if (spares.count < SpareDCs::kMax) spares.objects[spares.count++] = std::move(object);
}

// Where a CS_OWNDC window or CS_CLASSDC class keeps its DC; null for the others, which take
// common DCs (CS_PARENTDC windows too).
HDC* KeptDCSlot(Window& window) {
  WindowClass* windowClass = window.windowClass;
  const UINT style = windowClass ? windowClass->style : 0;
  if (style & CS_OWNDC) return &window.ownDC;
  if (style & CS_CLASSDC) return &windowClass->classDC;
  return nullptr;
}

// The window's own or class DC, made on first use; null for a window that has none.
DeviceContext* KeptDC(Window& window) {
  HDC* slot = KeptDCSlot(window);
  if (!slot) return nullptr;
  if (DeviceContext* dc = FindDC(*slot)) return dc;
  DeviceContext* dc = NewDisplayDC(DCType::Window, nullptr);
  if (!dc) return nullptr;
  TargetOf(*dc)->kept = true;
  *slot = dc->handle;
  return dc;
}

// What GetDCEx set on an own or class DC lasts until it is released.
void LiftCallerSettings(WindowDCTarget& target) {
  target.clipChildren = target.clipSiblings = false;
  target.callerClip.reset();
}

HDC OpenDC(HWND hwnd, WindowDCArea area, bool common) {
  HDC hdc = nullptr;
  if (!hwnd) {
    DeviceContext* dc = NewDisplayDC(DCType::Screen, nullptr);
    hdc = dc ? dc->handle : nullptr;
  } else {
    hdc = OpenWindowDC(hwnd, area, nullptr, common);
  }
  if (DeviceContext* dc = FindDC(hdc)) TargetOf(*dc)->fromGetDC = true;
  return hdc;
}

}  // namespace

HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip, bool common) {
  Window* window = ValidWindow(hwnd);
  if (!window) return nullptr;
  DeviceContext* dc = common ? nullptr : KeptDC(*window);
  if (!dc) dc = NewDisplayDC(DCType::Window, window);
  if (!dc) return nullptr;
  WindowDCTarget& target = *TargetOf(*dc);
  target.hwnd = hwnd;
  target.area = area;
  LiftCallerSettings(target);
  target.paintClip.reset();
  if (paintClip && !FailWhenMemoryRunsOut(false, [&] {
        target.paintClip = *paintClip;
        return true;
      })) {
    if (!target.kept) LetGo(*dc);
    return nullptr;
  }
  return dc->handle;
}

BOOL CloseWindowDC(HWND hwnd, HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || dc->type != DCType::Window || TargetOf(*dc)->hwnd != hwnd) return FALSE;
  WindowDCTarget& target = *TargetOf(*dc);
  if (target.kept) {
    target.paintClip.reset();
  } else {
    LetGo(*dc);
  }
  return TRUE;
}

void FreeWindowDCs(Window& window) {
  const std::vector<HDC> open = std::move(window.openDCs);
  window.openDCs.clear();
  for (HDC hdc : open) {
    if (DeviceContext* dc = FindDC(hdc)) LetGo(*dc);
  }
  if (DeviceContext* own = FindDC(window.ownDC)) DestroyDC(*own);
  window.ownDC = nullptr;
  DeviceContext* shared = window.windowClass ? FindDC(window.windowClass->classDC) : nullptr;
  if (shared && TargetOf(*shared)->hwnd == window.handle) TargetOf(*shared)->hwnd = nullptr;
}

void FreeClassDC(WindowClass& windowClass) {
  if (DeviceContext* dc = FindDC(windowClass.classDC)) DestroyDC(*dc);
  windowClass.classDC = nullptr;
}

namespace {

// GetDCEx's region: NULL names no pixels and 1 (WM_NCPAINT's "the whole window") all of them.
// Sets the clip that the flags make of it; false for a handle that names no region.
bool SetCallerClip(WindowDCTarget& target, HRGN hrgn, DWORD flags) {
  const bool intersect = (flags & DCX_INTERSECTRGN) != 0;
  if (!intersect && !(flags & DCX_EXCLUDERGN)) return true;
  const bool all = hrgn == reinterpret_cast<HRGN>(std::uintptr_t{1});
  if (all) {
    if (!intersect) target.callerClip.emplace();  // nothing left visible
    return true;
  }
  const RegionObject* region = hrgn ? FindRegion(hrgn) : nullptr;
  if (hrgn && !region) return Fail(ERROR_INVALID_HANDLE, false);
  if (!region && !intersect) return true;  // excluding nothing
  target.callerClip = region ? region->region : Region();
  target.excludeCallerClip = !intersect;
  return true;
}

HDC OpenDCEx(HWND hwnd, HRGN hrgn, DWORD flags) {
  const WindowDCArea area = (flags & DCX_WINDOW) ? WindowDCArea::Window : WindowDCArea::Client;
  const HDC hdc = OpenDC(hwnd, area, (flags & DCX_CACHE) != 0);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  WindowDCTarget& target = *TargetOf(*dc);
  target.clipChildren = (flags & DCX_CLIPCHILDREN) != 0;
  target.clipSiblings = (flags & DCX_CLIPSIBLINGS) != 0;
  const bool set = FailWhenMemoryRunsOut(false, [&] { return SetCallerClip(target, hrgn, flags); });
  if (!set) {
    if (!target.kept) LetGo(*dc);
    return nullptr;
  }
  // The region is the system's from here: it goes now that the DC holds a copy.
  if (hrgn && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) && FindRegion(hrgn)) DeleteObject(hrgn);
  return hdc;
}

}  // namespace

}  // namespace quenkar::layer

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
  const quenkar::layer::EntryCall entryCall("GetDC", hWnd);
  return quenkar::layer::OpenDC(hWnd, quenkar::layer::WindowDCArea::Client, false);
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  const quenkar::layer::EntryCall entryCall("GetWindowDC", hWnd);
  return quenkar::layer::OpenDC(hWnd, quenkar::layer::WindowDCArea::Window, false);
}

HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags) {
  const quenkar::layer::EntryCall entryCall("GetDCEx", hWnd, hrgnClip, flags);
  return quenkar::layer::OpenDCEx(hWnd, hrgnClip, flags);
}

// A common DC goes back whichever window is named, as Windows' cache DCs do; own and class DCs
// stay; a paint DC is EndPaint's to let go.
int WINAPI ReleaseDC(HWND, HDC hDC) {
  const quenkar::layer::EntryCall entryCall("ReleaseDC", hDC);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  WindowDCTarget* target = dc ? TargetOf(*dc) : nullptr;
  if (!target) return 0;
  if (target->kept) {
    LiftCallerSettings(*target);
    return 1;
  }
  if (!target->fromGetDC) return 0;
  LetGo(*dc);
  return 1;
}

HWND WINAPI WindowFromDC(HDC hDC) {
  const quenkar::layer::EntryCall entryCall("WindowFromDC", hDC);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  return dc && dc->type == DCType::Window ? TargetOf(*dc)->hwnd : nullptr;
}
}
