// Drawing a bitmap with a transparent colour the classic way, worked through on 2 x 2 pixels:
// build a monochrome mask against the transparent colour, black out the transparent pixels of
// the image, then AND the mask and OR the image onto the target.
#include "tests/platform/user32/images/images_fixture.h"
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Walks a 2 x 2 image through masked drawing and checks the mask, the altered image and the final
// target. The fixture holds the image selected in imageDC_; BuildMask derives mask_ from it and
// changes the image in place, and DrawTransparent combines both at (10, 20) of a target, so it
// needs a mask built first. Since BuildMask blacks out the transparent pixels, a second build
// finds them only when given black. The last test does the same steps on a monochrome image
// without the fixture.
constexpr COLORREF kMagenta = RGB(255, 0, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                   kBlack = RGB(0, 0, 0), kTarget = RGB(0x99, 0x66, 0x33);

class TransparentMask : public ::testing::Test {
 protected:
  // The left column becomes magenta, and the right column red above green.
  TransparentMask() {
    // Rows top first, B G R X bytes.
    const BYTE bits[] = {0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0, 0};
    image_ = CreateBitmap(2, 2, 1, 32, bits);
    imageDC_ = CreateCompatibleDC(nullptr);
    SelectObject(imageDC_, image_);
  }
  // The DC goes first because a bitmap cannot be deleted while it is selected into one.
  ~TransparentMask() override {
    DeleteDC(imageDC_);
    DeleteObject(image_);
    DeleteObject(mask_);
  }

  void BuildMask(COLORREF transparent) {
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
    HDC maskDC = CreateCompatibleDC(nullptr);
    HGDIOBJ oldMask = SelectObject(maskDC, mask);
    // When a colour bitmap is copied to a monochrome one, pixels equal to the source DC's
    // background colour become 1 and all others 0.
    SetBkColor(imageDC_, transparent);
    BitBlt(maskDC, 0, 0, 2, 2, imageDC_, 0, 0, SRCCOPY);
    // Going back to colour, 1 expands to imageDC_'s background, the transparent colour, and 0 to
    // its text colour, black. Magenta ^ magenta is 0, while red ^ 0 stays red.
    BitBlt(imageDC_, 0, 0, 2, 2, maskDC, 0, 0, SRCINVERT);
    SelectObject(maskDC, oldMask);
    DeleteDC(maskDC);
    // Drops the mask of an earlier build; on the first call mask_ is still null.
    DeleteObject(mask_);
    mask_ = mask;
  }

  void DrawTransparent(HDC target) {
    HDC maskDC = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(maskDC, mask_);
    // White mask pixels keep the target and black ones clear it, given the target DC's default
    // black text and white background.
    BitBlt(target, 10, 20, 2, 2, maskDC, 0, 0, SRCAND);
    // The image is black where transparent, which leaves the target as it is, and elsewhere its
    // colours land on pixels just cleared.
    BitBlt(target, 10, 20, 2, 2, imageDC_, 0, 0, SRCPAINT);
    SelectObject(maskDC, old);
    DeleteDC(maskDC);
  }

  COLORREF MaskPixel(int x, int y) { return quenkar::test_support::PixelOf(mask_, x, y); }

  HBITMAP image_ = nullptr;
  HBITMAP mask_ = nullptr;
  HDC imageDC_ = nullptr;
};

TEST_F(TransparentMask, MaskIsBuiltAgainstTheTransparentColour) {
  EXPECT_EQ(GetPixel(imageDC_, 0, 0), kMagenta);
  BuildMask(kMagenta);
  EXPECT_EQ(MaskPixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(MaskPixel(0, 1), RGB(255, 255, 255));
  EXPECT_EQ(MaskPixel(1, 0), kBlack);
  EXPECT_EQ(MaskPixel(1, 1), kBlack);
  BITMAP bm{};
  GetObjectA(mask_, sizeof bm, &bm);
  // Two pixels at one bit each are rounded up to a 16-bit row.
  EXPECT_EQ(bm.bmWidthBytes, 2);
  // The image's transparent pixels are now black.
  EXPECT_EQ(GetPixel(imageDC_, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(imageDC_, 1, 0), kRed);
  EXPECT_EQ(GetPixel(imageDC_, 0, 1), kBlack);
  EXPECT_EQ(GetPixel(imageDC_, 1, 1), kGreen);
}

TEST_F(TransparentMask, AndThenOrLeavesTheTargetWhereTransparent) {
  BuildMask(kMagenta);
  BuildMask(kBlack);  // rebuilt on the blacked-out image, as a later draw does
  MemoryCanvas target(16, 24, kTarget);
  DrawTransparent(target.dc());
  EXPECT_EQ(target.At(10, 20), kTarget);
  EXPECT_EQ(target.At(11, 20), kRed);
  EXPECT_EQ(target.At(10, 21), kTarget);
  EXPECT_EQ(target.At(11, 21), kGreen);
}

TEST_F(TransparentMask, StaleTransparentColourMakesTheTransparentAreaBlack) {
  BuildMask(kMagenta);
  BuildMask(kMagenta);  // nothing is magenta any more: the mask is all 0
  MemoryCanvas target(16, 24, kTarget);
  DrawTransparent(target.dc());
  // An all-zero mask clears the whole 2 x 2 area, and ORing the black image pixels brings nothing
  // back.
  EXPECT_EQ(target.At(10, 20), kBlack);
  EXPECT_EQ(target.At(11, 20), kRed);
  EXPECT_EQ(target.At(10, 21), kBlack);
  EXPECT_EQ(target.At(11, 21), kGreen);
}

TEST_F(TransparentMask, TheTargetsBackgroundTintsTheTransparentArea) {
  BuildMask(kMagenta);
  BuildMask(kBlack);
  MemoryCanvas target(16, 24, kTarget);
  // The mask's 1 bits now expand to this colour instead of white, so the AND removes bits from the
  // target: 0x99 & 0xD4 is 0x90. The expected value needs a button face of D4 D0 C8.
  SetBkColor(target.dc(), GetSysColor(COLOR_BTNFACE));
  DrawTransparent(target.dc());
  EXPECT_EQ(target.At(10, 20), RGB(0x99 & 0xD4, 0x66 & 0xD0, 0x33 & 0xC8));
}

TEST_F(TransparentMask, StretchedDrawDoublesEveryPixel) {
  BuildMask(kMagenta);
  BuildMask(kBlack);
  MemoryCanvas target(16, 24, kTarget);
  HDC maskDC = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(maskDC, mask_);
  StretchBlt(target.dc(), 10, 20, 4, 4, maskDC, 0, 0, 2, 2, SRCAND);
  StretchBlt(target.dc(), 10, 20, 4, 4, imageDC_, 0, 0, 2, 2, SRCPAINT);
  SelectObject(maskDC, old);
  DeleteDC(maskDC);
  // i and j pick the source pixel, a and b its copies: i = 1, j = 0 covers columns 12 and 13 of
  // rows 20 and 21, which must be red.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i)
      for (int b = 0; b < 2; ++b)
        for (int a = 0; a < 2; ++a) {
          const COLORREF want = i == 0 ? kTarget : (j == 0 ? kRed : kGreen);
          EXPECT_EQ(target.At(10 + 2 * i + a, 20 + 2 * j + b), want);
        }
}

TEST(MonochromeImage, MaskOfAMonochromeImageCopiesItsBits) {
  const BYTE bits[] = {0x80, 0, 0x40, 0};
  HBITMAP image = CreateBitmap(2, 2, 1, 1, bits);
  HDC imageDC = CreateCompatibleDC(nullptr);
  SelectObject(imageDC, image);
  HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
  HDC maskDC = CreateCompatibleDC(nullptr);
  SelectObject(maskDC, mask);
  SetBkColor(imageDC, RGB(255, 0, 255));  // not consulted
  BitBlt(maskDC, 0, 0, 2, 2, imageDC, 0, 0, SRCCOPY);
  // The mask equals the image bit for bit, so the XOR clears every pixel, as the loop below
  // checks.
  BitBlt(imageDC, 0, 0, 2, 2, maskDC, 0, 0, SRCINVERT);
  EXPECT_EQ(GetPixel(maskDC, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(maskDC, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(maskDC, 1, 1), RGB(255, 255, 255));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(GetPixel(imageDC, x, y), RGB(0, 0, 0));
  // Both bitmaps are still selected, so their DCs have to go before them.
  DeleteDC(imageDC);
  DeleteDC(maskDC);
  DeleteObject(image);
  DeleteObject(mask);
}

}  // namespace
}  // namespace quenkar::test_support
