// A logical font: the LOGFONTA it was created from. The text engine attaches what it realises
// from it here.
#pragma once

#include "platform/gdi32/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct FontObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Font;
  LOGFONTA logFont{};
};

}  // namespace quenkar::layer
