// Device bitmaps of every depth: their packed rows in and out (CreateBitmap, GetBitmapBits,
// SetBitmapBits), which DCs take them, and GetDIBits at the indexed depths with colour tables.
#include <array>
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Creates device bitmaps at several depths and checks what comes back through GetBitmapBits,
// GetDIBits, GetPixel and blits. Packed rows here are padded to 16 bits, while the rows that the
// DIB calls exchange are padded to 32 bits, so the two kinds of size are worked out differently.
// Tables of cases drive the tests that cover several depths, and the case's name or depth is
// streamed into most checks to tell which one failed. A bitmap that was selected is taken out of
// its DC before it is deleted, because GDI does not delete a bitmap that is still selected.
struct RowsCase {
  const char* name;
  UINT bits;
  std::vector<BYTE> rows;  // 2 x 2 pixels, rows word-aligned
  COLORREF topLeft, bottomRight;
};

// Each depth's rows come back from GetBitmapBits as they went in, and draw their colours.
TEST(BitmapFormats, PackedRowsRoundTripAtEveryDepth) {
  // Row sizes follow from padding to 2 bytes: two 1-bit pixels need 1 byte and take 2, two 24-bit
  // pixels take 6, so that case has 12 bytes for two rows. Leftmost pixels sit in the high bits:
  // 0x80 sets the left pixel of the top row and 0x40 the right pixel of the bottom row. At 16 bits
  // the bytes 0x00, 0x7C form 0x7C00, which is full red in 5-5-5.
  const RowsCase cases[] = {
      {"1 bit", 1, {0x80, 0, 0x40, 0}, RGB(255, 255, 255), RGB(255, 255, 255)},
      {"4 bits", 4, {0x9C, 0, 0x0F, 0}, RGB(255, 0, 0), RGB(255, 255, 255)},  // VGA 9 and 15
      {"8 bits", 8, {0xF9, 0x07, 0x00, 0xFF}, RGB(255, 0, 0), RGB(255, 255, 255)},
      {"16 bits", 16, {0x00, 0x7C, 0, 0, 0, 0, 0xFF, 0x7F}, RGB(255, 0, 0), RGB(255, 255, 255)},
      {"24 bits",
       24,
       {0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255},
       RGB(255, 0, 0),
       RGB(255, 255, 255)},
  };
  for (const RowsCase& c : cases) {
    HBITMAP bitmap = CreateBitmap(2, 2, 1, c.bits, c.rows.data());
    ASSERT_NE(bitmap, nullptr) << c.name;
    // With a null buffer the call reports the bytes needed and copies nothing.
    EXPECT_EQ(GetBitmapBits(bitmap, 0, nullptr), LONG(c.rows.size())) << c.name;
    // Four spare bytes make the request larger than the bitmap, so the count must be clipped to
    // the real size and the first byte past the rows must keep 0xEE.
    std::vector<BYTE> back(c.rows.size() + 4, 0xEE);
    EXPECT_EQ(GetBitmapBits(bitmap, LONG(back.size()), back.data()), LONG(c.rows.size()));
    EXPECT_TRUE(std::equal(c.rows.begin(), c.rows.end(), back.begin())) << c.name;
    EXPECT_EQ(back[c.rows.size()], 0xEE) << c.name;

    MemoryCanvas canvas(2, 2, RGB(0, 0, 0));
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(source, bitmap);
    // A 1-bit source is drawn with the destination DC's text and background colours; the canvas
    // leaves these at black and white, so set bits arrive as white. The other depths in the table
    // must be refused, which shows as a null result and leaves the source DC nothing to restore.
    if (c.bits == 1 || c.bits == 32) {
      ASSERT_NE(previous, nullptr) << c.name;
      BitBlt(canvas.dc(), 0, 0, 2, 2, source, 0, 0, SRCCOPY);
      EXPECT_EQ(canvas.At(0, 0), c.topLeft) << c.name;
      EXPECT_EQ(canvas.At(1, 1), c.bottomRight) << c.name;
      SelectObject(source, previous);
    } else {
      EXPECT_EQ(previous, nullptr) << c.name << ": not the screen's depth";
    }
    DeleteDC(source);
    DeleteObject(bitmap);
  }
}

TEST(BitmapFormats, SetBitmapBitsReplacesOnlyTheBytesGiven) {
  const BYTE rows[] = {0x11, 0x22, 0x33, 0x44};
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 8, rows);
  // One byte covers just the top left pixel, so the remaining three must survive the call.
  const BYTE head[] = {0xFF};
  EXPECT_EQ(SetBitmapBits(bitmap, sizeof head, head), 1);
  std::array<BYTE, 4> back{};
  GetBitmapBits(bitmap, LONG(back.size()), back.data());
  EXPECT_EQ(back[0], 0xFF);
  EXPECT_EQ(back[1], 0x22);  // 8-bit indices keep their value through the device colours
  const BYTE more[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Two 8-bit pixels fill a 2-byte row, so the bitmap holds 4 bytes and the 8 offered are cut to
  // 4. The calls below show that a null bitmap or a null buffer gives 0.
  EXPECT_EQ(SetBitmapBits(bitmap, sizeof more, more), 4);
  EXPECT_EQ(SetBitmapBits(nullptr, sizeof more, more), 0);
  EXPECT_EQ(SetBitmapBits(bitmap, sizeof more, nullptr), 0);
  EXPECT_EQ(GetBitmapBits(nullptr, 4, back.data()), 0);
  DeleteObject(bitmap);
}

struct SelectCase {
  UINT bits;
  bool selected;
};

TEST(BitmapFormats, AMemoryDcTakesMonochromeAndItsOwnDepthOnly) {
  const SelectCase cases[] = {{1, true},   {4, false},  {8, false},
                              {16, false}, {24, false}, {32, true}};
  HDC dc = CreateCompatibleDC(nullptr);
  for (const SelectCase& c : cases) {
    HBITMAP bitmap = CreateBitmap(3, 3, 1, c.bits, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_EQ(previous != nullptr, c.selected) << c.bits;
    // A null result means the DC kept what it had. After a success the earlier bitmap goes back,
    // so that this one can be deleted and the next case starts from the same state.
    if (previous) SelectObject(dc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

// The result points into `storage`, so the vector must outlive it and must not be resized
// meanwhile. There is room for the largest table, 256 entries, and the 0xEE fill shows which bytes
// a call left alone. The 77 lands in biClrUsed, so a test that later finds 0 there knows the call
// wrote it.
BITMAPINFO* Header(std::vector<BYTE>& storage, int w, int h, int bits) {
  storage.assign(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0xEE);
  auto* info = reinterpret_cast<BITMAPINFO*>(storage.data());
  info->bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, WORD(bits), BI_RGB, 0, 0, 0, 77, 0};
  return info;
}

struct DibCase {
  int bits;
  // Rows are padded to 4 bytes: three pixels at 1, 4 or 8 bits fit in 4, giving 8 for two rows,
  // while at 16 bits 6 bytes become 8, giving 16.
  DWORD sizeImage;
  std::size_t colors;
  RGBQUAD last;   // the colour table's final entry
  // At 4 bits the first pixel is the high half of the byte, so index 9 reads as 0x90.
  BYTE redIndex;  // the byte a red pixel becomes
};

TEST(BitmapFormats, GetDIBitsWritesIndexedRowsWithTheirColourTable) {
  MemoryCanvas canvas(3, 2, RGB(0, 0, 0));
  SetPixel(canvas.dc(), 0, 1, RGB(255, 0, 0));  // the first DIB row is the bottom one
  HDC screen = GetDC(nullptr);
  const DibCase cases[] = {
      {1, 8, 2, {255, 255, 255, 0}, 0x00},  // red is nearer black: bit 0
      {4, 8, 16, {255, 255, 255, 0}, 0x90},
      {8, 8, 256, {255, 255, 255, 0}, 249},
      {16, 16, 0, {}, 0x00},
  };
  for (const DibCase& c : cases) {
    std::vector<BYTE> storage;
    BITMAPINFO* info = Header(storage, 3, 2, c.bits);
    std::vector<BYTE> rows(c.sizeImage, 0xEE);
    EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 2, rows.data(), info, DIB_RGB_COLORS), 2)
        << c.bits;
    EXPECT_EQ(info->bmiHeader.biSizeImage, c.sizeImage) << c.bits;
    EXPECT_EQ(info->bmiHeader.biClrUsed, 0u) << c.bits;
    EXPECT_EQ(rows[0], c.redIndex) << c.bits;
    if (c.colors == 0) {
      // The byte right behind the header still has its fill, so nothing was written where a table
      // would start.
      EXPECT_EQ(storage[sizeof(BITMAPINFOHEADER)], 0xEE) << c.bits << ": no colour table";
      continue;
    }
    const RGBQUAD& last = info->bmiColors[c.colors - 1];
    EXPECT_EQ(last.rgbRed, c.last.rgbRed) << c.bits;
    EXPECT_EQ(last.rgbBlue, c.last.rgbBlue) << c.bits;
    EXPECT_EQ(info->bmiColors[0].rgbRed, 0) << c.bits;  // black first
  }
  // Asked for no depth and no rows: the header alone, at the bitmap's depth.
  std::vector<BYTE> storage;
  // A zero biBitCount with a null buffer turns the call into a query that fills in the header. The
  // size follows from the canvas: 3 pixels of 4 bytes in 2 rows make 24.
  BITMAPINFO* info = Header(storage, 0, 0, 0);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(info->bmiHeader.biBitCount, 32);
  EXPECT_EQ(info->bmiHeader.biSizeImage, 24u);
  EXPECT_EQ(info->bmiHeader.biClrUsed, 0u);
  ReleaseDC(nullptr, screen);
}

TEST(BitmapFormats, CreateDIBitmapTakesTheDcsDepthAndTheRows) {
  const DWORD pixels[] = {0x000000FF, 0x00FF0000};  // bottom row first: blue under red
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC screen = GetDC(nullptr);
  // CBM_INIT is what makes the call copy `pixels`; the depth of the new bitmap comes from the DC,
  // not from the header.
  HBITMAP bitmap = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, pixels, &info, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm{};
  GetObjectA(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(bm.bmHeight, 2);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 255));
  SelectObject(dc, previous);
  DeleteObject(bitmap);

  // This relies on the earlier bitmap having been selected back into `dc` above. With the 32-bit
  // one still in place, the DC would no longer be monochrome, although the header passed says 32
  // bits either way.
  HBITMAP monochrome = CreateDIBitmap(dc, &info.bmiHeader, 0, nullptr, nullptr, 0);
  GetObjectA(monochrome, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);  // a fresh memory DC holds a monochrome bitmap
  DeleteObject(monochrome);
  EXPECT_EQ(CreateDIBitmap(screen, nullptr, 0, nullptr, nullptr, 0), nullptr);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST(BitmapFormats, SetDIBitsToDeviceDrawsABandOfScanLines) {
  MemoryCanvas canvas(2, 4, RGB(0, 0, 0));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD band[] = {0x00FF0000, 0x00FF0000, 0x0000FF00, 0x0000FF00};  // scan lines 1 and 2
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 2, 4, 0, 0, 1, 2, band, &info, DIB_RGB_COLORS), 2);
  // Scan line 0 is the DIB's bottom row: lines 1 and 2 land on rows 2 and 1.
  EXPECT_EQ(canvas.At(0, 3), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(0, 2), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(SetDIBitsToDevice(nullptr, 0, 0, 2, 4, 0, 0, 1, 2, band, &info, DIB_RGB_COLORS), 0);
}

}  // namespace
}  // namespace quenkar::test_support
