// The window-to-viewport transform of a DC: the mapping mode with the window and viewport
// origins and extents, and the arithmetic that takes logical units to device units and back.
#pragma once

#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// Device = (logical - window origin) * viewport extent / window extent + viewport origin, per
// axis. A new DC maps one logical unit to one pixel with both origins at (0, 0).
struct Mapping {
  int mode = MM_TEXT;
  POINT windowOrg{0, 0};
  SIZE windowExt{1, 1};
  POINT viewportOrg{0, 0};
  SIZE viewportExt{1, 1};

  // Whether units change size on the way, not only place.
  bool Scales() const { return windowExt.cx != viewportExt.cx || windowExt.cy != viewportExt.cy; }
  // Whether SetWindowExtEx and SetViewportExtEx may change the extents.
  bool ExtentsFree() const { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }
};

// nearest(v * num / den), halves away from zero; den is never 0.
long long ScaleRounded(long long v, long long num, long long den);

// A point or length of the DC's logical space in device units (the viewport origin included
// for points), and back.
POINT LogicalToDevice(const Mapping& m, long long x, long long y);
POINT DeviceToLogical(const Mapping& m, long long x, long long y);
// A logical length along x or y in device pixels, never negative.
long long DeviceLengthX(const Mapping& m, long long length);
long long DeviceLengthY(const Mapping& m, long long length);
long long LogicalLengthX(const Mapping& m, long long length);
long long LogicalLengthY(const Mapping& m, long long length);

// The extents `mode` gives, with `dpi` pixels to an inch; isotropic starts from the metric
// extents and anisotropic keeps those of `previous`.
Mapping WithMode(const Mapping& previous, int mode, int dpi);

// Shrinks the viewport extent along the axis whose units are larger, so that one logical unit
// is as long across as down: what MM_ISOTROPIC keeps after each extent change.
void FitIsotropic(Mapping& m);

}  // namespace quenkar::layer
