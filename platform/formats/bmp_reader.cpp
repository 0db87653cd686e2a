/*
 * Decodes bitmap files and packed DIBs, and converts the first into the second. Both readers meet
 * in DecodeDib, which parses the header, loads the palette and then takes either the run-length or
 * the plain row path. The optional palette editor runs before the pixels are decoded, so its
 * changes reach the decoded colours. Input that cannot be used comes back as an empty optional.
 */
#include "platform/formats/bmp_reader.h"

#include <algorithm>

#include "platform/formats/dib_header.h"
#include "platform/formats/dib_pixels.h"
#include "platform/formats/refusal.h"
#include "platform/formats/rle_decoder.h"

namespace quenkar::layer {
namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

// `pixelOffset` counts from the start of the DIB, not of the file; 0 means that the pixels follow
// the colour table.
std::optional<DecodedImage> DecodeDib(const ByteReader& dib, std::uint64_t pixelOffset,
                                      const PaletteEditor& editPalette) {
  auto header = ParseDibHeader(dib, DibUse::Bitmap);
  if (!header) return std::nullopt;
  if (pixelOffset < header->tableEnd) pixelOffset = header->tableEnd;
  std::vector<std::uint32_t> palette = ReadPalette(dib, *header);

  if (header->Rle()) {
    // Run-length data has no size that follows from the dimensions, so everything up to the end is
    // taken, shortened to sizeImage when that is given and smaller.
    ByteSpan data = dib.From(pixelOffset);
    if (header->sizeImage != 0 && header->sizeImage < data.size())
      data = data.first(header->sizeImage);
    const RleKind kind =
        header->compression == DibCompression::Rle8 ? RleKind::Rle8 : RleKind::Rle4;
    if (editPalette) editPalette(palette, FirstRleIndex(data, kind));
    DecodedImage image;
    image.width = static_cast<int>(header->width);
    image.height = static_cast<int>(header->height);
    image.bitsPerPixel = header->bitCount;
    image.pixels.assign(std::size_t{header->width} * header->height, 0);
    image.indices.assign(image.pixels.size(), 0);
    DecodeRle(data, kind, palette, image);
    image.palette = std::move(palette);
    return image;
  }

  // Plain rows have a known size, stride times height, and must all be present.
  auto data = dib.Bytes(pixelOffset, header->Stride() * header->height);
  if (!data) return Refuse("the pixel data is truncated");  // refused, not padded
  if (editPalette && header->Indexed())
    editPalette(palette, FirstRowIndex(*data, header->bitCount));
  DecodedImage image;
  DecodeRows(*data, *header, header->height, palette, image);
  image.palette = std::move(palette);
  if (header->compression == DibCompression::Bitfields ||
      header->compression == DibCompression::AlphaBitfields)
    std::copy_n(header->masks.begin(), image.masks.size(), image.masks.begin());
  return image;
}

}  // namespace

std::optional<DecodedImage> ReadBmpFile(ByteSpan file, const PaletteEditor& editPalette) {
  const ByteReader in(file);
  // At least 14 + 12 = 26 bytes, which also guarantees that the fixed-offset reads below find
  // their fields and can be dereferenced.
  if (in.size() < kFileHeaderSize + 12) return Refuse("the bitmap file is truncated");
  if (in.U16(0) != kBitmapSignature) return Refuse("not a bitmap file (no BM signature)");
  const std::uint64_t offBits = *in.U32(10);
  if (offBits >= in.size()) return Refuse("the pixel offset lies beyond the end of the file");
  const ByteReader dib(in.From(kFileHeaderSize));
  // An offset inside the headers or the colour table is replaced by the end of the table.
  const std::uint64_t pixelOffset = offBits >= kFileHeaderSize ? offBits - kFileHeaderSize : 0;
  // Offset 54 in the file becomes 40 in the DIB. An offset of 10 becomes 0, which DecodeDib raises
  // to the end of the table.
  return DecodeDib(dib, pixelOffset, editPalette);
}

std::optional<DecodedImage> ReadPackedDib(ByteSpan dib, const PaletteEditor& editPalette) {
  return DecodeDib(ByteReader(dib), 0, editPalette);
}

std::optional<std::vector<std::byte>> PackBmpFile(ByteSpan file) {
  // A full decode serves as the check: once it succeeds, the header is known to parse, so the
  // result of ParseDibHeader below can be used directly.
  if (!ReadBmpFile(file)) return std::nullopt;
  const ByteReader in(file);
  const ByteReader dib(in.From(kFileHeaderSize));
  const std::uint64_t tableEnd = ParseDibHeader(dib, DibUse::Bitmap)->tableEnd;
  const std::uint64_t offBits = *in.U32(10);
  // Must choose the same start as DecodeDib. With the table ending at 40 and a file offset of 70,
  // the pixels start at 56 and the 16 bytes between are dropped.
  const std::uint64_t pixels =
      std::max(offBits >= kFileHeaderSize ? offBits - kFileHeaderSize : 0, tableEnd);
  const ByteSpan headers = *dib.Bytes(0, tableEnd), data = dib.From(pixels);
  std::vector<std::byte> packed(headers.begin(), headers.end());
  packed.insert(packed.end(), data.begin(), data.end());
  return packed;
}

}  // namespace quenkar::layer
