#include "platform/gdi32/objects/pixel_rows.h"

#include <array>
#include <cstring>

#include "platform/gdi32/objects/palette_object.h"

namespace quenkar::layer {

namespace {

constexpr std::array<std::uint32_t, 16> kVgaColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr std::array<std::uint32_t, 2> kMonochromeColors = {0x000000, 0xFFFFFF};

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
    const std::uint32_t r = i / 36 * 51, g = i / 6 % 6 * 51, b = i % 6 * 51;
    colors[10 + i] = r << 16 | g << 8 | b;
  }
  return colors;
}

int Distance(std::uint32_t a, std::uint32_t b) {
  const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
  const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
  const int db = int(a & 0xFF) - int(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

}  // namespace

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

// In a 256-colour table the static colours are tried first and so win a tie with the cube's
// corners: their indices come back as they went in.
unsigned NearestIndex(std::span<const std::uint32_t> table, std::uint32_t pixel) {
  pixel &= 0x00FFFFFF;
  const unsigned n = unsigned(table.size());
  const unsigned rotation = n == 256 ? 246 : 0;  // 246-255, then 0-245
  unsigned best = 0;
  int bestDistance = INT32_MAX;
  for (unsigned k = 0; k < n && bestDistance > 0; ++k) {
    const unsigned i = (k + rotation) % n;
    const int d = Distance(table[i], pixel);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

void DecodeRow(const BYTE* row, int bitsPixel, std::span<const std::uint32_t> table,
               std::uint32_t* out, int width) {
  const auto lookup = [&](unsigned index) { return index < table.size() ? table[index] : 0u; };
  for (int x = 0; x < width; ++x) {
    switch (bitsPixel) {
      case 1:
        out[x] = lookup((row[x / 8] >> (7 - x % 8)) & 1);
        break;
      case 4:
        out[x] = lookup((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
        break;
      case 8:
        out[x] = lookup(row[x]);
        break;
      case 16: {
        const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
        const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        out[x] = ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
        break;
      }
      case 24:
        out[x] = std::uint32_t(row[3 * x]) | std::uint32_t(row[3 * x + 1]) << 8 |
                 std::uint32_t(row[3 * x + 2]) << 16;
        break;
      default:
        std::memcpy(&out[x], row + 4 * x, 4);
        break;
    }
  }
}

void EncodeRow(const std::uint32_t* pixels, int width, int bitsPixel,
               std::span<const std::uint32_t> table, BYTE* row) {
  if (bitsPixel < 8) std::memset(row, 0, std::size_t((width * bitsPixel + 7) / 8));
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = pixels[x];
    switch (bitsPixel) {
      case 1:
        row[x / 8] |= BYTE(NearestIndex(table, p) << (7 - x % 8));
        break;
      case 4:
        row[x / 2] |= BYTE(NearestIndex(table, p) << (x % 2 ? 0 : 4));
        break;
      case 8:
        row[x] = BYTE(NearestIndex(table, p));
        break;
      case 16: {
        const unsigned v = ((p >> 19) & 31) << 10 | ((p >> 11) & 31) << 5 | ((p >> 3) & 31);
        row[2 * x] = BYTE(v);
        row[2 * x + 1] = BYTE(v >> 8);
        break;
      }
      case 24:
        row[3 * x] = BYTE(p);
        row[3 * x + 1] = BYTE(p >> 8);
        row[3 * x + 2] = BYTE(p >> 16);
        break;
      default:
        std::memcpy(row + 4 * x, &p, 4);
        break;
    }
  }
}

}  // namespace quenkar::layer
