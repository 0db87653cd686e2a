// CopyImage: a new bitmap, icon or cursor, optionally resized or made monochrome.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/images/image_bitmaps.h"
#include "platform/user32/images/image_dib_section.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {
namespace {

// The copy keeps the source's depth, colour table and bit fields; an indexed pixel takes the
// nearest entry of the table.
HANDLE CopyAsDibSection(HBITMAP h, const BitmapObject& bitmap, int width, int height, UINT flags) {
  // Scaling comes before the monochrome step, so that step sees the final pixels.
  DecodedImage image = ScaledImage(ImageOfBitmap(bitmap), width, height);
  if (flags & LR_MONOCHROME) image = MonochromeImage(std::move(image));
  HBITMAP copy = DibSectionFromImage(image);
  if (!copy) return nullptr;
  // The source goes only once the copy exists, so a failed copy leaves the caller's handle usable.
  if (flags & LR_COPYDELETEORG) DeleteObject(h);
  return copy;
}

// Settles the size and colour of the result first, then takes one of three ways out: the original
// handle, a DIB section, or a bitmap of the source's depth. A cx or cy of 0 keeps that dimension
// of the source.
HANDLE CopyBitmap(HBITMAP h, int cx, int cy, UINT flags) {
  const BitmapObject* bitmap = FindBitmap(h);
  if (!bitmap) return Fail(ERROR_INVALID_HANDLE, HANDLE{});
  const int width = cx != 0 ? cx : bitmap->pixels.width;
  const int height = cy != 0 ? cy : bitmap->pixels.height;
  if (!ValidImageSize(width, height)) return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
  // A monochrome source stays monochrome with or without LR_MONOCHROME.
  const bool monochrome = bitmap->Monochrome() || (flags & LR_MONOCHROME) != 0;
  const bool unchanged = width == bitmap->pixels.width && height == bitmap->pixels.height &&
                         monochrome == bitmap->Monochrome();
  // Tested before LR_CREATEDIBSECTION and LR_COPYDELETEORG, so an unchanged bitmap comes back as
  // it is, neither converted nor deleted.
  if (unchanged && (flags & LR_COPYRETURNORG)) return h;
  if (flags & LR_CREATEDIBSECTION) return CopyAsDibSection(h, *bitmap, width, height, flags);
  Surface pixels = ScaledSurface(bitmap->pixels, width, height);
  if (monochrome) pixels = MonochromeSurface(std::move(pixels));
  HBITMAP copy =
      BitmapFromSurface(std::move(pixels), monochrome ? 1 : bitmap->bitsPixel, bitmap->dibSection);
  if (!copy) return Fail(ERROR_NOT_ENOUGH_MEMORY, HANDLE{});
  // `bitmap` belongs to h, so it must not be read after this.
  if (flags & LR_COPYDELETEORG) DeleteObject(h);
  return copy;
}

HANDLE CopyIconImage(HICON h, int cx, int cy, UINT flags) {
  const IconObject* icon = FindIcon(h);
  if (!icon) return Fail(ERROR_INVALID_CURSOR_HANDLE, HANDLE{});
  const bool defaultSize = (flags & LR_DEFAULTSIZE) != 0;
  // An explicit size wins over LR_DEFAULTSIZE: cx = 0 gives SM_CXICON with the flag and the icon's
  // own width without it.
  const int width = cx != 0 ? cx : defaultSize ? GetSystemMetrics(SM_CXICON) : icon->width;
  const int height = cy != 0 ? cy : defaultSize ? GetSystemMetrics(SM_CYICON) : icon->height;
  if (!ValidImageSize(width, height)) return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
  // True when a conversion is due, not when the result is monochrome as in CopyBitmap; an icon
  // that is already monochrome can thus still count as unchanged below.
  const bool monochrome = (flags & LR_MONOCHROME) != 0 && !icon->Monochrome();
  if (width == icon->width && height == icon->height && !monochrome && (flags & LR_COPYRETURNORG))
    return h;
  auto copy = ScaledIconCopy(*icon, width, height);
  // Works on the copy, so the source icon keeps its colours.
  if (monochrome) MakeMonochrome(*copy);
  HICON result = AddIcon(std::move(copy));
  if (result && (flags & LR_COPYDELETEORG)) DestroyIcon(h);
  return result;
}

}  // namespace
}  // namespace quenkar::layer

extern "C" {

HANDLE WINAPI CopyImage(HANDLE h, UINT type, int cx, int cy, UINT flags) {
  const quenkar::layer::EntryCall entryCall("CopyImage", h, type, cx, cy, flags);
  using namespace quenkar::layer;
  // Each return in the lambda yields a HANDLE, which lets its return type be deduced.
  return FailWhenMemoryRunsOut(HANDLE{}, [&] {
    switch (type) {
      case IMAGE_BITMAP:
        return CopyBitmap(static_cast<HBITMAP>(h), cx, cy, flags);
      case IMAGE_ICON:
      case IMAGE_CURSOR:
        return CopyIconImage(static_cast<HICON>(h), cx, cy, flags);
      default:
        return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
    }
  });
}
}
