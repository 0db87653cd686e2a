// A logical font: the LOGFONTA it was created from. The text engine attaches what it realises
// from it here.
#pragma once

#include <memory>

#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

class RealizedFont;

// The largest cell or em height, in pixels, a font is realised at.
inline constexpr LONG kMaxFontHeight = 16384;

struct FontObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Font;
  LOGFONTA logFont{};
  std::shared_ptr<RealizedFont> realized;  // shared with the font engine's cache
  int realizedDpi = 0;
};

}  // namespace quenkar::layer
