// What a display shows of an icon: for the pointer (SetCursor) and the window manager's icon.
#include "platform/user32/images/icon_object.h"

namespace quenkar::layer {

void IconDisplayImage(const IconObject& icon, Surface& image, std::vector<bool>& opaque) {
  image = Surface(icon.width, icon.height);
  opaque.assign(image.pixels.size(), false);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(icon.width) + std::size_t(x);
      if (icon.Monochrome()) {
        image.pixels[i] = icon.XorBit(x, y) ? 0x00FFFFFF : 0;
        opaque[i] = !icon.AndBit(x, y) || icon.XorBit(x, y);
      } else {
        const std::uint32_t pixel = icon.color.Row(y)[x];
        image.pixels[i] = pixel & 0x00FFFFFF;
        opaque[i] = icon.alpha ? pixel >> 24 >= 0x80 : !icon.AndBit(x, y) || image.pixels[i];
      }
    }
  }
}

}  // namespace quenkar::layer
