// Device contexts of windows, opened for USER32's GetDC, GetWindowDC and BeginPaint.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/core/region.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

enum class WindowDCArea { Client, Window };

// What USER32 keeps of a DC it opened on a window, or on the screen (null `hwnd`).
struct WindowDCTarget final : DisplayTarget {
  HWND hwnd = nullptr;
  WindowDCArea area = WindowDCArea::Client;
  bool fromGetDC = false;           // only these may be released by ReleaseDC
  std::optional<Region> paintClip;  // client coordinates: BeginPaint's update region

  bool Resolve(DeviceContext& dc, Canvas& canvas) override;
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

// A common DC with the defaults of a new DC, drawing into the top-level surface of `hwnd` with
// its origin at the client area (or the window's corner) and clipped to it. `paintClip`, in
// client coordinates, further restricts drawing (BeginPaint passes the update region).
// Returns null for an invalid window.
HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip);

// Releases a DC from OpenWindowDC; FALSE when `hdc` is not a DC of `hwnd`.
BOOL CloseWindowDC(HWND hwnd, HDC hdc);

}  // namespace quenkar::layer
