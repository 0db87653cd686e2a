/*
 * Ties icon handles to their objects and builds or converts the pixel planes those objects draw
 * from. A decoded image passes through IconFromDecoded, and AddIcon then gives the object to the
 * process's handle table, where FindIcon looks it up. The conversions keep one rule: an empty
 * colour plane means a monochrome icon, whose mask is twice the icon's height. ScaledIconCopy
 * leaves its source alone, while MakeMonochrome changes the object in place.
 */
#include "platform/user32/images/icon_object.h"

#include <cstdint>

#include "platform/core/process.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/user32/images/image_bitmaps.h"

namespace quenkar::layer {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

}  // namespace

IconObject* FindIcon(HICON h) {
  return GetProcess().handles.Get<IconObject>(HandleValue(h));
}

HICON AddIcon(std::unique_ptr<IconObject> icon) {
  return MakeHandle<HICON>(GetProcess().handles.Add(std::move(icon)));
}

std::unique_ptr<IconObject> IconFromDecoded(const DecodedIcon& decoded, bool isIcon) {
  const DecodedImage& image = decoded.image;
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = isIcon;
  icon->width = image.width;
  icon->height = image.height;
  icon->hotSpot =
      isIcon ? POINT{image.width / 2, image.height / 2} : POINT{decoded.hotSpotX, decoded.hotSpotY};
  const std::size_t count = image.pixels.size();
  if (decoded.monochrome) {
    icon->mask = Surface(image.width, 2 * image.height);
    for (std::size_t i = 0; i < count; ++i) {
      icon->mask.pixels[i] = decoded.mask[i] ? kWhite : 0;
      // The XOR half begins `count` pixels in: for 32 x 32, pixel 5 has its AND value at 5 and its
      // XOR value at 1029.
      icon->mask.pixels[count + i] = image.indices[i] ? kWhite : 0;
    }
    return icon;
  }
  icon->color = Surface(image.width, image.height);
  icon->color.pixels = image.pixels;
  icon->alpha = image.hasAlpha;
  icon->mask = Surface(image.width, image.height);
  for (std::size_t i = 0; i < count; ++i) icon->mask.pixels[i] = decoded.mask[i] ? kWhite : 0;
  return icon;
}

std::unique_ptr<IconObject> ScaledIconCopy(const IconObject& icon, int width, int height) {
  auto copy = std::make_unique<IconObject>(icon);
  copy->shared = false;
  if (width == icon.width && height == icon.height) return copy;
  copy->width = width;
  copy->height = height;
  // A cursor's hot spot moves with the picture: x = 8 in a 32-wide cursor becomes 8 * 48 / 32 = 12
  // at width 48. The 64-bit product cannot overflow before the division.
  copy->hotSpot =
      icon.isIcon ? POINT{width / 2, height / 2}
                  : POINT{static_cast<LONG>(std::int64_t{icon.hotSpot.x} * width / icon.width),
                          static_cast<LONG>(std::int64_t{icon.hotSpot.y} * height / icon.height)};
  const int maskRows = icon.Monochrome() ? 2 * height : height;
  // Both halves of a monochrome mask scale in one call without mixing, since result row `height`
  // maps exactly to source row icon.height, the first XOR row.
  copy->mask = ScaledSurface(icon.mask, width, maskRows);
  if (!icon.Monochrome()) copy->color = ScaledSurface(icon.color, width, height);
  return copy;
}

}  // namespace quenkar::layer

namespace quenkar::layer {

void MakeMonochrome(IconObject& icon) {
  if (icon.Monochrome()) return;
  Surface mask(icon.width, 2 * icon.height);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::uint32_t pixel = icon.color.Row(y)[x];
      // With alpha only a value of 0 counts as transparent; a faint pixel such as 0x01 becomes
      // fully opaque.
      const bool transparent = icon.alpha ? pixel >> 24 == 0 : icon.AndBit(x, y);
      mask.Row(y)[x] = transparent ? kWhite : 0;
      // AND white with XOR 0 leaves the screen as it is, so a transparent alpha pixel's colour is
      // dropped. Without alpha the colour is kept, because white under a white mask inverts the
      // screen.
      mask.Row(y + icon.height)[x] =
          transparent && icon.alpha ? 0 : MonochromePixel(PixelToRgb(pixel & 0x00FFFFFF));
    }
  }
  // AndBit reads the old mask throughout the loop, so the new plane can replace it only now.
  // Emptying the colour plane is what makes Monochrome() true.
  icon.mask = std::move(mask);
  icon.color = Surface();
  icon.alpha = false;
}

}  // namespace quenkar::layer
