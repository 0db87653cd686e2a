// CreateFontIndirectA and CreateFontA: the logical font object. Realising it is the text engine's
// work.
#include <cstring>
#include <memory>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/object_lookup.h"

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) try {
  const quenkar::layer::EntryCall entryCall("CreateFontIndirectA", lplf);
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

// The fourteen arguments are LOGFONTA's members; a face name longer than 31 bytes is cut there.
HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                         DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  const quenkar::layer::EntryCall entryCall(
      "CreateFontA", cHeight, cWidth, cEscapement, cOrientation, cWeight, bItalic, bUnderline,
      bStrikeOut, iCharSet, iOutPrecision, iClipPrecision, iQuality, iPitchAndFamily, pszFaceName);
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  lf.lfItalic = BYTE(bItalic);
  lf.lfUnderline = BYTE(bUnderline);
  lf.lfStrikeOut = BYTE(bStrikeOut);
  lf.lfCharSet = BYTE(iCharSet);
  lf.lfOutPrecision = BYTE(iOutPrecision);
  lf.lfClipPrecision = BYTE(iClipPrecision);
  lf.lfQuality = BYTE(iQuality);
  lf.lfPitchAndFamily = BYTE(iPitchAndFamily);
  if (pszFaceName) std::memcpy(lf.lfFaceName, pszFaceName, strnlen(pszFaceName, LF_FACESIZE - 1));
  return CreateFontIndirectA(&lf);
}
}
