// CreateFontIndirectA: the logical font object. Realising it is the text engine's work.
#include <cstring>
#include <memory>

#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/object_lookup.h"

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) try {
  using namespace quenkar::layer;
  // Huge negative heights are fonts still: the text engine realises them at one pixel an em.
  if (!lplf || lplf->lfHeight > kMaxFontHeight) return nullptr;
  auto font = std::make_unique<FontObject>();
  font->logFont = *lplf;
  // A face name fills at most 31 bytes: an unterminated one ends at the last byte.
  if (!std::memchr(font->logFont.lfFaceName, 0, LF_FACESIZE))
    font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(AddGdiObject(std::move(font)));
} catch (...) {
  return FailForLackOfMemory(HFONT{});
}
}
