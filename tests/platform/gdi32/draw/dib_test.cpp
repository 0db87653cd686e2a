// GetDIBits, SetDIBits and StretchDIBits with 24- and 32-bit rows, both row orders.
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Moves pixels between plain memory buffers and bitmaps and checks channel order, row order, row
// padding and refused input. Info builds the uncompressed header most of the tests start from; a
// positive height puts the bottom row first in the buffer, a negative one the top row. The tests
// read a canvas out, write one from bytes and draw buffers onto one, then compare with pixels set
// or listed by hand. The calls return a count of rows, and 0 when they refuse.
BITMAPINFO Info(int w, int h, int bits) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, WORD(bits), BI_RGB, 0, 0, 0, 0, 0};
  return info;
}

TEST(Dib, GetDIBitsDescribesAndReadsBottomUpRows) {
  MemoryCanvas canvas(3, 2, RGB(0, 0, 0));
  SetPixel(canvas.dc(), 0, 0, RGB(1, 2, 3));
  SetPixel(canvas.dc(), 2, 1, RGB(4, 5, 6));
  HDC screen = GetDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  // With no buffer and a bit count of zero the call fills in the header and copies no pixels.
  // biSize has to be set beforehand, as it tells which header this is.
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info.bmiHeader.biWidth, 3);
  EXPECT_EQ(info.bmiHeader.biHeight, 2);
  EXPECT_EQ(info.bmiHeader.biBitCount, 32);

  info = Info(3, 2, 24);  // rows of 9 bytes padded to 12, bottom row first
  std::vector<BYTE> rows(24, 0xEE);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 2, rows.data(), &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(rows[6], 6);  // bottom row, x = 2: B G R
  EXPECT_EQ(rows[7], 5);
  EXPECT_EQ(rows[8], 4);
  EXPECT_EQ(rows[12], 3);  // top row, x = 0
  EXPECT_EQ(rows[14], 1);

  info = Info(3, -2, 32);  // top-down
  std::vector<DWORD> pixels(6);
  GetDIBits(screen, canvas.bitmap(), 0, 2, pixels.data(), &info, DIB_RGB_COLORS);
  // A 32-bit DIB value is 0x00RRGGBB, with red and blue swapped against COLORREF. Index 5 is x = 2
  // of the second row.
  EXPECT_EQ(pixels[0], 0x00010203u);
  EXPECT_EQ(pixels[5], 0x00040506u);
  EXPECT_EQ(GetDIBits(screen, nullptr, 0, 2, pixels.data(), &info, DIB_RGB_COLORS), 0);
  ReleaseDC(nullptr, screen);
}

TEST(Dib, SetDIBitsWritesRowsAndRefusesBadHeaders) {
  MemoryCanvas canvas(2, 2, RGB(0, 0, 0));
  const BITMAPINFO info = Info(2, 2, 24);
  // Each row is two B, G, R triples and two padding bytes, so the second row starts at index 8.
  const BYTE rows[] = {10, 20, 30, 11, 21, 31, 0, 0, 12, 22, 32, 13, 23, 33, 0, 0};
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(SetDIBits(screen, canvas.bitmap(), 0, 2, rows, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(canvas.At(0, 1), RGB(30, 20, 10));  // the first row is the bottom one
  EXPECT_EQ(canvas.At(1, 0), RGB(33, 23, 13));
  BITMAPINFO bad = Info(2, 2, 24);
  bad.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(SetDIBits(screen, canvas.bitmap(), 0, 2, rows, &bad, DIB_RGB_COLORS), 0);
  // 2^20 x 2^20 pixels of 4 bytes make 2^42 bytes, more than 32 bits can count. The header must be
  // refused before pixels are read, because rows holds 16 bytes.
  bad = Info(1 << 20, 1 << 20, 32);
  EXPECT_EQ(SetDIBits(screen, canvas.bitmap(), 0, 2, rows, &bad, DIB_RGB_COLORS), 0);
  bad = Info(2, 2, 7);
  EXPECT_EQ(SetDIBits(screen, canvas.bitmap(), 0, 2, rows, &bad, DIB_RGB_COLORS), 0);
  ReleaseDC(nullptr, screen);
}

TEST(Dib, StretchDIBitsDrawsUprightAndStretches) {
  MemoryCanvas canvas(4, 4, RGB(0, 0, 0));
  const BITMAPINFO info = Info(2, 2, 32);
  const DWORD pixels[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};  // bottom row first
  // The result counts the 2 source rows, not the 4 drawn. Each source pixel fills a 2 x 2 block:
  // the first, blue, lands bottom left and the third, red, top left.
  EXPECT_EQ(
      StretchDIBits(canvas.dc(), 0, 0, 4, 4, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY),
      2);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(3, 1), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(1, 2), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(2, 3), RGB(0, 255, 0));
  // The source rectangle of a bottom-up DIB counts rows from its bottom edge.
  StretchDIBits(canvas.dc(), 0, 0, 1, 1, 1, 0, 1, 1, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(
      StretchDIBits(canvas.dc(), 0, 0, 1, 1, 0, 0, 1, 1, nullptr, &info, DIB_RGB_COLORS, SRCCOPY),
      0);
}

TEST(Dib, IndexedRowsUseTheColourTable) {
  // BITMAPINFO declares a single colour entry, so this struct puts two behind the header. RGBQUAD
  // runs blue, green, red, which makes entry 0 red and entry 1 blue.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } info{{sizeof(BITMAPINFOHEADER), 3, -1, 1, 1, BI_RGB, 0, 0, 0, 2, 0},
         {{0, 0, 255, 0}, {255, 0, 0, 0}}};
  const BYTE row[4] = {0x40, 0, 0, 0};  // 0 1 0
  MemoryCanvas canvas(3, 1);
  StretchDIBits(canvas.dc(), 0, 0, 3, 1, 0, 0, 3, 1, row, reinterpret_cast<BITMAPINFO*>(&info),
                DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), RGB(0, 0, 255));
  info.header.biClrUsed = 3;  // more than a 1-bit table holds
  EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 3, 1, 0, 0, 3, 1, row,
                          reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY),
            0);
}

}  // namespace
}  // namespace quenkar::test_support
