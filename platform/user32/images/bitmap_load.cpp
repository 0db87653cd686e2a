// LoadImageA for IMAGE_BITMAP: colour-table changes of LR_LOADMAP3DCOLORS and
// LR_LOADTRANSPARENT, the size, and the depth of the result.
#include "platform/formats/bmp_reader.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/user32/images/image_bitmaps.h"
#include "platform/user32/images/image_dib_section.h"
#include "platform/user32/images/image_load.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {
namespace {

constexpr std::uint32_t kBlackPixel = 0x000000;

std::uint32_t SystemPixel(int index) {
  return RgbToPixel(GetSysColor(index));
}

void Map3DColors(std::vector<std::uint32_t>& palette) {
  for (std::uint32_t& entry : palette) {
    if (entry == 0x808080)
      entry = SystemPixel(COLOR_3DSHADOW);
    else if (entry == 0xC0C0C0)
      entry = SystemPixel(COLOR_3DFACE);
    else if (entry == 0xDFDFDF)
      entry = SystemPixel(COLOR_3DLIGHT);
  }
}

bool BlackAndWhite(const DecodedImage& image) {
  if (image.bitsPerPixel != 1 || image.palette.size() != 2) return false;
  const std::uint32_t a = image.palette[0], b = image.palette[1];
  return (a == kBlackPixel && b == kWhitePixel) || (a == kWhitePixel && b == kBlackPixel);
}

}  // namespace

PaletteEditor LoadPaletteEditor(UINT flags) {
  return [flags](std::vector<std::uint32_t>& palette, std::optional<std::uint8_t> first) {
    if (flags & LR_LOADMAP3DCOLORS) Map3DColors(palette);
    if ((flags & LR_LOADTRANSPARENT) && first && *first < palette.size())
      palette[*first] = SystemPixel(flags & LR_LOADMAP3DCOLORS ? COLOR_3DFACE : COLOR_WINDOW);
  };
}

HBITMAP LoadBitmapImage(ByteSpan bytes, bool packed, int cx, int cy, UINT flags) {
  const PaletteEditor editor = LoadPaletteEditor(flags);
  auto image = packed ? ReadPackedDib(bytes, editor) : ReadBmpFile(bytes, editor);
  if (!image) return nullptr;
  const int width = cx != 0 ? cx : image->width;
  const int height = cy != 0 ? cy : image->height;
  if (!ValidImageSize(width, height)) return nullptr;
  // A section keeps the file's depth and colour table: a 1-bit one stays in its own colours
  // unless LR_MONOCHROME asks for black and white.
  if (flags & LR_CREATEDIBSECTION) {
    DecodedImage sized = ScaledImage(std::move(*image), width, height);
    if (flags & LR_MONOCHROME) sized = MonochromeImage(std::move(sized));
    return DibSectionFromImage(sized);
  }
  // The decoded pixels become the bitmap's: one image-sized buffer from file to handle.
  Surface pixels;
  pixels.width = image->width;
  pixels.height = image->height;
  pixels.pixels = std::move(image->pixels);
  for (std::uint32_t& pixel : pixels.pixels) pixel &= 0x00FFFFFF;  // bitmaps carry no alpha
  if (width != pixels.width || height != pixels.height)
    pixels = ScaledSurface(pixels, width, height);
  const bool monochrome = (flags & LR_MONOCHROME) || BlackAndWhite(*image);
  if (monochrome) return BitmapFromSurface(MonochromeSurface(std::move(pixels)), 1);
  return BitmapFromSurface(std::move(pixels), kScreenBitsPixel);
}

}  // namespace quenkar::layer
