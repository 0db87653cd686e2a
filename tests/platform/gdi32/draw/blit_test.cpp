// BitBlt, StretchBlt and PatBlt: every raster operation, format conversion, stretching,
// mirroring, overlap and clipping.
#include <cstdio>
#include <string>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Blits between small memory canvases and compares single pixels or letter pictures with known
// values. For raster operations the values come from Expected, a bit-by-bit model that the
// parameterised cases hold against BitBlt. The Stretch fixture paints a source whose pixels all
// differ, and Letters turns a result into text, so a moved or mirrored pixel shows up. A test that
// selects its own brush or bitmap takes it out of the DC, or deletes the DC, before it deletes the
// object.
constexpr COLORREF kD = RGB(0x3C, 0x3C, 0x3C), kS = RGB(0x0F, 0x33, 0x55),
                   kP = RGB(0x55, 0x0F, 0x33);

// The expected colour bits of a raster operation from its truth table.
COLORREF Expected(DWORD rop, COLORREF p, COLORREF s, COLORREF d) {
  const unsigned table = (rop >> 16) & 0xFF;
  COLORREF r = 0;
  for (int bit = 0; bit < 24; ++bit) {
    // The pattern is bit 2 of the index, the source bit 1 and the destination bit 0. SRCCOPY has
    // table 0xCC, whose set bits 2, 3, 6 and 7 are the indexes with the source bit on, so the
    // result equals the source.
    const unsigned i = ((p >> bit) & 1) << 2 | ((s >> bit) & 1) << 1 | ((d >> bit) & 1);
    r |= COLORREF((table >> i) & 1) << bit;
  }
  return r;
}

class RasterOperations : public ::testing::TestWithParam<DWORD> {};

// Named by the truth table's byte: RopCC is SRCCOPY.
std::string RopName(const ::testing::TestParamInfo<DWORD>& info) {
  // Google Test needs these names unique within an instantiation and without punctuation. "Rop",
  // two hex digits and the terminator take six bytes.
  char name[8];
  std::snprintf(name, sizeof name, "Rop%02X", unsigned(info.param >> 16) & 0xFFu);
  return name;
}

TEST_P(RasterOperations, FollowTheirTruthTable) {
  const DWORD rop = GetParam();
  // One pixel tries a whole table: in the red byte 0x55, 0x0F and 0x3C combine, from bit 7 down,
  // to the indexes 0, 4, 1, 5, 3, 7, 2 and 6. The pixels on either side must keep kD.
  MemoryCanvas dst(3, 1, kD), src(3, 1, kS);
  HBRUSH brush = CreateSolidBrush(kP);
  SelectObject(dst.dc(), brush);
  EXPECT_TRUE(BitBlt(dst.dc(), 1, 0, 1, 1, src.dc(), 0, 0, rop));
  EXPECT_EQ(dst.At(1, 0), Expected(rop, kP, kS, kD)) << std::hex << rop;
  EXPECT_EQ(dst.At(0, 0), kD);
  EXPECT_EQ(dst.At(2, 0), kD);
  SelectObject(dst.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(Named, RasterOperations,
                         ::testing::Values(SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE,
                                           NOTSRCCOPY, NOTSRCERASE, MERGECOPY, MERGEPAINT, PATCOPY,
                                           PATPAINT, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS),
                         RopName);

// Every one of the 256 truth tables goes through the same evaluator.
INSTANTIATE_TEST_SUITE_P(All, RasterOperations,
                         ::testing::Range(DWORD(0), DWORD(256 << 16), DWORD(0x10 << 16)), RopName);
// Steps of 0x1D from 0x07 reach nine tables, 0x07, 0x24 and on to 0xEF, that the steps of 0x10
// miss. The low word of these codes is zero, so the table byte alone has to decide the result.
INSTANTIATE_TEST_SUITE_P(Odd, RasterOperations,
                         ::testing::Range(DWORD(0x07 << 16), DWORD(256 << 16), DWORD(0x1D << 16)),
                         RopName);

TEST(Blit, OperationsNeedingASourceFailWithout) {
  MemoryCanvas dst(2, 1, kD);
  // A source is needed when the result depends on the source bit. A null source DC therefore fails
  // for SRCCOPY but not for BLACKNESS, and PatBlt, which takes no source, refuses SRCCOPY.
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 0));
  EXPECT_FALSE(PatBlt(dst.dc(), 0, 0, 1, 1, SRCCOPY));
  EXPECT_TRUE(PatBlt(dst.dc(), 1, 0, 1, 1, DSTINVERT));
  EXPECT_EQ(dst.At(1, 0), RGB(0xC3, 0xC3, 0xC3));
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, dst.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 0, 5, dst.dc(), 0, 0, SRCCOPY));  // empty
}

TEST(Blit, MonochromeSourceTakesTheDestinationsTextAndBackground) {
  // The highest bit is x = 0, and the second byte pads the row to 16 bits. A 0 takes the text
  // colour and a 1 the background, here palette entry 0, which must come out black.
  const BYTE bits[] = {0x40, 0};  // 0 1
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC monoDC = CreateCompatibleDC(nullptr);
  SelectObject(monoDC, mono);
  MemoryCanvas dst(2, 1, kD);
  SetTextColor(dst.dc(), RGB(255, 0, 0));
  SetBkColor(dst.dc(), PALETTEINDEX(0));
  SetTextColor(monoDC, RGB(0, 255, 0));  // the source DC's colours do not matter
  BitBlt(dst.dc(), 0, 0, 2, 1, monoDC, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(dst.At(1, 0), RGB(0, 0, 0));
  DeleteDC(monoDC);
  DeleteObject(mono);
}

TEST(Blit, ColourToMonochromeComparesWithTheSourceBackground) {
  MemoryCanvas src(3, 1, RGB(1, 2, 3));
  SetPixel(src.dc(), 1, 0, RGB(9, 9, 9));
  // Pixels equal to this background become 1, white, and the others 0, black: x = 0 and 2 match, x
  // = 1 does not.
  SetBkColor(src.dc(), RGB(1, 2, 3));
  HBITMAP mono = CreateBitmap(3, 1, 1, 1, nullptr);
  HDC monoDC = CreateCompatibleDC(nullptr);
  SelectObject(monoDC, mono);
  BitBlt(monoDC, 0, 0, 3, 1, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(monoDC, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(monoDC, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(monoDC, 2, 0), RGB(255, 255, 255));
  // Monochrome to monochrome copies bits.
  HBITMAP other = CreateBitmap(3, 1, 1, 1, nullptr);
  HDC otherDC = CreateCompatibleDC(nullptr);
  SelectObject(otherDC, other);
  // A colour comparison against black would invert the picture, so an unchanged one shows that
  // bits were copied.
  SetBkColor(monoDC, RGB(0, 0, 0));
  BitBlt(otherDC, 0, 0, 3, 1, monoDC, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(otherDC, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(otherDC, 1, 0), RGB(0, 0, 0));
  // SetPixel on monochrome picks the nearer of black and white.
  EXPECT_EQ(SetPixel(otherDC, 1, 0, RGB(128, 128, 127)), RGB(255, 255, 255));
  // The two colours lie either side of the midpoint 3 * 255 / 2 = 382.5: channels adding up to 383
  // give white, 382 black.
  EXPECT_EQ(SetPixel(otherDC, 1, 0, RGB(128, 127, 127)), RGB(0, 0, 0));
  DeleteDC(monoDC);
  DeleteDC(otherDC);
  DeleteObject(mono);
  DeleteObject(other);
}

TEST(Blit, BlitsKeepTheFourthByteAndPrimitivesClearIt) {
  MemoryCanvas canvas(2, 1);
  // WHITENESS sets all 32 bits of a pixel, while SetPixel stores a zero top byte. The 32-bit
  // GetDIBits below hands over the stored values, so the difference shows.
  PatBlt(canvas.dc(), 0, 0, 2, 1, WHITENESS);
  SetPixel(canvas.dc(), 0, 0, RGB(255, 255, 255));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  DWORD pixels[2] = {};
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap(), 0, 1, pixels, &info, DIB_RGB_COLORS), 1);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(pixels[0], 0x00FFFFFFu);
  EXPECT_EQ(pixels[1], 0xFFFFFFFFu);
  EXPECT_EQ(canvas.At(1, 0), RGB(255, 255, 255));  // GetPixel ignores it
}

TEST(Blit, OverlappingCopiesReadBeforeWriting) {
  // A shift of +1 catches a copy that runs from the top left and rereads pixels it has just
  // written; -1 catches one that runs the other way.
  for (int shift : {1, -1}) {
    MemoryCanvas canvas(6, 6, RGB(0, 0, 0));
    for (int i = 0; i < 6; ++i) {
      SetPixel(canvas.dc(), i, i, RGB(10 * i, 0, 0));
      SetPixel(canvas.dc(), i, 5 - i, RGB(0, 10 * i, 0));
    }
    // Holds the original pixels, both to work out the expected values and to restore the canvas
    // between operations.
    MemoryCanvas copy(6, 6);
    BitBlt(copy.dc(), 0, 0, 6, 6, canvas.dc(), 0, 0, SRCCOPY);
    for (DWORD rop : {SRCCOPY, SRCINVERT}) {
      BitBlt(canvas.dc(), 1 + shift, 1 + shift, 4, 4, canvas.dc(), 1, 1, rop);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          const COLORREF before = copy.At(1 + x, 1 + y);
          const COLORREF target = copy.At(1 + shift + x, 1 + shift + y);
          EXPECT_EQ(canvas.At(1 + shift + x, 1 + shift + y),
                    rop == SRCCOPY ? before : (before ^ target))
              << shift << " " << x << "," << y;
        }
      BitBlt(canvas.dc(), 0, 0, 6, 6, copy.dc(), 0, 0, SRCCOPY);
    }
  }
}

TEST(Blit, ClippedToBothSurfaces) {
  MemoryCanvas src(2, 2, kS), dst(4, 4, kD);
  // Both rectangles start at x = -1, so source (0, 0) belongs at destination (0, 1). Trimming the
  // left edge must move both sides together, and just the 2 x 2 pixels the source has are drawn.
  BitBlt(dst.dc(), -1, 1, 6, 6, src.dc(), -1, 0, SRCCOPY);
  EXPECT_EQ(dst.Picture(kS), "....\n##..\n##..\n....\n");
}

TEST(Blit, NegativeSizesDescribeTheSameRectangleWithoutMirroring) {
  MemoryCanvas src(2, 1, RGB(0, 0, 0));
  SetPixel(src.dc(), 0, 0, RGB(255, 0, 0));
  MemoryCanvas dst(3, 1, kD);
  // From x = 3 a width of -2 covers columns 1 and 2; the source from x = 2 covers columns 0 and 1.
  // One width serves both sides, so left stays left.
  BitBlt(dst.dc(), 3, 0, -2, 1, src.dc(), 2, 0, SRCCOPY);
  EXPECT_EQ(dst.At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(dst.At(2, 0), RGB(0, 0, 0));
}

// A 3 x 2 source with distinct pixels, and its picture in letters.
class Stretch : public ::testing::Test {
 protected:
  Stretch() : src_(3, 2) {
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) SetPixel(src_.dc(), x, y, Colour(x, y));
  }
  // Red tells the column, 40, 80 or 120, and green the row.
  static COLORREF Colour(int x, int y) { return RGB(40 * (x + 1), 100 * y, 7); }
  static std::string Letters(const MemoryCanvas& c, int w, int h) {
    std::string out;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // A pixel that matches no source colour stays '.', so a blended one would stand out.
        char letter = '.';
        for (int sy = 0; sy < 2; ++sy)
          for (int sx = 0; sx < 3; ++sx)
            if (c.At(x, y) == Colour(sx, sy)) letter = char('a' + sx + 3 * sy);
        out += letter;
      }
      out += '\n';
    }
    return out;
  }
  MemoryCanvas src_;
};

TEST_F(Stretch, SameSizeIsBitBlt) {
  MemoryCanvas dst(3, 2);
  StretchBlt(dst.dc(), 0, 0, 3, 2, src_.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 3, 2), "abc\ndef\n");
}

TEST_F(Stretch, EnlargingRepeatsNearestPixels) {
  MemoryCanvas dst(6, 4);
  StretchBlt(dst.dc(), 0, 0, 6, 4, src_.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 6, 4), "aabbcc\naabbcc\nddeeff\nddeeff\n");
  // Column x reads source column x * 3 / 5 rounded down, 0 0 1 1 2, hence aabbc; rows use y * 2 /
  // 3, 0 0 1.
  StretchBlt(dst.dc(), 0, 0, 5, 3, src_.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 5, 3), "aabbc\naabbc\nddeef\n");
}

TEST_F(Stretch, OppositeSignsMirror) {
  MemoryCanvas dst(3, 2);
  // Mirroring is decided per axis, by whether the source and destination signs differ there.
  StretchBlt(dst.dc(), 3, 0, -3, 2, src_.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 3, 2), "cba\nfed\n");
  StretchBlt(dst.dc(), 0, 2, 3, -2, src_.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 3, 2), "def\nabc\n");
  StretchBlt(dst.dc(), 0, 0, 3, 2, src_.dc(), 3, 2, -3, -2, SRCCOPY);
  EXPECT_EQ(Letters(dst, 3, 2), "fed\ncba\n");
  StretchBlt(dst.dc(), 3, 2, -3, -2, src_.dc(), 3, 2, -3, -2, SRCCOPY);  // both: upright
  EXPECT_EQ(Letters(dst, 3, 2), "abc\ndef\n");
}

TEST(StretchShrink, ModesCombineTheCoveredPixels) {
  // 4 x 1 monochrome source 1 0 1 1 shrunk to 2 x 1: blocks (1 0) and (1 1).
  const BYTE bits[] = {0xB0, 0};
  HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
  HDC src = CreateCompatibleDC(nullptr);
  SelectObject(src, mono);
  // For block (1 0) BLACKONWHITE ANDs to 0, WHITEONBLACK ORs to 1 and COLORONCOLOR keeps the first
  // pixel, 1. Block (1 1) gives 1 in each mode.
  const struct {
    int mode;
    COLORREF first;
  } cases[] = {{BLACKONWHITE, RGB(0, 0, 0)},
               {WHITEONBLACK, RGB(255, 255, 255)},
               {COLORONCOLOR, RGB(255, 255, 255)}};
  for (const auto& c : cases) {
    HBITMAP out = CreateBitmap(2, 1, 1, 1, nullptr);
    HDC dst = CreateCompatibleDC(nullptr);
    SelectObject(dst, out);
    SetStretchBltMode(dst, c.mode);
    StretchBlt(dst, 0, 0, 2, 1, src, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dst, 0, 0), c.first) << c.mode;
    EXPECT_EQ(GetPixel(dst, 1, 0), RGB(255, 255, 255)) << c.mode;
    DeleteDC(dst);
    DeleteObject(out);
  }
  DeleteDC(src);
  DeleteObject(mono);
}

TEST(PatBlt, PaintsTheBrushPatternThroughTheOperation) {
  MemoryCanvas canvas(4, 1, RGB(0x0F, 0x0F, 0x0F));
  HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0x00, 0xFF));
  SelectObject(canvas.dc(), brush);
  PatBlt(canvas.dc(), 0, 0, 2, 1, PATCOPY);
  // XOR per channel: 0x0F with 0xF0, 0x00 and 0xFF gives 0xFF, 0x0F and 0xF0.
  PatBlt(canvas.dc(), 2, 0, 1, 1, PATINVERT);
  EXPECT_EQ(canvas.At(0, 0), RGB(0xF0, 0x00, 0xFF));
  EXPECT_EQ(canvas.At(2, 0), RGB(0xFF, 0x0F, 0xF0));
  EXPECT_EQ(canvas.At(3, 0), RGB(0x0F, 0x0F, 0x0F));
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

}  // namespace
}  // namespace quenkar::test_support
