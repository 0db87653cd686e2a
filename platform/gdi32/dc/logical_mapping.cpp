#include "platform/gdi32/dc/logical_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quenkar::layer {

namespace {

// Results beyond what a surface can hold are clamped to GDI's 28-bit coordinate range.
constexpr long long kCoordinateLimit = 1ll << 27;

long long Clamp(long long v) {
  return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

// Logical units per inch of the metric modes; their y axis points up.
long long UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC:
    case MM_ISOTROPIC:
      return 254;
    case MM_HIMETRIC:
      return 2540;
    case MM_LOENGLISH:
      return 100;
    case MM_HIENGLISH:
      return 1000;
    case MM_TWIPS:
      return 1440;
    default:
      return 0;
  }
}

}  // namespace

long long ScaleRounded(long long v, long long num, long long den) {
  // Extents are 32-bit and coordinates kept to 28 bits, so the product fits a double exactly
  // only in the common range; far-away input lands clamped either way.
  const double q = double(v) * double(num) / double(den);
  return Clamp(static_cast<long long>(std::llround(std::clamp(q, -1e17, 1e17))));
}

POINT LogicalToDevice(const Mapping& m, long long x, long long y) {
  const long long dx = ScaleRounded(x - m.windowOrg.x, m.viewportExt.cx, m.windowExt.cx);
  const long long dy = ScaleRounded(y - m.windowOrg.y, m.viewportExt.cy, m.windowExt.cy);
  return {LONG(Clamp(dx + m.viewportOrg.x)), LONG(Clamp(dy + m.viewportOrg.y))};
}

POINT DeviceToLogical(const Mapping& m, long long x, long long y) {
  const long long lx = ScaleRounded(x - m.viewportOrg.x, m.windowExt.cx, m.viewportExt.cx);
  const long long ly = ScaleRounded(y - m.viewportOrg.y, m.windowExt.cy, m.viewportExt.cy);
  return {LONG(Clamp(lx + m.windowOrg.x)), LONG(Clamp(ly + m.windowOrg.y))};
}

long long DeviceLengthX(const Mapping& m, long long length) {
  return std::llabs(ScaleRounded(length, m.viewportExt.cx, m.windowExt.cx));
}
long long DeviceLengthY(const Mapping& m, long long length) {
  return std::llabs(ScaleRounded(length, m.viewportExt.cy, m.windowExt.cy));
}
long long LogicalLengthX(const Mapping& m, long long length) {
  return std::llabs(ScaleRounded(length, m.windowExt.cx, m.viewportExt.cx));
}
long long LogicalLengthY(const Mapping& m, long long length) {
  return std::llabs(ScaleRounded(length, m.windowExt.cy, m.viewportExt.cy));
}

Mapping WithMode(const Mapping& previous, int mode, int dpi) {
  Mapping m = previous;
  m.mode = mode;
  if (mode == MM_TEXT) {
    m.windowExt = m.viewportExt = {1, 1};
  } else if (const long long units = UnitsPerInch(mode)) {
    m.windowExt = {LONG(units), LONG(units)};
    m.viewportExt = {dpi, -dpi};
  }
  return m;
}

void FitIsotropic(Mapping& m) {
  // |vx / wx| against |vy / wy|, compared as cross products to stay exact.
  const long long across = std::llabs((long long)m.viewportExt.cx * m.windowExt.cy);
  const long long down = std::llabs((long long)m.viewportExt.cy * m.windowExt.cx);
  if (across == down) return;
  const auto keepSign = [](long long magnitude, LONG like) {
    return LONG(std::max<long long>(magnitude, 1) * (like < 0 ? -1 : 1));
  };
  if (across < down) {
    m.viewportExt.cy =
        keepSign(ScaleRounded(std::llabs(m.viewportExt.cx), std::llabs(m.windowExt.cy),
                              std::llabs(m.windowExt.cx)),
                 m.viewportExt.cy);
  } else {
    m.viewportExt.cx =
        keepSign(ScaleRounded(std::llabs(m.viewportExt.cy), std::llabs(m.windowExt.cx),
                              std::llabs(m.windowExt.cy)),
                 m.viewportExt.cx);
  }
}

}  // namespace quenkar::layer
