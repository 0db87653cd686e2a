// Device contexts of windows, opened for USER32's GetDC, GetWindowDC, GetDCEx and BeginPaint.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/core/region.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

struct Window;
struct WindowClass;

enum class WindowDCArea { Client, Window };

// What USER32 keeps of a DC it opened on a window, or on the screen (a Screen DC). A window DC
// whose window has gone draws nowhere.
struct WindowDCTarget final : DisplayTarget {
  HWND hwnd = nullptr;
  WindowDCArea area = WindowDCArea::Client;
  bool fromGetDC = false;  // only these may be released by ReleaseDC
  // The DC of a CS_OWNDC window or a CS_CLASSDC class: it lives with its window or class, and
  // ReleaseDC, EndPaint and DeleteDC leave it (and its attributes) as it is.
  bool kept = false;
  bool clipChildren = false;        // GetDCEx's DCX_CLIPCHILDREN and DCX_CLIPSIBLINGS, beside the
  bool clipSiblings = false;        // window's styles
  std::optional<Region> paintClip;  // client coordinates: BeginPaint's update region
  // GetDCEx's DCX_INTERSECTRGN or DCX_EXCLUDERGN region, in screen coordinates.
  std::optional<Region> callerClip;
  bool excludeCallerClip = false;

  bool Resolve(DeviceContext& dc, Canvas& canvas) override;
  // Restricts `visible`, in the coordinates of a surface whose corner lies at `surfaceOnScreen`,
  // to what GetDCEx's region leaves.
  void ApplyCallerClip(Region& visible, POINT surfaceOnScreen) const;
  void Delete(DeviceContext& dc) override;
};

// Window and screen DCs let go, kept for the next: a canvas opens and releases one around
// every drawing call, and making one from nothing costs more than most drawing does.
struct SpareDCs {
  static constexpr std::size_t kMax = 8;
  std::array<std::unique_ptr<DeviceContext>, kMax> objects;  // no allocation to keep one
  std::size_t count = 0;
};

// The target of a window or screen DC, or null for a memory DC. USER32 opens every DC that
// draws on the display, so every target is one of these.
WindowDCTarget* TargetOf(DeviceContext& dc);

// A DC drawing into the top-level surface of `hwnd` with its origin at the client area (or the
// window's corner) and clipped to it. `paintClip`, in client coordinates, further restricts
// drawing (BeginPaint passes the update region). A window of a CS_OWNDC or CS_CLASSDC class
// gets its own or its class's DC, with the attributes it was left with, unless `common`; every
// other gets a common DC with the defaults of a new DC. Null for an invalid window.
HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip, bool common = false);

// Lets go of a DC from OpenWindowDC: a common DC is freed, an own or class DC loses its paint
// clip. FALSE when `hdc` is not a DC of `hwnd`.
BOOL CloseWindowDC(HWND hwnd, HDC hdc);

// The window is going: its common DCs and its own DC are freed; the class DC drawing for it
// draws nowhere until a window of the class next takes it.
void FreeWindowDCs(Window& window);
// The class is going, and its DC with it.
void FreeClassDC(WindowClass& windowClass);

}  // namespace quenkar::layer
