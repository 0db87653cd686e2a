// Image lists: what additions cut and keep, removal, the strips handed out, icons made from an
// image, and every drawing flag pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/platform/user32/images/images_fixture.h"

namespace {

using quenkar::test_support::BitmapInfo;
using quenkar::test_support::ColorBitmap;
using quenkar::test_support::DrawTarget;
using quenkar::test_support::MaskBitmap;
using quenkar::test_support::PixelOf;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kMagenta = RGB(255, 0, 255);
// Red 0x99, green 0x66 and blue 0x33 all differ, so a swapped channel would show up in the
// comparisons.
constexpr COLORREF kBackdrop = 0x00336699;

// A bitmap's pixels as COLORREF values, 0x00BBGGRR, top row first.
std::uint32_t Pixel(COLORREF c) {
  // Swaps the red and blue bytes and keeps green: kRed, 0x000000FF, becomes 0x00FF0000, the form
  // in which ColorBitmap is given its pixels.
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}
// The caller owns the returned bitmap and has to delete it.
HBITMAP Filled(int w, int h, COLORREF fill) {
  return ColorBitmap(w, h, std::vector<std::uint32_t>(std::size_t(w * h), Pixel(fill)));
}

// The worked fixture: a 32 x 16 bitmap, left half red with magenta at (3, 3), right half magenta
// with green at (20, 5).
HBITMAP FixtureBitmap() {
  std::vector<std::uint32_t> pixels;
  // Rows run in the outer loop, so the pixels are pushed top row first, left to right.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      COLORREF c = x < 16 ? kRed : kMagenta;
      if (x == 3 && y == 3) c = kMagenta;
      // In the second 16-pixel image this is column 20 - 16 = 4, row 5.
      if (x == 20 && y == 5) c = kGreen;
      pixels.push_back(Pixel(c));
    }
  return ColorBitmap(32, 16, pixels);
}

// Every test gets its own empty list of 16 x 16 images with a mask, and TearDown destroys it.
class ImageListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (list) ImageList_Destroy(list);
  }
  // Adds a red image whose left column is masked.
  void AddRedWithMaskedLeftColumn() {
    HBITMAP red = Filled(16, 16, kRed);
    // Each of the 16 rows is one '#', the masked pixel, followed by 15 dots.
    HBITMAP mask = MaskBitmap(std::vector<std::string>(16, "#" + std::string(15, '.')));
    const int index = ImageList_GetImageCount(list);
    // Add returns the index of the new image, which is the count taken beforehand. The list copies
    // the pixels, so both bitmaps can be deleted straight away.
    ASSERT_EQ(ImageList_Add(list, red, mask), index);
    DeleteObject(red);
    DeleteObject(mask);
  }

  // Room for 4 images at first, growing by 4 at a time.
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 4);
};

TEST_F(ImageListTest, TheWorkedFixtureMasksDrawsAndEmpties) {
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  EXPECT_EQ(ImageList_GetBkColor(list), CLR_NONE);
  HBITMAP bitmap = FixtureBitmap();
  // The return value is the index of the first image added, 0, although the 32-pixel width yields
  // two images.
  EXPECT_EQ(ImageList_AddMasked(list, bitmap, kMagenta), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  // AddMasked also writes to the caller's bitmap: pixels of the mask colour turn black, while the
  // green one keeps its colour. A second AddMasked with the same bitmap and colour would find no
  // magenta left.
  EXPECT_EQ(PixelOf(bitmap, 3, 3), 0u);
  EXPECT_EQ(PixelOf(bitmap, 25, 10), 0u);
  EXPECT_EQ(PixelOf(bitmap, 20, 5), kGreen);

  DrawTarget target(16, 16, kBackdrop);
  EXPECT_TRUE(ImageList_Draw(list, 1, target.dc(), 0, 0, ILD_NORMAL));
  // The picture is 16 rows of 16 characters plus a newline, so pixel (x, y) sits at y * 17 + x;
  // the green pixel (4, 5) is at 5 * 17 + 4 = 89.
  std::string expected(16 * 17, '.');
  for (int y = 0; y < 16; ++y) expected[std::size_t(y * 17 + 16)] = '\n';
  expected[5 * 17 + 4] = '#';
  EXPECT_EQ(target.Picture(kGreen), expected);
  EXPECT_EQ(target.At(0, 0), kBackdrop);

  // The target is refilled because the next check looks for backdrop showing through the masked
  // pixel (3, 3).
  target.Fill(kBackdrop);
  ImageList_Draw(list, 0, target.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(target.At(3, 3), kBackdrop);
  EXPECT_EQ(target.At(4, 3), kRed);
  EXPECT_EQ(target.At(15, 15), kRed);

  // The setter returns the previous colour, which was still none.
  EXPECT_EQ(ImageList_SetBkColor(list, RGB(255, 255, 255)), CLR_NONE);
  // Drawn on top of image 0 without refilling. Pixel (0, 0) was red from that image and turns
  // white, so with a background colour ILD_NORMAL paints the masked pixels as well.
  ImageList_Draw(list, 1, target.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(target.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(target.At(4, 5), kGreen);

  // A new image size discards the stored images, which were cut for the old one.
  EXPECT_TRUE(ImageList_SetIconSize(list, 32, 16));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 32);
  EXPECT_EQ(cy, 16);
  DeleteObject(bitmap);
}

TEST_F(ImageListTest, AddCutsWholeImagesAndKeepsTheirMasks) {
  HBITMAP wide = Filled(40, 16, kRed);  // two images and 8 columns left over
  HBITMAP narrow = Filled(15, 16, kRed);
  // Each row is 16 + 1 + 23 = 40 pixels wide, and the single masked column 16 is column 0 of image
  // 1.
  HBITMAP monoMask =
      MaskBitmap(std::vector<std::string>(16, std::string(16, '.') + "#" + std::string(23, '.')));
  EXPECT_EQ(ImageList_Add(list, wide, monoMask), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  // 15 columns do not make up one whole 16-pixel image, so nothing is added.
  EXPECT_EQ(ImageList_Add(list, narrow, nullptr), -1);
  EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
  // A colour mask counts its white pixels as transparent.
  HBITMAP colourMask = Filled(16, 16, RGB(255, 255, 255));
  HBITMAP green = Filled(16, 16, kGreen);
  EXPECT_EQ(ImageList_Add(list, green, colourMask), 2);
  // Add stores pixels as given: the masked pixel of image 1 is still red under its mask.
  DrawTarget target(48, 16, kBackdrop);
  // ILD_IMAGE ignores the mask and so shows the colour that is stored underneath it.
  for (int i = 0; i < 3; ++i) ImageList_Draw(list, i, target.dc(), 16 * i, 0, ILD_IMAGE);
  EXPECT_EQ(target.At(16, 0), kRed);
  target.Fill(kBackdrop);
  for (int i = 0; i < 3; ++i) ImageList_Draw(list, i, target.dc(), 16 * i, 0, ILD_NORMAL);
  EXPECT_EQ(target.At(0, 0), kRed);
  EXPECT_EQ(target.At(16, 0), kBackdrop);
  EXPECT_EQ(target.At(17, 0), kRed);
  // Column 40 lies in the third cell, 32 to 47, whose white colour mask hides the whole green
  // image.
  EXPECT_EQ(target.At(40, 8), kBackdrop);
  for (HBITMAP b : {wide, narrow, monoMask, colourMask, green}) DeleteObject(b);
}

TEST_F(ImageListTest, TheStripsGrowByTheGrowStepAndShowEachImageInItsRectangle) {
  HBITMAP five = Filled(80, 16, kRed);
  EXPECT_EQ(ImageList_Add(list, five, nullptr), 0);
  IMAGEINFO info{};
  ASSERT_TRUE(ImageList_GetImageInfo(list, 4, &info));
  // Image 4 starts at 4 * 16 = 64 and ends before 80.
  EXPECT_EQ(info.rcImage.left, 64);
  EXPECT_EQ(info.rcImage.right, 80);
  EXPECT_EQ(info.rcImage.bottom, 16);
  const BITMAP image = BitmapInfo(info.hbmImage), mask = BitmapInfo(info.hbmMask);
  // Five images do not fit in 4 places, so the strip has 8 places of 16 pixels, which is 128.
  EXPECT_EQ(image.bmWidth, 128);  // capacity 4 grown by one step of 4
  EXPECT_EQ(image.bmBitsPixel, 32);
  EXPECT_EQ(mask.bmBitsPixel, 1);
  EXPECT_EQ(mask.bmWidth, 128);
  // The strips stay the list's own.
  EXPECT_FALSE(DeleteObject(info.hbmImage));
  EXPECT_EQ(PixelOf(info.hbmImage, 70, 3), kRed);
  // Column 90 belongs to the sixth place, 80 to 95, which holds no image yet and reads as black.
  EXPECT_EQ(PixelOf(info.hbmImage, 90, 3), 0u);
  DeleteObject(five);
}

TEST_F(ImageListTest, GetImageInfoRefusesMissingImagesAndLeavesTheStructure) {
  IMAGEINFO info{};
  // A marker value: finding 7 again after the failed call shows that the structure was not cleared
  // or filled.
  info.Unused1 = 7;
  EXPECT_FALSE(ImageList_GetImageInfo(list, 0, &info));
  EXPECT_EQ(info.Unused1, 7);
  EXPECT_EQ(info.hbmImage, nullptr);
  // Created without ILC_MASK, so the information for its image has no mask bitmap.
  HIMAGELIST plain = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
  HBITMAP bitmap = Filled(8, 8, kGreen);
  ImageList_Add(plain, bitmap, nullptr);
  ASSERT_TRUE(ImageList_GetImageInfo(plain, 0, &info));
  EXPECT_EQ(info.hbmMask, nullptr);
  ImageList_Destroy(plain);
  DeleteObject(bitmap);
}

TEST_F(ImageListTest, ReplaceIconAppendsWithMinusOneAndReplacesInPlace) {
  // A stock icon is shared by the system and is therefore not destroyed at the end, unlike the
  // icon made below.
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);  // 32 x 32, scaled to the cells
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, icon), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 0, icon), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  // With two images 0 and 1 can be replaced and -1 appends. The count, 2, is not a way to append,
  // and -2 has no meaning of its own.
  for (int bad : {-2, 2}) EXPECT_EQ(ImageList_ReplaceIcon(list, bad, icon), -1);
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, nullptr), -1);

  // The icon's colour image becomes the image and its AND mask the mask.
  HBITMAP red = Filled(16, 16, kRed);
  HBITMAP mask = MaskBitmap(std::vector<std::string>(16, "#" + std::string(15, '.')));
  // An icon (TRUE) with hot spot 0, 0, then the mask bitmap and the colour bitmap.
  ICONINFO info{TRUE, 0, 0, mask, red};
  // CreateIconIndirect copies both bitmaps, so red and mask remain the test's to delete along with
  // the icon.
  HICON own = CreateIconIndirect(&info);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 1, own), 1);
  DrawTarget target(16, 16, kBackdrop);
  ImageList_Draw(list, 1, target.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(target.At(0, 9), kBackdrop);
  EXPECT_EQ(target.At(1, 9), kRed);
  DestroyIcon(own);
  DeleteObject(red);
  DeleteObject(mask);
}

TEST_F(ImageListTest, RemoveMovesLaterImagesDownAndMinusOneRemovesAll) {
  // Added as red, green, red, so that green turning up at index 0 after the first removal shows
  // the images moved down.
  HBITMAP red = Filled(16, 16, kRed), green = Filled(16, 16, kGreen);
  ImageList_Add(list, red, nullptr);
  ImageList_Add(list, green, nullptr);
  ImageList_Add(list, red, nullptr);
  // 3 is the count, one past the last image. Of the negative indexes tried, -2 is refused and just
  // -1 means all.
  EXPECT_FALSE(ImageList_Remove(list, 3));
  EXPECT_FALSE(ImageList_Remove(list, -2));
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  DrawTarget target(16, 16, kBackdrop);
  ImageList_Draw(list, 0, target.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(target.At(8, 8), kGreen);
  EXPECT_TRUE(ImageList_RemoveAll(list));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  // Emptying a list that is already empty still succeeds.
  EXPECT_TRUE(ImageList_RemoveAll(list));
  EXPECT_FALSE(ImageList_Draw(list, 0, target.dc(), 0, 0, ILD_NORMAL));
  DeleteObject(red);
  DeleteObject(green);
}

// One image, red with its left column masked, drawn with each flag over the backdrop.
TEST_F(ImageListTest, EachDrawingFlagChoosesPixelsAsDocumented) {
  AddRedWithMaskedLeftColumn();
  // Blue for the background and green for the blend differ from the red image and from the
  // backdrop, so each result points to one source.
  constexpr COLORREF kBk = RGB(0, 0, 255), kFg = RGB(0, 255, 0);
  const struct {
    const char* name;
    COLORREF bk, fg;
    UINT style;
    // The colours expected at column 0, under the mask, and at column 1. Blends round to nearest:
    // for ILD_BLEND50 red is (255 + 0 + 1) / 2 = 128, and for ILD_BLEND25 red is (3 * 255 + 0 + 2)
    // / 4 = 191 and green (0 + 255 + 2) / 4 = 64. With CLR_NONE as the blend colour the
    // destination pixel is mixed in instead.
    COLORREF masked, unmasked;
  } cases[] = {
      {"normal, no background", CLR_DEFAULT, CLR_DEFAULT, ILD_NORMAL, kBackdrop, kRed},
      {"normal over a colour", kBk, CLR_DEFAULT, ILD_NORMAL, kBk, kRed},
      {"transparent over a colour", kBk, CLR_DEFAULT, ILD_TRANSPARENT, kBackdrop, kRed},
      {"mask", kBk, CLR_DEFAULT, ILD_MASK, RGB(255, 255, 255), 0},
      {"image", kBk, CLR_DEFAULT, ILD_IMAGE, kRed, kRed},
      {"blend 50 with a colour", CLR_NONE, kFg, ILD_BLEND50, kBackdrop, RGB(128, 128, 0)},
      {"blend 25 with a colour", CLR_NONE, kFg, ILD_BLEND25, kBackdrop, RGB(191, 64, 0)},
      {"selected with the destination", CLR_NONE, CLR_NONE, ILD_SELECTED, kBackdrop,
       RGB((255 + 0x99 + 1) / 2, (0 + 0x66 + 1) / 2, (0 + 0x33 + 1) / 2)},
  };
  for (const auto& test : cases) {
    DrawTarget target(16, 16, kBackdrop);
    // A width and height of 0 stand for the whole image.
    EXPECT_TRUE(ImageList_DrawEx(list, 0, target.dc(), 0, 0, 0, 0, test.bk, test.fg, test.style));
    EXPECT_EQ(target.At(0, 7), test.masked) << test.name;
    EXPECT_EQ(target.At(1, 7), test.unmasked) << test.name;
  }
  // The focus blend's default colour is the highlight colour.
  DrawTarget target(16, 16, kBackdrop);
  ImageList_Draw(list, 0, target.dc(), 0, 0, ILD_FOCUS);
  const COLORREF h = GetSysColor(COLOR_HIGHLIGHT);
  // Three parts image and one part highlight, with 2 added before dividing by 4 to round. Green
  // and blue have no image term because the image is pure red.
  EXPECT_EQ(target.At(1, 0),
            RGB((3 * 255 + GetRValue(h) + 2) / 4, (GetGValue(h) + 2) / 4, (GetBValue(h) + 2) / 4));
}

TEST_F(ImageListTest, DrawExDrawsTheTopLeftPartWithinTheCellAndTheClip) {
  HBITMAP red = Filled(16, 16, kRed);
  ImageList_Add(list, red, nullptr);
  DrawTarget target(40, 40, kBackdrop);
  // Four columns from 2 and five rows from 3 cover (2, 3) to (5, 7), so (5, 7) is the last pixel
  // drawn and its right and lower neighbours stay untouched.
  ImageList_DrawEx(list, 0, target.dc(), 2, 3, 4, 5, CLR_NONE, CLR_NONE, ILD_NORMAL);
  EXPECT_EQ(target.At(5, 7), kRed);
  EXPECT_EQ(target.At(6, 7), kBackdrop);
  EXPECT_EQ(target.At(5, 8), kBackdrop);
  target.Fill(kBackdrop);
  // 30 x 30 asks for more than the image has; drawing stops at 16 and does not run into the
  // neighbouring places of the strip.
  ImageList_DrawEx(list, 0, target.dc(), 0, 0, 30, 30, CLR_NONE, CLR_NONE, ILD_NORMAL);
  EXPECT_EQ(target.At(15, 15), kRed);
  EXPECT_EQ(target.At(16, 16), kBackdrop);
  // Just the 8 x 8 corner from (32, 32) to (39, 39) falls inside the 40 x 40 target.
  ImageList_Draw(list, 0, target.dc(), 32, 32, ILD_NORMAL);  // partly outside the bitmap
  EXPECT_EQ(target.At(39, 39), kRed);
  EXPECT_FALSE(ImageList_Draw(list, 0, nullptr, 0, 0, ILD_NORMAL));
  DeleteObject(red);
}

// Without a mask every flag but ILD_MASK copies the image opaquely and nothing blends.
TEST(ImageListWithoutMask, DrawsOpaquelyWhateverTheFlags) {
  HIMAGELIST plain = ImageList_Create(8, 8, ILC_COLOR24, 2, 2);
  HBITMAP red = Filled(8, 8, kRed);
  // The addition succeeds even though the list has no mask in which to record the red pixels.
  EXPECT_EQ(ImageList_AddMasked(plain, red, kRed), 0);
  EXPECT_EQ(PixelOf(red, 0, 0), kRed);  // the caller's bitmap keeps its colour
  for (UINT style : {ILD_NORMAL, ILD_TRANSPARENT, ILD_BLEND50}) {
    DrawTarget target(8, 8, kBackdrop);
    // Green is passed as the blend colour, so a blend would give RGB(128, 128, 0) for ILD_BLEND50
    // instead of plain red.
    ImageList_DrawEx(plain, 0, target.dc(), 0, 0, 0, 0, CLR_NONE, RGB(0, 255, 0), style);
    EXPECT_EQ(target.At(4, 4), kRed) << style;
  }
  DrawTarget target(8, 8, kBackdrop);
  ImageList_Draw(plain, 0, target.dc(), 0, 0, ILD_MASK);
  EXPECT_EQ(target.At(4, 4), 0u);
  ImageList_Destroy(plain);
  DeleteObject(red);
}

TEST_F(ImageListTest, GetIconGivesTheImageWithBlackUnderItsMask) {
  AddRedWithMaskedLeftColumn();
  // The list holds one image, so index 1 is past the end and gives no icon.
  EXPECT_EQ(ImageList_GetIcon(list, 1, ILD_NORMAL), nullptr);
  HICON icon = ImageList_GetIcon(list, 0, ILD_NORMAL);
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  // GetIconInfo hands out new bitmaps that the caller owns, hence the two deletions at the end of
  // the test.
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, 16);
  // Black under the mask matters because drawing an icon combines its colour image with what is
  // already there; any other colour would tint the transparent pixels.
  EXPECT_EQ(PixelOf(info.hbmColor, 0, 0), 0u);
  EXPECT_EQ(PixelOf(info.hbmColor, 1, 0), kRed);
  EXPECT_EQ(PixelOf(info.hbmMask, 0, 0), RGB(255, 255, 255));
  DrawTarget target(16, 16, kBackdrop);
  DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(target.At(0, 0), kBackdrop);
  EXPECT_EQ(target.At(1, 0), kRed);
  // An icon is not a GDI object: DeleteObject refuses it and leaves it intact, so DestroyIcon
  // still succeeds afterwards.
  EXPECT_FALSE(DeleteObject(icon));
  EXPECT_TRUE(DestroyIcon(icon));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST(ImageListHandles, BadSizesAndDestroyedListsFailEveryCall) {
  EXPECT_EQ(ImageList_Create(-1, 16, ILC_MASK, 1, 1), nullptr);
  // A zero width is accepted at creation, unlike a negative one, but no image can be cut with it,
  // so Add fails.
  HIMAGELIST empty = ImageList_Create(0, 16, ILC_MASK, 1, 1);
  ASSERT_NE(empty, nullptr);
  HBITMAP red = Filled(16, 16, kRed);
  EXPECT_EQ(ImageList_Add(empty, red, nullptr), -1);
  EXPECT_FALSE(ImageList_SetIconSize(empty, -1, 4));
  EXPECT_TRUE(ImageList_Destroy(empty));
  // From here on the handle is stale, and each call reports failure in its own way: FALSE, 0, -1,
  // CLR_NONE or null.
  EXPECT_FALSE(ImageList_Destroy(empty));
  EXPECT_EQ(ImageList_GetImageCount(empty), 0);
  EXPECT_EQ(ImageList_Add(empty, red, nullptr), -1);
  EXPECT_EQ(ImageList_GetBkColor(empty), CLR_NONE);
  EXPECT_EQ(ImageList_SetBkColor(empty, 0), CLR_NONE);
  EXPECT_FALSE(ImageList_Remove(empty, -1));
  EXPECT_EQ(ImageList_GetIcon(empty, 0, 0), nullptr);
  // A handle of another kind is no image list.
  EXPECT_EQ(ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(red)), 0);
  DeleteObject(red);
}

// A strip still selected into the caller's DC outlives the list until the DC lets go of it.
TEST(ImageListHandles, AStripSelectedElsewhereOutlivesTheList) {
  HIMAGELIST owner = ImageList_Create(4, 4, ILC_COLOR32, 1, 1);
  HBITMAP red = Filled(4, 4, kRed);
  ImageList_Add(owner, red, nullptr);
  IMAGEINFO info{};
  ImageList_GetImageInfo(owner, 0, &info);
  HDC dc = CreateCompatibleDC(nullptr);
  // The previous bitmap is kept so that the strip can be taken out of the DC again later.
  HGDIOBJ previous = SelectObject(dc, info.hbmImage);
  ImageList_Destroy(owner);
  EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
  SelectObject(dc, previous);
  // GetObjectA returns 0 for a handle that no longer exists, so the strip went away as soon as the
  // DC let go of it, with no further delete call.
  EXPECT_EQ(GetObjectA(info.hbmImage, sizeof(BITMAP), nullptr), 0);
  DeleteDC(dc);
  DeleteObject(red);
}

}  // namespace
