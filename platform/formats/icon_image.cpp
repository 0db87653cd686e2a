/*
 * Decodes one icon or cursor image into colour pixels and an AND mask, choosing the PNG or the DIB
 * path by signature. Both paths end with one mask byte per pixel and a centred hot spot, so
 * callers need not know which was taken. In a DIB the colour rows and then the mask rows directly
 * follow the colour table, and their offsets are derived from the parsed header.
 */
#include "platform/formats/icon_image.h"

#include "platform/formats/dib_header.h"
#include "platform/formats/dib_pixels.h"
#include "platform/formats/format_limits.h"
#include "platform/formats/png_image.h"
#include "platform/formats/refusal.h"

namespace quenkar::layer {
namespace {

void CentreHotSpot(DecodedIcon& icon) {
  icon.hotSpotX = icon.image.width / 2;
  icon.hotSpotY = icon.image.height / 2;
}

std::optional<DecodedIcon> DecodePngIcon(ByteSpan image) {
  auto png = DecodePng(image, kMaxPngSide);
  if (!png) return std::nullopt;  // DecodePng gave the reason
  DecodedIcon icon;
  icon.mask.resize(png->pixels.size());
  // A PNG brings no AND mask, so fully transparent pixels get 1. This has to happen before the
  // pixels are moved away below.
  for (std::size_t i = 0; i < png->pixels.size(); ++i) icon.mask[i] = png->pixels[i] >> 24 == 0;
  icon.image = std::move(*png);
  CentreHotSpot(icon);
  return icon;
}

// Mask rows are padded to 4 bytes: 48 pixels need 6 bytes but take up 8. `data` must hold all rows
// at that stride.
std::vector<std::uint8_t> ReadAndMask(ByteSpan data, std::uint32_t width, std::uint32_t rows) {
  const auto stride = static_cast<std::size_t>(DibHeader::RowStride(width, 1));
  std::vector<std::uint8_t> mask(std::size_t{width} * rows);
  for (std::uint32_t fileRow = 0; fileRow < rows; ++fileRow) {
    const ByteSpan row = data.subspan(fileRow * stride, stride);
    const std::size_t y = rows - 1 - fileRow;  // icon bitmaps are bottom-up
    for (std::uint32_t x = 0; x < width; ++x) mask[y * width + x] = MonochromeBit(row, x);
  }
  return mask;
}

// A 32 x 32 image at 4 bpp with a 40-byte header and a full table has tableEnd 40 + 64 = 104, then
// 16 * 32 = 512 colour bytes, then 4 * 32 = 128 mask bytes from offset 616.
std::optional<DecodedIcon> DecodeDibIcon(ByteSpan bytes) {
  const ByteReader in(bytes);
  auto header = ParseDibHeader(in, DibUse::IconImage);
  if (!header) return std::nullopt;
  const std::uint32_t rows = header->height / 2;
  const std::uint64_t xorSize = header->Stride() * rows;
  const std::uint64_t andSize = DibHeader::RowStride(header->width, 1) * rows;
  auto xorData = in.Bytes(header->tableEnd, xorSize);
  if (!xorData) return Refuse("an icon image's colour bitmap is truncated");

  DecodedIcon icon;
  std::vector<std::uint32_t> palette = ReadPalette(in, *header);
  DecodeRows(*xorData, *header, rows, palette, icon.image);
  icon.image.palette = std::move(palette);
  icon.monochrome = header->bitCount == 1;
  // Must follow DecodeRows, which sets hasAlpha. A 32-bit image whose fourth bytes are all 0
  // counts as having no alpha and therefore needs a stored mask.
  const bool alpha = header->bitCount == 32 && icon.image.hasAlpha;
  if (auto andData = in.Bytes(header->tableEnd + xorSize, andSize)) {
    icon.mask = ReadAndMask(*andData, header->width, rows);
  } else if (alpha) {
    // Some 32-bpp images leave the mask out and rely on their alpha alone.
    icon.mask.resize(icon.image.pixels.size());
    for (std::size_t i = 0; i < icon.mask.size(); ++i)
      icon.mask[i] = icon.image.pixels[i] >> 24 == 0;
  } else {
    return Refuse("an icon image's mask is truncated (only a 32-bit image with alpha may omit it)");
  }
  // A 16-bit image with an alpha mask can arrive here with alpha bytes set; they are cleared so
  // that the pixels agree with hasAlpha.
  if (!alpha) {
    for (std::uint32_t& pixel : icon.image.pixels) pixel &= 0x00FFFFFF;
    icon.image.hasAlpha = false;
  }
  CentreHotSpot(icon);
  return icon;
}

}  // namespace

std::optional<DecodedIcon> DecodeIconImage(ByteSpan image) {
  if (HasPngSignature(image)) return DecodePngIcon(image);
  return DecodeDibIcon(image);
}

// Reads the depth field without validating the header, so the value serves for ranking and does
// not show that the image will decode.
int IconImageDepth(ByteSpan image) {
  if (HasPngSignature(image)) return 32;
  const ByteReader in(image);
  auto size = in.U32(0);
  if (!size) return 0;
  auto bits = *size == 12 ? in.U16(10) : in.U16(14);
  return bits ? *bits : 0;
}

}  // namespace quenkar::layer
