/*
 * Converts between decoded images and GDI bitmaps. DibSectionFromImage describes an image in a
 * bitmap header, has CreateDIBSection provide the memory, writes the rows in the section's format
 * and then decodes the section. ImageOfBitmap goes the other way, gathering pixels, depth, palette
 * and masks from a bitmap. ScaledImage and MonochromeImage change an image between those two
 * steps, taking it by value and returning the result.
 */
#include "platform/user32/images/image_dib_section.h"

#include <algorithm>
#include <cstring>

#include "platform/core/process.h"
#include "platform/formats/image_scaling.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/dib_section.h"

namespace quenkar::layer {
namespace {

// A BITMAPINFO with room for the largest colour table, or the three masks in its place.
struct SectionInfo {
  // The colour table must directly follow the header, because the struct is passed to
  // CreateDIBSection as a BITMAPINFO.
  BITMAPINFOHEADER header{};
  RGBQUAD colors[256]{};
};

// Empty masks stand for the default BI_RGB layout, so masks that do not suit the image's depth are
// dropped in favour of it.
ChannelMasks MasksOf(const DecodedImage& image) {
  const ChannelMasks masks{image.masks[0], image.masks[1], image.masks[2]};
  if (masks.None() || !UsableMasks(masks, image.bitsPerPixel)) return {};
  return masks;
}

SectionInfo InfoFor(const DecodedImage& image, const ChannelMasks& masks) {
  SectionInfo info;
  BITMAPINFOHEADER& header = info.header;
  header.biSize = sizeof header;
  header.biWidth = image.width;
  header.biHeight = image.height;  // bottom-up, as a file has it
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(image.bitsPerPixel);
  header.biCompression = masks.None() ? BI_RGB : BI_BITFIELDS;
  if (!masks.None()) {
    const DWORD fields[3] = {masks.red, masks.green, masks.blue};
    std::memcpy(info.colors, fields, sizeof fields);
  }
  if (image.bitsPerPixel <= 8) {
    // A palette longer than the depth can address is cut: 4 bits keep at most 16 entries.
    const std::size_t count = std::min(image.palette.size(), std::size_t{1} << image.bitsPerPixel);
    header.biClrUsed = static_cast<DWORD>(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t c = image.palette[i];
      // RGBQUAD stores blue first and the palette has blue in its low byte, so 0x00FF8000 becomes
      // {0x00, 0x80, 0xFF, 0}.
      info.colors[i] = RGBQUAD{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
    }
  }
  return info;
}

// The leftmost pixel goes into the highest bits: at 4 bits, indices 3 and 10 shift by 4 and 0 and
// give 0x3A. Values are ORed in, so the row must start out zeroed, and `bits` must divide 8.
void PackIndices(const std::uint8_t* indices, int width, int bits, BYTE* row) {
  const int perByte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  for (int x = 0; x < width; ++x)
    row[x / perByte] |= static_cast<BYTE>((indices[x] & mask) << (8 - bits * (x % perByte + 1)));
}

// Rows bottom-up. 32-bit BI_RGB rows are the pixels themselves, the fourth byte kept.
void FillRows(const DecodedImage& image, const DibSection& dib) {
  const std::size_t width = std::size_t(image.width);
  for (int line = 0; line < image.height; ++line) {
    const std::size_t top = std::size_t(image.height - 1 - line) * width;
    BYTE* row = dib.bits + dib.stride * line;
    // Indices are written as they are when the image has them, which keeps each pixel's palette
    // entry even if two entries share a colour. Images without indices are encoded from their
    // colours.
    if (!image.indices.empty())
      PackIndices(&image.indices[top], image.width, image.bitsPerPixel, row);
    else if (dib.format.bitsPixel == 32 && dib.format.masks.None())
      std::memcpy(row, &image.pixels[top], width * 4);
    else
      EncodeRow(&image.pixels[top], image.width, dib.format, row);
  }
}

}  // namespace

HBITMAP DibSectionFromImage(const DecodedImage& image) {
  const SectionInfo info = InfoFor(image, MasksOf(image));
  void* bits = nullptr;
  HBITMAP handle = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info),
                                    DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!handle) return nullptr;
  BitmapObject& bitmap = *GetProcess().handles.Get<BitmapObject>(HandleValue(handle));
  FillRows(image, *bitmap.dib);
  // Has to follow FillRows, which writes the section's raw rows and not the bitmap's own pixels.
  DecodeDibSection(bitmap);
  return handle;
}

DecodedImage ScaledImage(DecodedImage image, int width, int height) {
  if (width == image.width && height == image.height) return image;
  return *ScaleImage(image, width, height);  // the callers checked the size
}

DecodedImage MonochromeImage(DecodedImage image) {
  // Gives indices to images that had none, so that FillRows packs them directly. Index 1 is white,
  // matching the order of the palette set below.
  image.indices.resize(image.pixels.size());
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = MonochromePixel(PixelToRgb(image.pixels[i] & 0x00FFFFFF));
    image.indices[i] = image.pixels[i] != 0;
  }
  image.palette = {0, kWhitePixel};
  image.bitsPerPixel = 1;
  // Channel masks describe the old depth and mean nothing for a 1-bit image.
  image.masks = {};
  return image;
}

// Leaves `indices` empty even for palette bitmaps, since a bitmap's surface holds colours; a
// section made from the result is encoded from those colours.
DecodedImage ImageOfBitmap(const BitmapObject& bitmap) {
  DecodedImage image;
  const Surface& surface = bitmap.pixels;
  image.width = surface.width;
  image.height = surface.height;
  image.pixels.reserve(std::size_t(surface.width) * std::size_t(surface.height));
  for (int y = 0; y < surface.height; ++y)
    image.pixels.insert(image.pixels.end(), surface.Row(y), surface.Row(y) + surface.width);
  if (const DibSection* dib = bitmap.dib.get()) {
    image.bitsPerPixel = dib->header.biBitCount;
    image.palette = dib->colors;
    if (dib->header.biCompression == BI_BITFIELDS)
      image.masks = {dib->bitfields.red, dib->bitfields.green, dib->bitfields.blue};
  } else {
    image.bitsPerPixel = bitmap.bitsPixel;
    // Monochrome is tested first because its depth would also pass the test for 8 bits or fewer. A
    // bitmap without a DIB section has no colour table of its own, so the device's colours serve
    // as its palette.
    if (bitmap.Monochrome()) {
      image.palette = {0, kWhitePixel};
    } else if (bitmap.bitsPixel <= 8) {
      const auto device = DeviceColors(bitmap.bitsPixel);
      image.palette.assign(device.begin(), device.end());
    }
  }
  return image;
}

}  // namespace quenkar::layer
