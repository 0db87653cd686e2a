/*
 * Converts rows of 1 to 32 bits per pixel to and from 0x00RRGGBB surface pixels. DecodeRow and
 * EncodeRow copy unmasked 32-bit rows whole and send the rest pixel by pixel through DecodePixel
 * and EncodePixel, which switch on the depth. Up to 8 bits a pixel is an index, read from the
 * format's table and written back by NearestIndex; at 16 and 32 bits channel masks may apply. The
 * only shared state is the constant colour tables that DeviceColors hands out.
 */
#include "platform/gdi32/objects/pixel_rows.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/gdi32/objects/palette_object.h"

namespace quenkar::layer {

namespace {

// The position of a colour is the nibble stored in a 4-bit row, so reordering the entries would
// recolour existing bitmaps.
constexpr std::array<std::uint32_t, 16> kVgaColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr std::array<std::uint32_t, 2> kMonochromeColors = {0x000000, 0xFFFFFF};

// COLORREF has red in its low byte and a surface pixel has blue there, so the outer bytes swap:
// 0x0000FF becomes 0xFF0000. The top byte is dropped.
std::uint32_t Pixel(COLORREF rgb) {
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::array<std::uint32_t, 256> MakeEightBitColors() {
  std::array<std::uint32_t, 256> colors{};
  for (std::size_t i = 0; i < 10; ++i) {
    colors[i] = Pixel(kDefaultPaletteColors[i]);
    colors[246 + i] = Pixel(kDefaultPaletteColors[10 + i]);
  }
  for (std::uint32_t i = 0; i < 216; ++i) {
    // Each digit of `i` in base 6 is a level from 0 to 5, and 5 * 51 = 255. For i = 100 the digits
    // are 2, 4, 4, so entry 110 is 0x66CCCC.
    const std::uint32_t r = i / 36 * 51, g = i / 6 % 6 * 51, b = i % 6 * 51;
    colors[10 + i] = r << 16 | g << 8 | b;
  }
  return colors;
}

// Squared distance orders colours as the true distance would, without a root. The largest value, 3
// * 255 * 255 = 195075, fits an int easily.
int Distance(std::uint32_t a, std::uint32_t b) {
  const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
  const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
  const int db = int(a & 0xFF) - int(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

}  // namespace

// The spans view static storage, so callers may keep them. Depths without a table get an empty
// span.
std::span<const std::uint32_t> DeviceColors(int bitsPixel) {
  static const std::array<std::uint32_t, 256> eightBit = MakeEightBitColors();
  switch (bitsPixel) {
    case 1:
      return kMonochromeColors;
    case 4:
      return kVgaColors;
    case 8:
      return eightBit;
    default:
      return {};
  }
}

// In the 256 device colours the static colours are tried first and so win a tie with the
// cube's corners: their indices come back as they went in. Other tables go in order.
unsigned NearestIndex(std::span<const std::uint32_t> table, std::uint32_t pixel) {
  pixel &= 0x00FFFFFF;
  const unsigned n = unsigned(table.size());
  // The table is recognised by its address, so a copy with equal colours is searched from 0. With
  // the rotation, k = 9 looks at 255, k = 10 wraps to 0 and the cube starts at k = 20.
  const unsigned rotation = table.data() == DeviceColors(8).data() ? 246 : 0;  // 246-255, 0-245
  unsigned best = 0;
  int bestDistance = INT32_MAX;
  // The strict comparison below keeps the first of equally near entries, and an exact match ends
  // the search. An empty table skips the loop, and with it the division by `n`, and gives 0.
  for (unsigned k = 0; k < n && bestDistance > 0; ++k) {
    const unsigned i = (k + rotation) % n;
    const int d = Distance(table[i], pixel);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

ChannelMasks DefaultMasks(int bitsPixel) {
  if (bitsPixel == 16) return {0x7C00, 0x03E0, 0x001F};
  if (bitsPixel == 32) return {0xFF0000, 0x00FF00, 0x0000FF};
  return {};
}

bool UsableMasks(const ChannelMasks& masks, int bitsPixel) {
  // 64 bits wide because at 32 bits per pixel the shift would overflow a 32-bit one.
  const std::uint64_t inside = (std::uint64_t(1) << bitsPixel) - 1;
  const auto oneRun = [inside](std::uint32_t mask) {
    // Zero has to go first: countr_zero(0) is 32, too far to shift a 32-bit value.
    if (mask == 0 || (mask & ~inside)) return false;
    const std::uint32_t run = mask >> std::countr_zero(mask);
    // A solid run plus one shares no bit with itself: 0x7C00 shifts down to 0x1F, and 0x1F & 0x20
    // is 0. A mask of 5 leaves 5 & 6 = 4 and is refused.
    return (run & (run + 1)) == 0;
  };
  return oneRun(masks.red) && oneRun(masks.green) && oneRun(masks.blue) &&
         !(masks.red & masks.green) && !(masks.red & masks.blue) && !(masks.green & masks.blue);
}

namespace {

// A channel of `mask` as eight bits: narrower channels repeat their bits downwards, so that
// all ones is 255; wider ones keep their top eight.
std::uint32_t ChannelOf(std::uint32_t word, std::uint32_t mask) {
  // `mask` needs at least one bit, or the filling loop below would never advance. UsableMasks
  // refuses masks of zero.
  const int bits = std::popcount(mask);
  const std::uint32_t value = (word & mask) >> std::countr_zero(mask);
  if (bits >= 8) return value >> (bits - 8);
  // Five bits 10101 become 1010110101 after one pass; dropping the two surplus bits leaves
  // 10101101, or 0xAD.
  std::uint32_t out = value;
  int filled = bits;
  while (filled < 8) out = out << bits | value, filled += bits;
  return out >> (filled - 8);
}

// Eight bits of a channel placed into `mask`: narrower channels keep the top bits, wider ones
// scale so that 255 is all ones.
std::uint32_t PlaceChannel(std::uint32_t channel, std::uint32_t mask) {
  const int bits = std::popcount(mask);
  const std::uint64_t most = (std::uint64_t(1) << bits) - 1;
  // Adding 127 rounds to nearest: for ten bits, 128 gives (128 * 1023 + 127) / 255 = 514. The
  // product is 64 bits wide, so even a very wide mask cannot overflow it.
  const std::uint64_t value = bits <= 8 ? channel >> (8 - bits) : (channel * most + 127) / 255;
  return std::uint32_t(value << std::countr_zero(mask)) & mask;
}

std::uint32_t Unmask(std::uint32_t word, const ChannelMasks& m) {
  return ChannelOf(word, m.red) << 16 | ChannelOf(word, m.green) << 8 | ChannelOf(word, m.blue);
}

std::uint32_t Mask(std::uint32_t pixel, const ChannelMasks& m) {
  return PlaceChannel((pixel >> 16) & 0xFF, m.red) | PlaceChannel((pixel >> 8) & 0xFF, m.green) |
         PlaceChannel(pixel & 0xFF, m.blue);
}

// Does for the fixed layout what ChannelOf does for any mask: 16 becomes 128 | 4 = 132. Bit 15 is
// ignored, and Encode555 leaves it zero.
std::uint32_t Decode555(unsigned v) {
  const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
  return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
}

unsigned Encode555(std::uint32_t p) {
  return ((p >> 19) & 31) << 10 | ((p >> 11) & 31) << 5 | ((p >> 3) & 31);
}

std::uint32_t DecodePixel(const BYTE* row, int x, const RowFormat& format) {
  // An index past the end of a short table decodes as black instead of reading beyond it.
  const auto lookup = [&](unsigned index) {
    return index < format.table.size() ? format.table[index] : 0u;
  };
  switch (format.bitsPixel) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
      return lookup((row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
      return lookup((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8:
      return lookup(row[x]);
    case 16: {
      const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
      return format.masks.None() ? Decode555(v) : Unmask(v, format.masks);
    }
    case 24:
      return std::uint32_t(row[3 * x]) | std::uint32_t(row[3 * x + 1]) << 8 |
             std::uint32_t(row[3 * x + 2]) << 16;
    default: {
      std::uint32_t word;
      // memcpy, because `row` need not be aligned for a 32-bit read.
      std::memcpy(&word, row + 4 * x, 4);
      return format.masks.None() ? word : Unmask(word, format.masks);
    }
  }
}

}  // namespace

void DecodeRow(const BYTE* row, const RowFormat& format, std::uint32_t* out, int width) {
  if (format.bitsPixel == 32 && format.masks.None()) {
    std::memcpy(out, row, std::size_t(width) * 4);
    return;
  }
  for (int x = 0; x < width; ++x) out[x] = DecodePixel(row, x, format);
}

void EncodePixel(std::uint32_t p, int x, const RowFormat& format, BYTE* row) {
  switch (format.bitsPixel) {
    case 1: {
      const BYTE bit = BYTE(0x80 >> (x % 8));
      // Index 0 clears the bit and any other index sets it.
      row[x / 8] = BYTE((row[x / 8] & ~bit) | (NearestIndex(format.table, p) ? bit : 0));
      break;
    }
    case 4: {
      const int shift = x % 2 ? 0 : 4;
      // The index is not masked, so the table may have at most 16 entries or the neighbour's
      // nibble would change.
      row[x / 2] = BYTE((row[x / 2] & ~(0xF << shift)) | NearestIndex(format.table, p) << shift);
      break;
    }
    case 8:
      row[x] = BYTE(NearestIndex(format.table, p));
      break;
    case 16: {
      const unsigned v = format.masks.None() ? Encode555(p) : Mask(p, format.masks);
      row[2 * x] = BYTE(v);
      row[2 * x + 1] = BYTE(v >> 8);
      break;
    }
    case 24:
      row[3 * x] = BYTE(p);
      row[3 * x + 1] = BYTE(p >> 8);
      row[3 * x + 2] = BYTE(p >> 16);
      break;
    default: {
      const std::uint32_t word = format.masks.None() ? p : Mask(p, format.masks);
      std::memcpy(row + 4 * x, &word, 4);
      break;
    }
  }
}

void EncodeRow(const std::uint32_t* pixels, int width, const RowFormat& format, BYTE* row) {
  if (format.bitsPixel == 32 && format.masks.None()) {
    std::memcpy(row, pixels, std::size_t(width) * 4);
    return;
  }
  // EncodePixel keeps the other bits of a shared byte, so clearing first gives the padding a fixed
  // value: ten 1-bit pixels take two bytes, and the last six bits stay zero.
  if (format.bitsPixel < 8) std::memset(row, 0, std::size_t((width * format.bitsPixel + 7) / 8));
  for (int x = 0; x < width; ++x) EncodePixel(pixels[x], x, format, row);
}

}  // namespace quenkar::layer
