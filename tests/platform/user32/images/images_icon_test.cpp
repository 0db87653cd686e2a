// Icon objects: CreateIconIndirect, GetIconInfo, CopyImage, CopyIcon, DestroyIcon/DestroyCursor.
#include <gtest/gtest.h>

#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

// Creates, queries, copies and destroys icons and cursors, and checks who owns the bitmaps and
// handles involved. SmallColorIcon supplies the usual 2 x 2 subject. GetIconInfo is the main way
// to look inside an icon, and its bitmaps are new ones that the tests delete after use. Icon
// handles are released separately with DestroyIcon or DestroyCursor.
constexpr std::uint32_t kRed = 0x00FF0000, kGreen = 0x0000FF00;

// A 2 x 2 colour icon: red, green over green, red; the top-right pixel masked.
HICON SmallColorIcon(BOOL fIcon = TRUE, DWORD hotX = 0, DWORD hotY = 1) {
  // Pixels are 0x00RRGGBB, whereas GetPixel answers with a COLORREF, so the tests compare against
  // RGB values and not against these constants.
  HBITMAP color = ColorBitmap(2, 2, {kRed, kGreen, kGreen, kRed});
  HBITMAP mask = MaskBitmap({".#", ".."});
  ICONINFO info{fIcon, hotX, hotY, mask, color};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(color);
  DeleteObject(mask);
  return icon;
}

TEST(ImagesIcon, IconInfoHandsOutNewCopiesOfBothBitmaps) {
  HICON icon = SmallColorIcon();
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 1u);  // icons: the centre, whatever was asked
  EXPECT_EQ(info.yHotspot, 1u);
  const BITMAP color = BitmapInfo(info.hbmColor), mask = BitmapInfo(info.hbmMask);
  EXPECT_EQ(color.bmWidth, 2);
  EXPECT_EQ(color.bmHeight, 2);
  EXPECT_EQ(color.bmBitsPixel, 32);
  EXPECT_EQ(mask.bmHeight, 2);
  EXPECT_EQ(mask.bmBitsPixel, 1);

  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, info.hbmColor);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 255, 0));
  // The return value is dropped on purpose: it is the colour bitmap, while `previous` must keep
  // the bitmap the DC started with. Putting that one back below frees both copies from the DC,
  // without which DeleteObject would refuse them.
  SelectObject(dc, info.hbmMask);
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  SelectObject(dc, previous);
  DeleteDC(dc);

  // The copies belong to the caller; deleting them leaves the icon whole.
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  ICONINFO again{};
  EXPECT_TRUE(GetIconInfo(icon, &again));
  EXPECT_NE(again.hbmColor, nullptr);
  DeleteObject(again.hbmColor);
  DeleteObject(again.hbmMask);
  EXPECT_TRUE(DestroyIcon(icon));
}

TEST(ImagesIcon, CursorKeepsItsHotSpot) {
  // The hot spot (1, 0) differs from the centre (1, 1), so a cursor treated as an icon would be
  // caught.
  HICON cursor = SmallColorIcon(FALSE, 1, 0);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 1u);
  EXPECT_EQ(info.yHotspot, 0u);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_TRUE(DestroyCursor(cursor));
}

TEST(ImagesIcon, MonochromeIconHasADoubleHeightMaskAndNoColour) {
  // Four rows stand for a 2 x 2 icon: two of AND mask, then two of XOR image.
  HBITMAP mask = MaskBitmap({"##", "..", "#.", ".#"});
  ICONINFO info{TRUE, 0, 0, mask, nullptr};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  ASSERT_NE(icon, nullptr);
  ICONINFO out{};
  ASSERT_TRUE(GetIconInfo(icon, &out));
  EXPECT_EQ(out.hbmColor, nullptr);
  EXPECT_EQ(BitmapInfo(out.hbmMask).bmHeight, 4);
  EXPECT_EQ(out.xHotspot, 1u);
  // The centre is taken from the icon's own height, 4 / 2 = 2, so it is 1; halving the full mask
  // height would give 2.
  EXPECT_EQ(out.yHotspot, 1u);
  BITMAP none{};
  EXPECT_EQ(GetObjectA(out.hbmColor, sizeof none, &none), 0);
  DeleteObject(out.hbmMask);
  DestroyIcon(icon);
}

TEST(ImagesIcon, BadArgumentsFailAndWriteNothing) {
  ICONINFO noMask{TRUE, 0, 0, nullptr, nullptr};
  EXPECT_EQ(CreateIconIndirect(&noMask), nullptr);
  EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
  // This 1 x 2 mask would do for a monochrome icon by itself, so the failure below comes from the
  // colour handle.
  HBITMAP mask = MaskBitmap({"#", "."});
  ICONINFO badColor{TRUE, 0, 0, mask, reinterpret_cast<HBITMAP>(0x12345)};
  EXPECT_EQ(CreateIconIndirect(&badColor), nullptr);
  DeleteObject(mask);

  // The value 7 is a marker that shows whether a failed call wrote to the struct.
  ICONINFO untouched{7, 7, 7, nullptr, nullptr};
  EXPECT_FALSE(GetIconInfo(reinterpret_cast<HICON>(0x4242), &untouched));
  EXPECT_EQ(untouched.fIcon, 7);
  HICON icon = SmallColorIcon();
  EXPECT_FALSE(GetIconInfo(icon, nullptr));
  // A handle of another kind is not an icon.
  HBRUSH brush = CreateSolidBrush(0);
  EXPECT_FALSE(GetIconInfo(reinterpret_cast<HICON>(brush), &untouched));
  EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(brush)));
  DeleteObject(brush);
  DestroyIcon(icon);
}

TEST(ImagesIcon, DestroyedHandleIsInvalidForEver) {
  HICON icon = SmallColorIcon();
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
  ICONINFO info{};
  EXPECT_FALSE(GetIconInfo(icon, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
  HICON next = SmallColorIcon();
  // If the old value were handed out again at once, the stale handle would name the new icon, and
  // the DestroyIcon below would destroy it.
  EXPECT_NE(next, icon);
  EXPECT_FALSE(DestroyIcon(icon));
  DestroyIcon(next);
}

TEST(ImagesIcon, DeleteObjectLeavesIconsAlone) {
  HICON icon = SmallColorIcon();
  // Icons are not GDI objects, so DeleteObject refuses the handle, and the query afterwards shows
  // that the icon still works.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(icon)));
  ICONINFO info{};
  EXPECT_TRUE(GetIconInfo(icon, &info));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
}

TEST(ImagesIcon, CopyImageScalesAndKeepsTheOriginalUnlessAsked) {
  HICON icon = SmallColorIcon();
  HICON big = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 4, 6, 0));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(big, icon);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(big, &info));
  EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, 4);
  EXPECT_EQ(BitmapInfo(info.hbmColor).bmHeight, 6);
  // The hot spot moves with the size: the centre of a width of 4 is 2.
  EXPECT_EQ(info.xHotspot, 2u);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  // No new size is asked for, so LR_COPYRETURNORG can return the very same handle. It must not be
  // destroyed a second time as if it were a copy.
  EXPECT_EQ(CopyImage(icon, IMAGE_ICON, 0, 0, LR_COPYRETURNORG), icon);
  HICON same = CopyIcon(icon);
  EXPECT_NE(same, icon);
  HICON moved = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 0, 0, LR_COPYDELETEORG));
  ASSERT_NE(moved, nullptr);
  EXPECT_FALSE(DestroyIcon(icon));  // the original went with LR_COPYDELETEORG
  HICON mono = static_cast<HICON>(CopyImage(moved, IMAGE_ICON, 0, 0, LR_MONOCHROME));
  ASSERT_TRUE(GetIconInfo(mono, &info));
  EXPECT_EQ(info.hbmColor, nullptr);
  // The icon is still 2 x 2; the height of 4 is the AND and XOR halves stacked.
  EXPECT_EQ(BitmapInfo(info.hbmMask).bmHeight, 4);
  DeleteObject(info.hbmMask);
  EXPECT_EQ(CopyImage(moved, IMAGE_ICON, -1, 5, 0), nullptr);
  EXPECT_EQ(CopyImage(moved, IMAGE_ENHMETAFILE, 0, 0, 0), nullptr);
  // The original is missing from this list because LR_COPYDELETEORG has already destroyed it.
  for (HICON h : {big, same, moved, mono}) EXPECT_TRUE(DestroyIcon(h));
}

TEST(ImagesIcon, CopyImageOfABitmapResizesAndTurnsMonochrome) {
  HBITMAP bitmap = ColorBitmap(2, 1, {kRed, 0x00FFFFFF});
  // A height of 0 keeps the source's own height, so just the width is stretched.
  HBITMAP wide = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 4, 0, 0));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(BitmapInfo(wide).bmWidth, 4);
  EXPECT_EQ(BitmapInfo(wide).bmHeight, 1);
  HBITMAP mono = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_MONOCHROME));
  EXPECT_EQ(BitmapInfo(mono).bmBitsPixel, 1);
  EXPECT_EQ(CopyImage(reinterpret_cast<HANDLE>(0x5555), IMAGE_BITMAP, 0, 0, 0), nullptr);
  for (HBITMAP h : {bitmap, wide, mono}) EXPECT_TRUE(DeleteObject(h));
}

}  // namespace
}  // namespace quenkar::test_support
