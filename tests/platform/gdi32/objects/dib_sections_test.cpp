// DIB sections: which headers CreateDIBSection takes, what GetObjectA reports, and the bits the
// program holds staying in step with what GDI draws and reads.
#include <cstring>
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Creates DIB sections from many headers and checks the handle, the structures GetObjectA fills
// and the memory shared between program and GDI. DibInfo builds the header with its table or
// masks, Section owns the resulting bitmap, and RowOf, PixelAt and SetPixelAt work on the bits
// directly, without GDI. The tests alternate between the two routes: they write through the
// pointer and read through a DC, then draw through a DC and read through the pointer. A section is
// selected out of its DC before its Section object goes out of scope, since the destructor deletes
// the bitmap.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A BITMAPINFO with room for a full colour table (or the three masks).
struct DibInfo {
  // The header must stay first with `tail` right behind it, because info() passes the whole object
  // off as a BITMAPINFO. GDI looks for the colour table or the masks directly after the header.
  BITMAPINFOHEADER header{};
  DWORD tail[256]{};

  DibInfo(LONG width, LONG height, WORD bits, DWORD compression = BI_RGB) {
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = compression;
  }
  // The masks take the place of the first three table entries. They count only with BI_BITFIELDS,
  // which the constructor has to be given, as this does not set it.
  DibInfo& Masks(DWORD red, DWORD green, DWORD blue) {
    tail[0] = red, tail[1] = green, tail[2] = blue;
    return *this;
  }
  // A COLORREF keeps red in its low byte, a table entry keeps blue there, so the outer bytes swap:
  // kRed, 0x0000FF, is stored as 0xFF0000. A `used` of 0 means the full table for the depth, in
  // which the entries not listed stay black. No more than 256 colours fit.
  DibInfo& Colors(std::initializer_list<COLORREF> colors, DWORD used = 0) {
    int i = 0;
    for (COLORREF c : colors) tail[i++] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
    header.biClrUsed = used;
    return *this;
  }
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
  BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// Owns the bitmap, and with it the memory `bits` points to. Copying is disabled because two owners
// would delete the same handle. If creation fails, `bitmap` is null, which tests check before they
// go on.
struct Section {
  HBITMAP bitmap = nullptr;
  BYTE* bits = nullptr;
  explicit Section(const DibInfo& info, UINT usage = DIB_RGB_COLORS, HDC dc = nullptr) {
    void* p = nullptr;
    bitmap = CreateDIBSection(dc, info.info(), usage, &p, nullptr, 0);
    bits = static_cast<BYTE*>(p);
  }
  ~Section() { DeleteObject(bitmap); }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
};

// The packed value of pixel (x, y) (top-down image coordinates): an index, a 16-bit word, or
// 24/32 bits read little-endian.
DWORD& Word(BYTE* p) {
  return *reinterpret_cast<DWORD*>(p);
}

// Finds the image row `y`, counted from the top, in either orientation. A positive height stores
// the bottom row first: with width 4, 8 bits and height 2, the stride is 4 and row 0 starts at
// byte 4; with height -2 it starts at byte 0. The product is formed in long long so that a large
// width cannot overflow it.
BYTE* RowOf(BYTE* bits, const BITMAPINFOHEADER& h, int y) {
  const long long stride = ((long long)h.biWidth * h.biBitCount + 31) / 32 * 4;
  const int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  return bits + stride * (h.biHeight > 0 ? rows - 1 - y : y);
}

// Returns the raw stored value, not a colour, so two values that look alike on screen can still be
// told apart. Nothing checks x and y; they must lie inside the image.
DWORD PixelAt(BYTE* bits, const BITMAPINFOHEADER& h, int x, int y) {
  const BYTE* row = RowOf(bits, h, y);
  switch (h.biBitCount) {
    case 1:
      // Pixels fill a byte from its high bit: x = 1 shifts by 6, x = 7 by 0. At 4 bits, even
      // columns likewise take the high half.
      return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
      return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    case 8:
      return row[x];
    case 16:
      return DWORD(row[2 * x] | row[2 * x + 1] << 8);
    case 24:
      return DWORD(row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16);
    default: {
      DWORD v;
      std::memcpy(&v, row + 4 * x, 4);
      return v;
    }
  }
}

// The counterpart of PixelAt, with the same layout. Below 8 bits, pixels share a byte, so the old
// field is cleared and the new value merged in to keep the neighbours. The value is not masked
// there and must fit the depth: a 2 written at 1 bit would spill into the next pixel.
void SetPixelAt(BYTE* bits, const BITMAPINFOHEADER& h, int x, int y, DWORD value) {
  BYTE* row = RowOf(bits, h, y);
  switch (h.biBitCount) {
    case 1:
      row[x / 8] = BYTE((row[x / 8] & ~(0x80 >> (x % 8))) | (value << (7 - x % 8)));
      break;
    case 4: {
      const int shift = x % 2 ? 0 : 4;
      row[x / 2] = BYTE((row[x / 2] & ~(0xF << shift)) | value << shift);
      break;
    }
    case 8:
      row[x] = BYTE(value);
      break;
    case 16:
      row[2 * x] = BYTE(value), row[2 * x + 1] = BYTE(value >> 8);
      break;
    case 24:
      row[3 * x] = BYTE(value), row[3 * x + 1] = BYTE(value >> 8);
      row[3 * x + 2] = BYTE(value >> 16);
      break;
    default:
      std::memcpy(row + 4 * x, &value, 4);
      break;
  }
}

struct CreateCase {
  const char* name;
  DibInfo info;
  LONG stride;  // 0: the call fails
  // Compared only when the call is expected to fail.
  DWORD error = 0;
  UINT usage = DIB_RGB_COLORS;
  HANDLE section = nullptr;
};

// Works on its own copy and changes nothing but the size claimed. For 124 the bytes beyond the
// real header come from the zeroed `tail`, so the larger size still covers memory of the object.
DibInfo WithSize(DibInfo info, DWORD size) {
  info.header.biSize = size;
  return info;
}

DibInfo WithColors(DibInfo info, DWORD used) {
  info.header.biClrUsed = used;
  return info;
}

TEST(DibSections, CreationTakesTheDocumentedHeadersAndRefusesTheRest) {
  // Strides round up to 32 bits: 33 pixels of 1 bit need 64 bits, or 8 bytes; 9 of 4 bits need 36,
  // also 8 bytes; 3 of 24 bits need 72, so 12 bytes. Among the refusals, 0xFC00 and 0x07E0 share
  // bit 0x0400, 0xF0F0 is not one run of bits, and 17 colours exceed the 16 that 4 bits can index.
  const CreateCase cases[] = {
      {"1 bit", DibInfo(33, 2, 1), 8},
      {"4 bits", DibInfo(9, 2, 4), 8},
      {"8 bits top-down", DibInfo(5, -3, 8), 8},
      {"16 bits", DibInfo(3, 2, 16), 8},
      {"16 bits 5-6-5", DibInfo(3, 2, 16, BI_BITFIELDS).Masks(0xF800, 0x07E0, 0x001F), 8},
      {"24 bits", DibInfo(3, 2, 24), 12},
      {"32 bits top-down", DibInfo(3, -2, 32), 12},
      {"32 bits masks", DibInfo(3, 2, 32, BI_BITFIELDS).Masks(0xFF, 0xFF00, 0xFF0000), 12},
      {"a larger header", WithSize(DibInfo(4, 4, 32), 124), 16},
      {"a header too small", WithSize(DibInfo(4, 4, 32), 12), 0, ERROR_INVALID_PARAMETER},
      {"no depth", DibInfo(4, 4, 0), 0, ERROR_INVALID_PARAMETER},
      {"an odd depth", DibInfo(4, 4, 3), 0, ERROR_INVALID_PARAMETER},
      {"64 bits", DibInfo(4, 4, 64), 0, ERROR_INVALID_PARAMETER},
      {"run-length", DibInfo(4, 4, 8, BI_RLE8), 0, ERROR_INVALID_PARAMETER},
      {"run-length top-down", DibInfo(4, -4, 8, BI_RLE8), 0, ERROR_INVALID_PARAMETER},
      {"PNG", DibInfo(4, 4, 32, BI_PNG), 0, ERROR_INVALID_PARAMETER},
      {"masks at 24 bits", DibInfo(4, 4, 24, BI_BITFIELDS).Masks(0xFF, 0xFF00, 0xFF0000), 0,
       ERROR_INVALID_PARAMETER},
      {"overlapping masks", DibInfo(4, 4, 16, BI_BITFIELDS).Masks(0xFC00, 0x07E0, 0x001F), 0,
       ERROR_INVALID_PARAMETER},
      {"a mask with holes", DibInfo(4, 4, 32, BI_BITFIELDS).Masks(0xF0F0, 0xF0000, 0xF), 0,
       ERROR_INVALID_PARAMETER},
      {"no width", DibInfo(0, 4, 32), 0, ERROR_INVALID_PARAMETER},
      {"a negative width", DibInfo(-4, 4, 32), 0, ERROR_INVALID_PARAMETER},
      {"no height", DibInfo(4, 0, 32), 0, ERROR_INVALID_PARAMETER},
      {"more colours than the depth has", WithColors(DibInfo(4, 4, 4), 17), 0,
       ERROR_INVALID_PARAMETER},
      {"a colour count of -1", WithColors(DibInfo(4, 4, 8), 0xFFFFFFFF), 0,
       ERROR_INVALID_PARAMETER},
      {"more pixels than memory", DibInfo(0x7FFFFFFF, 0x7FFFFFFF, 32), 0, ERROR_NOT_ENOUGH_MEMORY},
      {"an unknown usage", DibInfo(4, 4, 32), 0, ERROR_INVALID_PARAMETER, 7},
      {"a file mapping", DibInfo(4, 4, 32), 0, ERROR_INVALID_PARAMETER, DIB_RGB_COLORS,
       HANDLE(0x1234)},
      {"palette colours without a DC", DibInfo(4, 4, 8), 0, ERROR_INVALID_PARAMETER,
       DIB_PAL_COLORS},
  };
  for (const CreateCase& c : cases) {
    SetLastError(0);
    // Starts as a non-null value, so a failing call must actively reset the pointer to pass.
    void* bits = reinterpret_cast<void*>(0x5678);
    HBITMAP bitmap = CreateDIBSection(nullptr, c.info.info(), c.usage, &bits, c.section, 0);
    if (!c.stride) {
      EXPECT_EQ(bitmap, nullptr) << c.name;
      EXPECT_EQ(bits, nullptr) << c.name;
      EXPECT_EQ(GetLastError(), c.error) << c.name;
      continue;
    }
    ASSERT_NE(bitmap, nullptr) << c.name;
    ASSERT_NE(bits, nullptr) << c.name;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bits) % 4, 0u) << c.name;
    const LONG rows = c.info.header.biHeight < 0 ? -c.info.header.biHeight : c.info.header.biHeight;
    // New sections start out all zero, over the full stride of each row.
    const std::vector<BYTE> zero(std::size_t(c.stride * rows), 0);
    EXPECT_EQ(std::memcmp(bits, zero.data(), zero.size()), 0) << c.name;
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), int(sizeof bm)) << c.name;
    EXPECT_EQ(bm.bmWidthBytes, c.stride) << c.name;
    EXPECT_EQ(bm.bmHeight, rows) << c.name;
    EXPECT_EQ(bm.bmBitsPixel, c.info.header.biBitCount) << c.name;
    // The address reported is the very one the creation call handed out.
    EXPECT_EQ(bm.bmBits, bits) << c.name;
    EXPECT_TRUE(DeleteObject(bitmap)) << c.name;
  }
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(DibSections, GetObjectGivesABitmapOrTheWholeDibSection) {
  // Five 16-bit pixels need 10 bytes, padded to 12, so three rows give the 36 expected in
  // biSizeImage. The 32-bit section has 20-byte rows and 60 bytes.
  Section dib(DibInfo(5, -3, 16, BI_BITFIELDS).Masks(0xF800, 0x07E0, 0x001F));
  Section plain(DibInfo(5, 3, 32));
  // Asked for the size, the call names the BITMAP, even though a DIBSECTION can be had.
  EXPECT_EQ(GetObjectA(dib.bitmap, 0, nullptr), int(sizeof(BITMAP)));

  alignas(8) BYTE buffer[sizeof(DIBSECTION) + 8];
  // The size selects the structure: below a BITMAP nothing, from there up to one byte short of a
  // DIBSECTION the BITMAP alone, and from the full size on the DIBSECTION. No structure is copied
  // in part.
  EXPECT_EQ(GetObjectA(dib.bitmap, sizeof(BITMAP) - 1, buffer), 0);
  EXPECT_EQ(GetObjectA(dib.bitmap, sizeof(DIBSECTION) - 1, buffer), int(sizeof(BITMAP)));
  EXPECT_EQ(GetObjectA(dib.bitmap, sizeof buffer, buffer), int(sizeof(DIBSECTION)));
  DIBSECTION ds;
  std::memcpy(&ds, buffer, sizeof ds);
  EXPECT_EQ(ds.dsBm.bmWidth, 5);
  EXPECT_EQ(ds.dsBm.bmHeight, 3);
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 12);
  EXPECT_EQ(ds.dsBm.bmBits, dib.bits);
  EXPECT_EQ(ds.dsBmih.biSize, sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(ds.dsBmih.biHeight, -3);  // the orientation asked for
  EXPECT_EQ(ds.dsBmih.biCompression, DWORD(BI_BITFIELDS));
  EXPECT_EQ(ds.dsBmih.biSizeImage, 36u);
  EXPECT_EQ(ds.dsBitfields[0], 0xF800u);
  EXPECT_EQ(ds.dsBitfields[1], 0x07E0u);
  EXPECT_EQ(ds.dsBitfields[2], 0x001Fu);
  EXPECT_EQ(ds.dshSection, nullptr);
  EXPECT_EQ(ds.dsOffset, 0u);

  ASSERT_EQ(GetObjectA(plain.bitmap, sizeof ds, &ds), int(sizeof ds));
  EXPECT_EQ(ds.dsBmih.biSizeImage, 60u);
  EXPECT_EQ(ds.dsBitfields[0], 0xFF0000u);  // what BI_RGB's 32 bits mean

  HBITMAP device = CreateBitmap(5, 3, 1, 32, nullptr);
  BITMAP bm{};
  // A device bitmap yields just the BITMAP even into a buffer with room for more, and its bmBits
  // is null because the program has no direct view of its pixels.
  EXPECT_EQ(GetObjectA(device, sizeof ds, &ds), int(sizeof bm));
  std::memcpy(&bm, &ds, sizeof bm);
  EXPECT_EQ(bm.bmBits, nullptr);
  DeleteObject(device);
}

struct RoundTripCase {
  const char* name;
  DibInfo info;
  // `red` is written through the pointer and must show as kRed; `blue` is what GDI must store
  // after painting kBlue. At 1 bit these are the indices 0 and 1, and with red's mask at 0xFF red
  // is 0x0000FF.
  DWORD red, blue;  // how the rows hold those colours
};

// A pixel written through the pointer is what the next BitBlt reads; what FillRect paints is in
// the bits when it returns; pixels GDI did not draw keep their exact value, even where two
// values read as one colour (a repeated table entry, 5-5-5's unused top bit, 32 bits' fourth
// byte).
TEST(DibSections, BitsAndDrawingSeeEachOther) {
  // The last three cases use a red that is not the plain encoding: index 2 repeats entry 1, 0xFC00
  // is 0x7C00 with the spare bit set, and 0x80FF0000 has a filled fourth byte. A write-back that
  // converted the whole picture from colours again would lose them.
  const RoundTripCase cases[] = {
      {"1 bit", DibInfo(4, 2, 1).Colors({kRed, kBlue}), 0, 1},
      {"4 bits", DibInfo(4, 2, 4).Colors({0, kRed, kBlue}), 1, 2},
      {"8 bits of 3 colours", DibInfo(4, 2, 8).Colors({0, kRed, kBlue}, 3), 1, 2},
      {"8 bits top-down", DibInfo(4, -2, 8).Colors({0, kRed, kBlue}), 1, 2},
      {"16 bits", DibInfo(4, 2, 16), 0x7C00, 0x001F},
      {"16 bits 5-6-5", DibInfo(4, 2, 16, BI_BITFIELDS).Masks(0xF800, 0x07E0, 0x001F), 0xF800,
       0x001F},
      {"24 bits", DibInfo(4, 2, 24), 0xFF0000, 0x0000FF},
      {"32 bits", DibInfo(4, 2, 32), 0xFF0000, 0x0000FF},
      {"32 bits top-down", DibInfo(4, -2, 32), 0xFF0000, 0x0000FF},
      {"32 bits red low", DibInfo(4, 2, 32, BI_BITFIELDS).Masks(0xFF, 0xFF00, 0xFF0000), 0x0000FF,
       0xFF0000},
      {"a repeated table entry", DibInfo(4, 2, 8).Colors({0, kRed, kRed, kBlue}), 2, 3},
      {"16 bits' top bit", DibInfo(4, 2, 16), 0xFC00, 0x001F},
      {"32 bits' fourth byte", DibInfo(4, 2, 32), 0x80FF0000, 0x0000FF},
  };
  for (const RoundTripCase& c : cases) {
    Section dib(c.info);
    ASSERT_NE(dib.bitmap, nullptr) << c.name;
    const BITMAPINFOHEADER& h = c.info.header;
    // Read before anything is written, as the reference for a pixel that no step touches.
    const DWORD background = PixelAt(dib.bits, h, 0, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, dib.bitmap);
    ASSERT_NE(previous, nullptr) << c.name;

    // Goes straight into memory with no GDI call to announce it, so the blit below has to pick up
    // the change by itself.
    SetPixelAt(dib.bits, h, 1, 0, c.red);
    MemoryCanvas canvas(4, 2, RGB(9, 9, 9));
    ASSERT_TRUE(BitBlt(canvas.dc(), 0, 0, 4, 2, dc, 0, 0, SRCCOPY)) << c.name;
    EXPECT_EQ(canvas.At(1, 0), kRed) << c.name;
    EXPECT_EQ(GetPixel(dc, 1, 0), kRed) << c.name;

    // Right and bottom edges are exclusive, so this box covers pixel (2, 1) alone.
    const RECT box{2, 1, 3, 2};
    HBRUSH blue = CreateSolidBrush(kBlue);
    FillRect(dc, &box, blue);
    DeleteObject(blue);
    EXPECT_EQ(PixelAt(dib.bits, h, 2, 1), c.blue) << c.name;
    // The pixel on the other row must keep its exact value, and the next check looks at a
    // neighbour of the painted one. At 4 bits, pixels 2 and 3 share a byte, so that check also
    // catches a write that replaces the whole byte.
    EXPECT_EQ(PixelAt(dib.bits, h, 1, 0), c.red) << c.name;
    EXPECT_EQ(PixelAt(dib.bits, h, 3, 1), background) << c.name;

    SelectObject(dc, previous);
    DeleteDC(dc);
  }
}

// The DIB calls read and write the same bits: SetDIBits into the section, GetDIBits of the
// program's writes, SetDIBitsToDevice and StretchBlt onto its DC.
TEST(DibSections, DibCallsReadAndWriteTheSameBits) {
  // The negative height puts the top row first, so the section's memory has the same order as
  // `rows` and can be compared directly.
  DibInfo info(2, -2, 32);
  Section dib(info);
  const DWORD rows[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
  ASSERT_EQ(SetDIBits(nullptr, dib.bitmap, 0, 2, rows, info.info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(std::memcmp(dib.bits, rows, sizeof rows), 0);

  // Changes the first pixel behind GDI's back; GetDIBits must return this value rather than the
  // red set before.
  Word(dib.bits) = 0x00123456;
  HDC screen = GetDC(nullptr);
  DWORD back[4] = {};
  DibInfo asked(2, -2, 32);
  ASSERT_EQ(GetDIBits(screen, dib.bitmap, 0, 2, back, asked.info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(back[0], 0x00123456u);
  ReleaseDC(nullptr, screen);

  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, dib.bitmap);
  const DWORD band[2] = {0x00ABCDEF, 0x00FEDCBA};
  DibInfo one(2, -1, 32);
  // The one-line DIB goes to row 1 of the section. Each row is 2 * 4 = 8 bytes, so its pixels
  // appear at offsets 8 and 12.
  EXPECT_EQ(SetDIBitsToDevice(dc, 0, 1, 2, 1, 0, 0, 0, 1, band, one.info(), DIB_RGB_COLORS), 1);
  EXPECT_EQ(Word(dib.bits + 8), 0x00ABCDEFu);
  EXPECT_EQ(Word(dib.bits + 12), 0x00FEDCBAu);

  MemoryCanvas source(1, 1, RGB(1, 2, 3));
  ASSERT_TRUE(StretchBlt(dc, 0, 0, 2, 1, source.dc(), 0, 0, 1, 1, SRCCOPY));
  // RGB(1, 2, 3) becomes 0x00010203 because the section keeps red in the third byte, and the one
  // source pixel fills both columns.
  EXPECT_EQ(Word(dib.bits), 0x00010203u);
  EXPECT_EQ(Word(dib.bits + 4), 0x00010203u);
  SelectObject(dc, previous);
  DeleteDC(dc);
}

TEST(DibSections, ColourTablesAreReadAndChangedThroughTheDc) {
  DibInfo info(2, 1, 4);
  info.Colors({0, kRed, kBlue}, 3);
  Section dib(info);
  dib.bits[0] = 0x12;  // pixels 1 and 2: red, blue
  HDC dc = CreateCompatibleDC(nullptr);
  RGBQUAD table[4] = {};
  EXPECT_EQ(GetDIBColorTable(dc, 0, 4, table), 0u);  // the stock bitmap has none
  HGDIOBJ previous = SelectObject(dc, dib.bitmap);
  // The table has three entries, so requests are cut at its end: four from 0 give 3, four from 2
  // give 1, and one from 3 gives 0. Copying begins at the front of the array, which is why entry 2
  // turns up in table[0].
  EXPECT_EQ(GetDIBColorTable(dc, 0, 4, table), 3u);
  EXPECT_EQ(table[1].rgbRed, 255);
  EXPECT_EQ(GetDIBColorTable(dc, 2, 4, table), 1u);
  EXPECT_EQ(table[0].rgbBlue, 255);
  EXPECT_EQ(GetDIBColorTable(dc, 3, 1, table), 0u);
  // GetDIBits writes a colour table behind the header at 4 bits, so room for all 16 entries must
  // follow it.
  struct {
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, 1, 1, 4, BI_RGB, 0, 0, 0, 0, 0};
    RGBQUAD colors[16];
  } asked;
  DWORD row = 0;
  ASSERT_EQ(
      GetDIBits(dc, dib.bitmap, 0, 1, &row, reinterpret_cast<BITMAPINFO*>(&asked), DIB_RGB_COLORS),
      1);
  EXPECT_EQ(row & 0xFF, 0x12u);  // its own indices, through its own table
  EXPECT_EQ(asked.colors[2].rgbBlue, 255);
  // Entry 3 lies past the three colours in use and comes back black.
  EXPECT_EQ(asked.colors[3].rgbBlue, 0);

  const RGBQUAD green[4] = {{0, 255, 0, 0}, {0, 255, 0, 0}, {0, 255, 0, 0}, {0, 255, 0, 0}};
  EXPECT_EQ(SetDIBColorTable(dc, 1, 4, green), 2u);  // entries 1 and 2 of the three
  // Pixel 0 holds index 1, which was red. Changing the table recolours it at once, while the byte
  // in memory stays 0x12.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 255, 0));     // the pixels keep their indices
  EXPECT_EQ(dib.bits[0], 0x12);
  EXPECT_EQ(SetDIBColorTable(dc, 3, 1, green), 0u);
  SelectObject(dc, previous);
  DeleteDC(dc);

  Section direct(DibInfo(2, 1, 32));
  HDC other = CreateCompatibleDC(nullptr);
  previous = SelectObject(other, direct.bitmap);
  EXPECT_EQ(GetDIBColorTable(other, 0, 1, table), 0u);  // 32 bits have no table
  SelectObject(other, previous);
  DeleteDC(other);
}

// DIB_PAL_COLORS indices name entries of the DC's palette, taken once at creation.
TEST(DibSections, PaletteIndicesBecomeColoursAtCreation) {
  // With DIB_PAL_COLORS the table consists of 16-bit palette indices instead of colours, so two of
  // them take up just the first DWORD of `tail`.
  DibInfo info(2, 1, 8);
  info.header.biClrUsed = 2;
  const WORD indices[2] = {13, 16};  // the default palette's red and blue
  std::memcpy(info.tail, indices, sizeof indices);
  HDC dc = CreateCompatibleDC(nullptr);
  // The DC supplies the palette that the indices refer to; without one, creation fails.
  Section dib(info, DIB_PAL_COLORS, dc);
  ASSERT_NE(dib.bitmap, nullptr);
  // Pixel 0 keeps the initial index 0 and pixel 1 gets index 1, so the two pixels show the two
  // table entries in order.
  dib.bits[1] = 1;
  HGDIOBJ previous = SelectObject(dc, dib.bitmap);
  RGBQUAD table[2] = {};
  // The table now reads as real colours: the palette indices were turned into red and blue when
  // the section was created.
  ASSERT_EQ(GetDIBColorTable(dc, 0, 2, table), 2u);
  EXPECT_EQ(table[0].rgbRed, 255);
  EXPECT_EQ(table[1].rgbBlue, 255);
  EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
  EXPECT_EQ(GetPixel(dc, 1, 0), kBlue);
  SelectObject(dc, previous);
  DeleteDC(dc);
}

}  // namespace
}  // namespace quenkar::test_support
