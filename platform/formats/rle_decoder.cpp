/*
 * Decodes run-length compressed bitmap streams. WalkRle interprets the codes and tracks the
 * position, while its callback decides what a pixel is for: DecodeRle stores it in the image, and
 * FirstRleIndex notes the first one and stops the walk.
 */
#include "platform/formats/rle_decoder.h"

namespace quenkar::layer {
namespace {

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Walks a stream and hands every pixel (x, y counted from the stream's first row) to `put`,
// which returns false to stop.
template <class Put>
void WalkRle(ByteSpan data, RleKind kind, std::uint64_t rows, Put put) {
  const ByteReader in(data);
  std::uint64_t at = 0, x = 0, y = 0;
  // Rle4 packs two pixels in a byte, high half first, so a run of three with value 0x12 gives 1,
  // 2, 1.
  auto nibbleOf = [kind](std::uint8_t byte, std::uint64_t i) -> std::uint8_t {
    if (kind == RleKind::Rle8) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
  };
  while (y < rows) {
    auto count = in.U8(at), value = in.U8(at + 1);
    // A stream that breaks off ends the walk quietly, and the pixels handed out so far stand.
    if (!count || !value) return;
    at += 2;
    if (*count != kEscape) {
      for (std::uint64_t i = 0; i < *count; ++i)
        if (!put(x + i, y, nibbleOf(*value, i))) return;
      x += *count;
    } else if (*value == kEndOfLine) {
      x = 0;
      ++y;
    } else if (*value == kEndOfBitmap) {
      return;
    } else if (*value == kDelta) {
      // A delta moves right and down without writing, so the pixels it skips keep their earlier
      // content.
      auto dx = in.U8(at), dy = in.U8(at + 1);
      if (!dx || !dy) return;
      at += 2;
      x += *dx;
      y += *dy;
    } else {
      // Other values announce that many literal pixels. Five of them in Rle4 take (5 + 1) / 2 = 3
      // bytes, and `at` moves on by 4 with the padding.
      const std::uint64_t pixels = *value;
      const std::uint64_t bytes = kind == RleKind::Rle8 ? pixels : (pixels + 1) / 2;
      auto block = in.Bytes(at, bytes);
      if (!block) return;
      for (std::uint64_t i = 0; i < pixels; ++i) {
        const std::uint64_t byteIndex = kind == RleKind::Rle8 ? i : i / 2;
        const auto byte = static_cast<std::uint8_t>((*block)[byteIndex]);
        if (!put(x + i, y, nibbleOf(byte, i))) return;
      }
      x += pixels;
      at += bytes + bytes % 2;  // blocks end on a 16-bit boundary
    }
  }
}

}  // namespace

void DecodeRle(ByteSpan data, RleKind kind, const std::vector<std::uint32_t>& palette,
               DecodedImage& image) {
  const auto width = static_cast<std::uint64_t>(image.width);
  const auto height = static_cast<std::uint64_t>(image.height);
  WalkRle(data, kind, height, [&](std::uint64_t x, std::uint64_t y, std::uint8_t index) {
    // Returning true keeps the walk going, so the rows after an overlong run are still decoded.
    if (x >= width) return true;  // discarded, not wrapped
    // Stream row 0 is the bottom one: with height 4 it lands in row 3. The subtraction cannot go
    // below zero, as WalkRle stops once y reaches height.
    const std::size_t at = static_cast<std::size_t>((height - 1 - y) * width + x);
    image.indices[at] = index;
    image.pixels[at] = index < palette.size() ? palette[index] : 0;
    return true;
  });
}

std::optional<std::uint8_t> FirstRleIndex(ByteSpan data, RleKind kind) {
  std::optional<std::uint8_t> first;
  // No height is known here, so the rows are unbounded; the walk still ends, since each round
  // consumes at least two bytes.
  WalkRle(data, kind, UINT64_MAX, [&](std::uint64_t, std::uint64_t, std::uint8_t index) {
    first = index;
    return false;
  });
  return first;
}

}  // namespace quenkar::layer
