// The default palette: the 20 static colours, the only palette the layer has.
#pragma once

#include <array>

#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// GetObjectA reports this array's size, 20, as a palette's entry count, so adding or removing a
// colour changes what programs read back.
inline constexpr std::array<COLORREF, 20> kDefaultPaletteColors = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// Carries no colours of its own: GetObjectA answers for a palette handle from
// kDefaultPaletteColors, without reading the object.
struct PaletteObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Palette;
};

}  // namespace quenkar::layer
