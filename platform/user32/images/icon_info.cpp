// CreateIconIndirect, GetIconInfo and CopyIcon: icons to and from pairs of bitmaps.
#include <memory>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/images/image_bitmaps.h"

namespace quenkar::layer {
namespace {

// A bitmap's pixel as a mask bit: monochrome bitmaps hold 0 or white, colour ones go to the
// nearer of black and white.
bool MaskBit(const BitmapObject& bitmap, int x, int y) {
  // The top byte is dropped first, so a 32-bit bitmap's alpha has no say in the mask.
  const std::uint32_t pixel = bitmap.pixels.Row(y)[x] & 0x00FFFFFF;
  return MonochromePixel(PixelToRgb(pixel)) != 0;
}

// Returns null for a handle that names no bitmap and for an empty size, which CreateIconIndirect
// reports as one invalid parameter. The colour bitmap is optional, but a handle given for it must
// be valid.
std::unique_ptr<IconObject> IconFromBitmaps(const ICONINFO& info) {
  const BitmapObject* mask = FindBitmap(info.hbmMask);
  if (!mask) return nullptr;
  const BitmapObject* color = nullptr;
  if (info.hbmColor) {
    color = FindBitmap(info.hbmColor);
    if (!color) return nullptr;
  }
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = info.fIcon != FALSE;
  if (color) {
    icon->width = color->pixels.width;
    icon->height = color->pixels.height;
  } else {
    icon->width = mask->pixels.width;
    // Without a colour bitmap the mask holds the AND rows above the XOR rows, so a 32 x 64 mask
    // makes a 32 x 32 icon. A mask one row high gives height 0 and is refused below.
    icon->height = mask->pixels.height / 2;
  }
  if (icon->width <= 0 || icon->height <= 0) return nullptr;

  const int maskRows = color ? icon->height : 2 * icon->height;
  icon->mask = Surface(icon->width, maskRows);
  // The mask need not match the colour bitmap's size: a larger one is cropped, and a smaller one
  // is read only as far as it goes.
  for (int y = 0; y < maskRows && y < mask->pixels.height; ++y)
    for (int x = 0; x < icon->width && x < mask->pixels.width; ++x)
      icon->mask.Row(y)[x] = MaskBit(*mask, x, y) ? kWhitePixel : 0;
  if (color) {
    icon->color = color->pixels;
    // A single non-zero top byte makes the whole icon blend. If they are all 0, the bitmap carries
    // no alpha and the mask decides what is transparent.
    for (std::uint32_t pixel : icon->color.pixels) icon->alpha = icon->alpha || pixel >> 24 != 0;
  }
  // An icon ignores the given hot spot and uses its centre, (16, 16) for 32 x 32; a cursor takes
  // the caller's.
  icon->hotSpot = icon->isIcon
                      ? POINT{icon->width / 2, icon->height / 2}
                      : POINT{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  return icon;
}

}  // namespace
}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HICON WINAPI CreateIconIndirect(PICONINFO piconinfo) try {
  const quenkar::layer::EntryCall entryCall("CreateIconIndirect", piconinfo);
  using namespace quenkar::layer;
  if (!piconinfo) return Fail(ERROR_INVALID_PARAMETER, HICON{});
  auto icon = IconFromBitmaps(*piconinfo);
  if (!icon) return Fail(ERROR_INVALID_PARAMETER, HICON{});
  // The icon holds copies of the pixels, so the caller still owns both bitmaps and may delete them
  // at once.
  return AddIcon(std::move(icon));
} catch (...) {
  return FailForLackOfMemory(HICON{});
}

BOOL WINAPI GetIconInfo(HICON hIcon, PICONINFO piconinfo) try {
  const quenkar::layer::EntryCall entryCall("GetIconInfo", hIcon, piconinfo);
  using namespace quenkar::layer;
  const IconObject* icon = FindIcon(hIcon);
  if (!icon) return Fail(ERROR_INVALID_CURSOR_HANDLE, FALSE);
  if (!piconinfo) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Passing the planes by value copies them, so the caller gets bitmaps of its own to delete and
  // the icon is unaffected. For a monochrome icon hbmColor is null and hbmMask has double height.
  HBITMAP mask = BitmapFromSurface(icon->mask, 1);
  HBITMAP color = icon->Monochrome() ? nullptr : BitmapFromSurface(icon->color, 32);
  // Fails as a whole: whichever bitmap was made is released, and `piconinfo` is not written.
  if (!mask || (!icon->Monochrome() && !color)) {
    if (mask) DeleteObject(mask);
    if (color) DeleteObject(color);
    return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  }
  piconinfo->fIcon = icon->isIcon ? TRUE : FALSE;
  piconinfo->xHotspot = static_cast<DWORD>(icon->hotSpot.x);
  piconinfo->yHotspot = static_cast<DWORD>(icon->hotSpot.y);
  piconinfo->hbmMask = mask;
  piconinfo->hbmColor = color;
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

HICON WINAPI CopyIcon(HICON hIcon) try {
  const quenkar::layer::EntryCall entryCall("CopyIcon", hIcon);
  using namespace quenkar::layer;
  const IconObject* icon = FindIcon(hIcon);
  if (!icon) return Fail(ERROR_INVALID_CURSOR_HANDLE, HICON{});
  // At an unchanged size ScaledIconCopy only duplicates the planes and clears `shared`, so
  // DestroyIcon really frees a copy even when its source is a system icon.
  return AddIcon(ScaledIconCopy(*icon, icon->width, icon->height));
} catch (...) {
  return FailForLackOfMemory(HICON{});
}
}
