// LoadImageA and CopyImage with LR_CREATEDIBSECTION: sections at the image's own depth whose
// bits are the file's rows.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/module.h"
#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

using image_files::BmpFile;
using image_files::Bytes;
using image_files::DibLayout;
using image_files::PackRows;

// Builds tiny BMP files and resources in memory, turns them into DIB sections and compares the
// header, colour table and stored bytes with what went in. Layout makes the picture, BmpFile or
// PackedDib wraps it, LoadSection, LoadImageA or CopyImage yields the handle, and SectionOf,
// ColorTableOf and BitsOf read it back. The pointer in a DIBSECTION leads into the bitmap's own
// memory, so the tests finish reading the bits before they delete the bitmap.
HBITMAP LoadSection(const std::string& path, UINT flags = 0, int cx = 0, int cy = 0) {
  return static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy,
                                         flags | LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

// GetObjectA returns the number of bytes it wrote. The full size is expected because a bitmap that
// is not a section fills just the leading BITMAP. The check is an EXPECT, so after a failure the
// caller still gets the struct, with zeros where nothing was written.
DIBSECTION SectionOf(HBITMAP bitmap) {
  DIBSECTION section{};
  EXPECT_EQ(GetObjectA(bitmap, sizeof section, &section), int(sizeof section));
  return section;
}

// GetDIBColorTable works on the bitmap selected into a DC, so a temporary DC is made for it. The
// vector starts with 256 entries, the most an 8 bpp image can index, and shrinks to the count
// returned; a 24 bpp section has no table and gives an empty vector.
std::vector<RGBQUAD> ColorTableOf(HBITMAP bitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  std::vector<RGBQUAD> table(256);
  table.resize(GetDIBColorTable(dc, 0, 256, table.data()));
  // The DC gets its first bitmap back before it goes, which leaves the tested bitmap unselected
  // and so deletable by the caller.
  SelectObject(dc, previous);
  DeleteDC(dc);
  return table;
}

// Packs entries as 0xRRGGBB, the form DibLayout's palette uses, so that the two compare directly:
// red 0x11, green 0x22, blue 0x33 becomes 0x112233. The reserved byte is dropped.
std::vector<std::uint32_t> AsPixels(const std::vector<RGBQUAD>& table) {
  std::vector<std::uint32_t> out;
  for (const RGBQUAD& q : table)
    out.push_back(std::uint32_t(q.rgbRed) << 16 | std::uint32_t(q.rgbGreen) << 8 | q.rgbBlue);
  return out;
}

// Copies biSizeImage bytes, row padding included: 3 x 2 at 8 bpp is two rows of 4, so 8 bytes.
// bmBits must not be null here.
Bytes BitsOf(const DIBSECTION& section) {
  const auto* bits = static_cast<const std::byte*>(section.dsBm.bmBits);
  return Bytes(bits, bits + section.dsBmih.biSizeImage);
}

// 3 x 2 at `bits` bpp: values that fill each depth's pixel and pad every row.
DibLayout Layout(int bits, std::vector<std::uint32_t> palette = {}, std::uint32_t compression = 0,
                 std::array<std::uint32_t, 4> masks = {}) {
  DibLayout layout;
  layout.width = 3;
  layout.height = 2;
  layout.bitCount = bits;
  layout.compression = compression;
  layout.masks = masks;
  layout.palette = std::move(palette);
  // Zero means that there is no table to index, and the lambda below then writes colour values
  // instead of indices.
  const std::uint32_t count = bits <= 8 ? std::uint32_t(layout.palette.size()) : 0;
  // 16-bit BI_RGB pixels leave the unused top bit clear.
  const std::uint32_t keep = bits == 16 && compression == 0 ? 0x7FFF
                             : bits == 32                   ? 0xFFFFFFFF
                                                            : (1u << bits) - 1;
  layout.pixels = PackRows(3, 2, bits, [&](int x, int row) {
    // The numbers 1 to 6 are multiplied up so that high bytes of wide pixels are filled too.
    // Indexed depths ignore this value: with three entries the first row is 0, 1, 2 and the second
    // 1, 2, 0.
    const std::uint32_t v = std::uint32_t(x + 3 * row + 1) * 0x9E3779B1u;
    return count ? std::uint32_t(x + row) % count : v & keep;
  });
  return layout;
}

TEST(ImagesDibSection, SectionKeepsTheFilesDepthTableAndRows) {
  ScratchFolder folder;
  const std::vector<std::uint32_t> twoColours = {0xFF0000, 0x00FF00};
  // The table has 15 entries, one fewer than 4 bpp can index, so the section must report 15
  // colours and not round up to 16.
  const std::vector<std::uint32_t> sixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                              0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000,
                                              0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
  const std::vector<std::uint32_t> three = {0x112233, 0x445566, 0x778899};
  struct Case {
    const char* name;
    DibLayout layout;
    DWORD compression;
    // The masks expected in dsBitfields, which can differ from those in the file: plain 16 bpp
    // carries none and stands for 5-5-5, and plain 32 bpp stands for one byte per channel.
    DWORD masks[3];
  };
  const Case cases[] = {
      {"1 bpp", Layout(1, twoColours), BI_RGB, {}},
      {"1 bpp black and white", Layout(1, {0x000000, 0xFFFFFF}), BI_RGB, {}},
      {"4 bpp", Layout(4, sixteen), BI_RGB, {}},
      {"8 bpp", Layout(8, three), BI_RGB, {}},
      {"16 bpp", Layout(16), BI_RGB, {0x7C00, 0x03E0, 0x001F}},
      {"16 bpp 5-6-5",
       Layout(16, {}, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F, 0}),
       BI_BITFIELDS,
       {0xF800, 0x07E0, 0x001F}},
      {"24 bpp", Layout(24), BI_RGB, {}},
      {"32 bpp", Layout(32), BI_RGB, {0xFF0000, 0x00FF00, 0x0000FF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap = LoadSection(folder.Write("image.bmp", BmpFile(c.layout)));
    ASSERT_NE(bitmap, nullptr);
    const DIBSECTION section = SectionOf(bitmap);
    const int bits = c.layout.bitCount;
    EXPECT_EQ(section.dsBm.bmBitsPixel, bits);
    // Rows are padded to 4 bytes: at 1 bpp 34 / 32 * 4 = 4, at 16 bpp 79 / 32 * 4 = 8, at 24 bpp
    // 103 / 32 * 4 = 12.
    EXPECT_EQ(section.dsBm.bmWidthBytes, (3 * bits + 31) / 32 * 4);
    EXPECT_EQ(section.dsBmih.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(section.dsBmih.biWidth, 3);
    EXPECT_EQ(section.dsBmih.biHeight, 2);
    EXPECT_EQ(section.dsBmih.biBitCount, bits);
    EXPECT_EQ(section.dsBmih.biCompression, c.compression);
    EXPECT_EQ(section.dsBmih.biClrUsed, bits <= 8 ? c.layout.palette.size() : 0u);
    EXPECT_EQ(section.dsBitfields[0], c.masks[0]);
    EXPECT_EQ(section.dsBitfields[1], c.masks[1]);
    EXPECT_EQ(section.dsBitfields[2], c.masks[2]);
    ASSERT_NE(section.dsBm.bmBits, nullptr);
    EXPECT_EQ(BitsOf(section), c.layout.pixels);  // both bottom-up
    EXPECT_EQ(AsPixels(ColorTableOf(bitmap)),
              bits <= 8 ? c.layout.palette : std::vector<std::uint32_t>{});
    DeleteObject(bitmap);
  }
}

TEST(ImagesDibSection, PixelsSeenThroughGdiMatchTheBits) {
  ScratchFolder folder;
  // With the negative height set next, the file's first row is the top one, so the picture has
  // indices 0, 1, 2 above 1, 2, 0.
  DibLayout layout = Layout(8, {0x112233, 0x445566, 0x778899});
  layout.height = -2;  // top-down: the section still keeps its rows bottom-up
  HBITMAP bitmap = LoadSection(folder.Write("top.bmp", BmpFile(layout)));
  ASSERT_NE(bitmap, nullptr);
  const DIBSECTION section = SectionOf(bitmap);
  EXPECT_EQ(section.dsBmih.biHeight, 2);
  const BYTE* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
  const int stride = section.dsBm.bmWidthBytes;
  // The file's first row (top) is the section's last one.
  EXPECT_EQ(bits[stride + 1], 1);
  EXPECT_EQ(bits[2], 0);  // (2, bottom): (2 + 1) % 3
  EXPECT_EQ(PixelOf(bitmap, 1, 0), RGB(0x44, 0x55, 0x66));
  EXPECT_EQ(PixelOf(bitmap, 2, 1), RGB(0x11, 0x22, 0x33));

  // The program's writes reach GDI.
  const_cast<BYTE*>(bits)[0] = 2;
  // The bottom-left index was 1 and is now 2, so GDI must show 0x778899 instead of 0x445566.
  EXPECT_EQ(PixelOf(bitmap, 0, 1), RGB(0x77, 0x88, 0x99));
  DeleteObject(bitmap);
}

TEST(ImagesDibSection, FlagsChangeTheTableOrTheSizeNotTheIndices) {
  ScratchFolder folder;
  // Entry 0 is the file's first pixel (bottom left).
  const std::string path =
      folder.Write("eight.bmp", BmpFile(Layout(8, {0x808080, 0xC0C0C0, 0xFFFFFF})));
  const std::uint32_t window = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_3DFACE);
  // A COLORREF has red in its low byte, while the expected tables are 0xRRGGBB, so system colours
  // need their channels swapped.
  const auto pixel = [](COLORREF c) {
    return std::uint32_t(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
  };
  struct Case {
    const char* name;
    UINT flags;
    std::vector<std::uint32_t> table;
  };
  // LR_LOADTRANSPARENT replaces the entry of the first pixel, here entry 0, with the window
  // colour, or with the 3-D face colour when LR_LOADMAP3DCOLORS is also set. The latter flag maps
  // 0x808080 to the shadow colour and 0xC0C0C0 to the face colour.
  const Case cases[] = {
      {"plain", 0, {0x808080, 0xC0C0C0, 0xFFFFFF}},
      {"LR_LOADTRANSPARENT", LR_LOADTRANSPARENT, {pixel(window), 0xC0C0C0, 0xFFFFFF}},
      {"LR_LOADMAP3DCOLORS",
       LR_LOADMAP3DCOLORS,
       {pixel(GetSysColor(COLOR_3DSHADOW)), pixel(face), 0xFFFFFF}},
      {"both", LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS, {pixel(face), pixel(face), 0xFFFFFF}},
      {"LR_DEFAULTSIZE", LR_DEFAULTSIZE, {0x808080, 0xC0C0C0, 0xFFFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap = LoadSection(path, c.flags);
    ASSERT_NE(bitmap, nullptr);
    const DIBSECTION section = SectionOf(bitmap);
    EXPECT_EQ(section.dsBmih.biWidth, 3);  // bitmaps keep their size
    EXPECT_EQ(AsPixels(ColorTableOf(bitmap)), c.table);
    const BYTE* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
    EXPECT_EQ(bits[0], 0);  // indices as the file has them, even where two entries now agree
    EXPECT_EQ(bits[section.dsBm.bmWidthBytes], 1);
    DeleteObject(bitmap);
  }
}

TEST(ImagesDibSection, MonochromeAndSizedSections) {
  ScratchFolder folder;
  const std::string path =
      folder.Write("eight.bmp", BmpFile(Layout(8, {0x202020, 0xE0E0E0, 0x0000FF})));

  HBITMAP mono = LoadSection(path, LR_MONOCHROME);
  ASSERT_NE(mono, nullptr);
  DIBSECTION section = SectionOf(mono);
  EXPECT_EQ(section.dsBmih.biBitCount, 1);
  EXPECT_EQ(AsPixels(ColorTableOf(mono)), (std::vector<std::uint32_t>{0x000000, 0xFFFFFF}));
  // Bottom row: entries 0, 1, 2 -> black, white, black.
  EXPECT_EQ(static_cast<const BYTE*>(section.dsBm.bmBits)[0], 0x40);
  DeleteObject(mono);

  // Doubling both sides repeats indices and does not mix colours, so the section can stay at 8 bpp
  // with the same table.
  HBITMAP sized = LoadSection(path, 0, 6, 4);
  ASSERT_NE(sized, nullptr);
  section = SectionOf(sized);
  EXPECT_EQ(section.dsBmih.biWidth, 6);
  EXPECT_EQ(section.dsBmih.biHeight, 4);
  EXPECT_EQ(section.dsBmih.biBitCount, 8);
  const BYTE* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
  const Bytes bottomRow(reinterpret_cast<const std::byte*>(bits),
                        reinterpret_cast<const std::byte*>(bits) + 6);
  EXPECT_EQ(bottomRow, image_files::FromBytes({0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(bits[3 * section.dsBm.bmWidthBytes], 1);  // top row: the file's second
  DeleteObject(sized);
}

TEST(ImagesDibSection, BitmapResourceGivesASection) {
  DibLayout layout = Layout(4, {0x000080, 0x008000, 0x800000});
  // A bitmap resource is a DIB without the BMP file header, hence PackedDib and not BmpFile.
  const Bytes dib = image_files::PackedDib(layout);
  ASSERT_TRUE(testing::AddResource(
      RT_BITMAP, "SECTION",
      std::vector<BYTE>(reinterpret_cast<const BYTE*>(dib.data()),
                        reinterpret_cast<const BYTE*>(dib.data()) + dib.size())));
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), "SECTION", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  const DIBSECTION section = SectionOf(bitmap);
  EXPECT_EQ(section.dsBmih.biBitCount, 4);
  EXPECT_EQ(BitsOf(section), layout.pixels);
  DeleteObject(bitmap);
}

TEST(ImagesDibSection, CopyImageMakesASectionOfTheSourcesDepth) {
  ScratchFolder folder;
  const DibLayout layout = Layout(8, {0x112233, 0x445566, 0x778899});
  HBITMAP source = LoadSection(folder.Write("eight.bmp", BmpFile(layout)));
  HBITMAP copy = static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(copy, nullptr);
  DIBSECTION section = SectionOf(copy);
  // The copy needs its own pixel memory, or a write to one bitmap would show in the other.
  EXPECT_NE(section.dsBm.bmBits, SectionOf(source).dsBm.bmBits);
  EXPECT_EQ(section.dsBmih.biBitCount, 8);
  EXPECT_EQ(AsPixels(ColorTableOf(copy)), layout.palette);
  EXPECT_EQ(BitsOf(section), layout.pixels);
  DeleteObject(copy);

  // A device bitmap becomes a section of its depth; LR_COPYDELETEORG still takes the source.
  HBITMAP device = ColorBitmap(2, 1, {0x00102030, 0x00405060});
  copy = static_cast<HBITMAP>(
      CopyImage(device, IMAGE_BITMAP, 4, 1, LR_CREATEDIBSECTION | LR_COPYDELETEORG));
  ASSERT_NE(copy, nullptr);
  section = SectionOf(copy);
  EXPECT_EQ(section.dsBmih.biBitCount, 32);
  EXPECT_EQ(section.dsBmih.biWidth, 4);
  // Stretching 2 pixels to 4 repeats them as A, A, B, B, so indices 1 and 2 lie on either side of
  // the colour change.
  const auto* pixels = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  EXPECT_EQ(pixels[1], 0x00102030u);
  EXPECT_EQ(pixels[2], 0x00405060u);
  // Type 0 means that the handle is no longer a GDI object. The copy has consumed it, so the test
  // does not delete it.
  EXPECT_EQ(GetObjectType(device), 0u);
  DeleteObject(copy);
  DeleteObject(source);
}

}  // namespace
}  // namespace quenkar::test_support
