// DrawIconEx and DrawIcon, pixel by pixel: AND mask then XOR image, alpha blending, the DI_
// flags, scaling and the flicker-free brush.
#include <gtest/gtest.h>

#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

// Draws small hand-made icons onto filled canvases and checks single pixels against results worked
// out by hand. FourCaseIcon supplies the icon for the mask, scaling, brush and failure tests,
// while the monochrome and alpha tests build their own. The background has three unequal channels,
// so a swapped channel or a wrong inversion changes the result.
constexpr COLORREF kGrey = RGB(0x40, 0x80, 0xC0);

// A 4 x 1 colour icon showing each AND/XOR combination: colour red under mask 0, black under
// mask 0, black under mask 1 (transparent), white under mask 1 (inverted).
HICON FourCaseIcon() {
  // The top byte of these pixels is zero throughout, so the image counts as having no alpha and
  // the mask decides. The icon keeps copies, which is why both bitmaps can go before it is used.
  HBITMAP color = ColorBitmap(4, 1, {0x00FF0000, 0x00000000, 0x00000000, 0x00FFFFFF});
  HBITMAP mask = MaskBitmap({"..##"});
  ICONINFO info{TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(color);
  DeleteObject(mask);
  return icon;
}

TEST(ImagesDraw, MaskThenImageGivesOpaqueTransparentAndInvertedPixels) {
  // The target leaves a one-pixel border round the 4 x 1 icon drawn at (1, 1), so that drawing
  // outside its area would be noticed.
  DrawTarget target(6, 3, kGrey);
  HICON icon = FourCaseIcon();
  ASSERT_TRUE(DrawIconEx(target.dc(), 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.At(2, 1), RGB(0, 0, 0));
  EXPECT_EQ(target.At(3, 1), kGrey);
  // Mask 1 keeps the background and XOR with white flips it: 0x40, 0x80, 0xC0 become 0xBF, 0x7F,
  // 0x3F.
  EXPECT_EQ(target.At(4, 1), RGB(0xBF, 0x7F, 0x3F));  // inverted
  EXPECT_EQ(target.At(0, 1), kGrey);
  EXPECT_EQ(target.At(5, 1), kGrey);
  EXPECT_EQ(target.At(1, 0), kGrey);
  DestroyIcon(icon);
}

// With a single flag, one half of the icon overwrites the background instead of combining with it,
// so the transparent pixel appears as its stored black.
TEST(ImagesDraw, MaskOrImageAloneIsCopied) {
  HICON icon = FourCaseIcon();
  DrawTarget mask(4, 1, kGrey);
  ASSERT_TRUE(DrawIconEx(mask.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_MASK));
  EXPECT_EQ(mask.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(mask.At(2, 0), RGB(255, 255, 255));
  DrawTarget image(4, 1, kGrey);
  ASSERT_TRUE(DrawIconEx(image.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_IMAGE));
  EXPECT_EQ(image.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(image.At(2, 0), RGB(0, 0, 0));
  EXPECT_EQ(image.At(3, 0), RGB(255, 255, 255));
  DestroyIcon(icon);
}

TEST(ImagesDraw, MonochromeIconUsesTheDcColoursForItsXorHalf) {
  // AND over XOR: opaque black, opaque white, transparent, inverted.
  HBITMAP mask = MaskBitmap({"..##", ".#.#"});
  // Without a colour bitmap the mask holds both halves, so its two rows make an icon one pixel
  // high.
  ICONINFO info{TRUE, 0, 0, mask, nullptr};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DrawTarget target(4, 1, kGrey);
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.At(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(target.At(2, 0), kGrey);
  EXPECT_EQ(target.At(3, 0), RGB(0xBF, 0x7F, 0x3F));
  DestroyIcon(icon);
}

TEST(ImagesDraw, AlphaImagesAreBlendedAndTheMaskIgnored) {
  HBITMAP color = ColorBitmap(3, 1, {0xFFFF0000, 0x80FFFFFF, 0x00FFFFFF});
  HBITMAP mask = MaskBitmap({"..."});  // all opaque, yet alpha decides
  ICONINFO info{TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(color);
  DeleteObject(mask);
  DrawTarget target(3, 1, RGB(0, 0, 0));
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 0), RGB(255, 0, 0));
  // Alpha 0x80 is 128 of 255, so white over black gives 128 per channel.
  EXPECT_EQ(target.At(1, 0), RGB(128, 128, 128));
  EXPECT_EQ(target.At(2, 0), RGB(0, 0, 0));
  DestroyIcon(icon);
}

TEST(ImagesDraw, ScalesToTheGivenOrDefaultSize) {
  HICON icon = FourCaseIcon();
  // At 8 x 2 an icon pixel covers a 2 x 2 block: columns 0-1 red, 2-3 black, 4-5 transparent, 6-7
  // inverted.
  DrawTarget target(8, 2, kGrey);
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 8, 2, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.At(2, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.At(5, 1), kGrey);
  DestroyIcon(icon);

  // DrawIcon draws at the system icon size.
  HICON system = LoadIconA(nullptr, IDI_ERROR);
  DrawTarget big(40, 40, RGB(0, 255, 0));
  ASSERT_TRUE(DrawIcon(big.dc(), 0, 0, system));
  EXPECT_EQ(big.At(16, 16), RGB(255, 255, 255));  // the middle of the white cross
  EXPECT_EQ(big.At(0, 0), RGB(0, 255, 0));        // corners stay transparent
  // This point lies beyond the 32 x 32 icon, so it would change if the icon were stretched
  // further.
  EXPECT_EQ(big.At(35, 35), RGB(0, 255, 0));
}

TEST(ImagesDraw, FlickerFreeBrushShowsThroughTransparentPixels) {
  HICON icon = FourCaseIcon();
  DrawTarget target(4, 1, kGrey);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, blue, DI_NORMAL));
  EXPECT_EQ(target.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(target.At(2, 0), RGB(0, 0, 255));
  // The icon is combined with the brush colour, not with the target: blue 0x0000FF XOR white gives
  // yellow.
  EXPECT_EQ(target.At(3, 0), RGB(255, 255, 0));
  DeleteObject(blue);
  DestroyIcon(icon);
}

TEST(ImagesDraw, BadArgumentsFail) {
  HICON icon = FourCaseIcon();
  DrawTarget target(4, 1, kGrey);
  EXPECT_FALSE(DrawIconEx(nullptr, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_FALSE(
      DrawIconEx(target.dc(), 0, 0, reinterpret_cast<HICON>(0x777), 0, 0, 0, nullptr, DI_NORMAL));
  // Flags of 0 ask for neither mask nor image.
  EXPECT_FALSE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, 0));
  EXPECT_FALSE(DrawIconEx(target.dc(), 0, 0, icon, -3, 2, 0, nullptr, DI_NORMAL));
  EXPECT_FALSE(DrawIcon(target.dc(), 0, 0, nullptr));
  // The failed calls must also leave the target as it was.
  EXPECT_EQ(target.At(0, 0), kGrey);
  DestroyIcon(icon);
  EXPECT_FALSE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
}

}  // namespace
}  // namespace quenkar::test_support
