// Writes small valid BMP, ICO and CUR files into <folder>/bmp, <folder>/ico and <folder>/cur:
// the fuzzers' starting points, one per depth, compression and header kind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/image_files.h"

namespace {

using namespace quenkar::image_files;
namespace fs = std::filesystem;

// Binary mode matters on Windows, where text mode would turn each 0x0A byte into two and shift
// what follows.
void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A negative height marks a top-down bitmap, so only its magnitude goes to PackRows. Width 5 makes
// every depth below 32 need row padding: at 24 bits a row is 15 bytes, padded to 16.
DibLayout Sample(int headerSize, int bits, std::uint32_t compression, int height) {
  DibLayout layout;
  layout.headerSize = headerSize;
  layout.width = 5;
  layout.height = height;
  layout.bitCount = bits;
  layout.compression = compression;
  if (bits <= 8) {
    for (std::uint32_t i = 0; i < (1u << bits); ++i) layout.palette.push_back(i * 0x010203u);
    // The 12-byte core header has no field for a colour count, so its palette has to be full
    // length.
    if (headerSize == 12) layout.colorsUsed = 0;
  }
  if (compression == 3) {
    // Bit-field layouts: 5-6-5 without alpha at 16 bits, eight bits per channel with alpha on top
    // at 32.
    layout.masks = bits == 16 ? std::array<std::uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0}
                              : std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  }
  layout.pixels = PackRows(5, height < 0 ? -height : height, bits, [](int x, int row) {
    return static_cast<std::uint32_t>(x * 37 + row * 11);
  });
  return layout;
}

void WriteBitmaps(const fs::path& folder) {
  int n = 0;
  // The counter follows the order of the calls, so a layout put in the middle renames the files
  // after it.
  auto put = [&](const DibLayout& layout) {
    Write(folder / ("sample" + std::to_string(n++) + ".bmp"), BmpFile(layout));
  };
  for (int bits : {1, 4, 8, 24}) put(Sample(12, bits, 0, 3));
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    put(Sample(40, bits, 0, 3));
    put(Sample(40, bits, 0, -3));
  }
  put(Sample(40, 16, 3, 3));
  put(Sample(40, 32, 3, -3));
  put(Sample(56, 32, 3, 3));
  put(Sample(108, 24, 0, 3));
  put(Sample(124, 8, 0, -3));
  DibLayout rle8 = Sample(40, 8, 1, 3);
  // Sample packs plain rows whatever the compression, so a compressed layout has them replaced by
  // a run-length stream.
  rle8.pixels = FromBytes({0x03, 0x04, 0x00, 0x03, 0x45, 0x56, 0x67, 0x00, 0x00, 0x00, 0x02, 0x01,
                           0x01, 0x02, 0x78, 0x00, 0x00, 0x00, 0x01});
  put(rle8);
  DibLayout rle4 = Sample(40, 4, 2, 3);
  rle4.pixels = FromBytes({0x05, 0x12, 0x00, 0x00, 0x00, 0x03, 0x34, 0x50, 0x00, 0x02, 0x01, 0x00,
                           0x02, 0x77, 0x00, 0x01});
  put(rle4);
}

// Setting bit 31 keeps the alpha byte of a 32-bit pixel at 0x80 or more.
Bytes ColourDib(int size, int bits) {
  std::vector<std::uint32_t> palette;
  if (bits <= 8) palette.assign(std::size_t{1} << bits, 0x336699);
  return IconDib(
      size, size, bits, palette,
      [](int x, int y) { return static_cast<std::uint32_t>(x * 3 + y) | 0x80000000u; },
      [](int x, int y) { return (x + y) % 3 == 0; });
}

void WriteIcons(const fs::path& folder, int type) {
  const std::string suffix = type == 1 ? ".ico" : ".cur";
  int n = 0;
  auto put = [&](const std::vector<IconEntryLayout>& entries) {
    Write(folder / ("sample" + std::to_string(n++) + suffix), IconFile(type, entries));
  };
  for (int bits : {1, 4, 8, 24, 32}) put({{ColourDib(8, bits), 8, 8, 3, 2, bits}});
  std::vector<std::uint32_t> pixels(16);
  // Alpha climbs from 0 to 0xFF in steps of 0x11: pixel 3 is 0x33000003.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint32_t>(i * 0x11000000u | i);
  put({{PngStream(4, 4, pixels), 4, 4, 1, 1, 32}});
  put({{ColourDib(4, 8), 4, 4, 0, 0, 8},
       {ColourDib(8, 32), 8, 8, 7, 7, 32},
       {HalfRedAlphaDib(6), 6, 6, 2, 2, 32}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  // An ofstream does not create directories, so they must exist before the first Write.
  for (const char* kind : {"bmp", "ico", "cur"}) fs::create_directories(root / kind);
  WriteBitmaps(root / "bmp");
  WriteIcons(root / "ico", 1);
  WriteIcons(root / "cur", 2);
  return 0;
}
