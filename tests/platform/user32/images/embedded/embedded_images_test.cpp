// Images the build embedded with the resource generator load back with the right pixels, sizes
// and hot spots: the generator's table and the loader agree on the resource layout.
#include <gtest/gtest.h>

#include "platform/win32.h"

namespace {

// The structure starts zeroed, so a bad handle shows up as sizes of 0 in the checks.
BITMAP BitmapInfo(HBITMAP h) {
  BITMAP bm{};
  GetObjectA(h, sizeof bm, &bm);
  return bm;
}

TEST(EmbeddedImages, BitmapKeepsItsPixels) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), "QK_LOGO", IMAGE_BITMAP, 0, 0, LR_COPYFROMRESOURCE));
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x11, 0x22, 0x33));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0xFF));
  // The bitmap must leave the device context before it is deleted, since GDI does not delete a
  // bitmap that is still selected.
  SelectObject(dc, previous);
  DeleteDC(dc);
  EXPECT_EQ(BitmapInfo(bitmap).bmBitsPixel, 32);
  DeleteObject(bitmap);
}

TEST(EmbeddedImages, IconGroupOffersEachSize) {
  // The requested size decides which image is chosen. Zero with no flag gives the 16-pixel image,
  // zero with LR_DEFAULTSIZE the system's icon size of 32, and an explicit 16 the 16-pixel one.
  for (auto [cx, flags, expected] :
       {std::tuple{0, 0u, 16}, std::tuple{0, UINT(LR_DEFAULTSIZE), 32}, std::tuple{16, 0u, 16}}) {
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), "qk_sizes", IMAGE_ICON, cx, cx, flags));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, expected);
    // GetIconInfo hands out new bitmaps that belong to the caller, so they are deleted apart from
    // the icon itself.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

TEST(EmbeddedImages, CursorKeepsItsHotSpotAndIsNotAnIcon) {
  HMODULE module = GetModuleHandleA(nullptr);
  HCURSOR cursor = static_cast<HCURSOR>(LoadImageA(module, "QK_POINTER", IMAGE_CURSOR, 0, 0, 0));
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 3u);
  EXPECT_EQ(info.yHotspot, 6u);
  // A monochrome cursor has no colour bitmap. Its mask holds the AND and XOR halves one above the
  // other, so a height of 16 means a cursor 8 pixels high.
  EXPECT_EQ(info.hbmColor, nullptr);
  EXPECT_EQ(BitmapInfo(info.hbmMask).bmWidth, 8);
  EXPECT_EQ(BitmapInfo(info.hbmMask).bmHeight, 16);
  DeleteObject(info.hbmMask);
  DestroyCursor(cursor);
  // The resource type is part of the lookup: a cursor's name does not find an icon, nor an icon's
  // name a cursor.
  EXPECT_EQ(LoadImageA(module, "QK_POINTER", IMAGE_ICON, 0, 0, 0), nullptr);
  EXPECT_EQ(LoadImageA(module, "QK_SIZES", IMAGE_CURSOR, 0, 0, 0), nullptr);
  EXPECT_NE(LoadCursorA(module, "QK_POINTER"), nullptr);
}

TEST(EmbeddedImages, LoadBitmapGivesANewBitmapByNameOrNumber) {
  const HMODULE module = GetModuleHandleA(nullptr);
  // The lower-case name finds the same resource as "QK_LOGO", since resource names ignore case.
  HBITMAP byName = LoadBitmapA(module, "qk_logo");
  HBITMAP byNumber = LoadBitmapA(module, MAKEINTRESOURCEA(5));
  ASSERT_NE(byName, nullptr);
  ASSERT_NE(byNumber, nullptr);
  EXPECT_NE(byName, byNumber);  // not shared: each is the caller's to delete
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, byNumber);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x11, 0x22, 0x33));
  SelectObject(dc, previous);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(byName));
  EXPECT_TRUE(DeleteObject(byNumber));
  // LoadIconA returns a shared icon, so unlike the bitmaps above it is not destroyed here.
  EXPECT_NE(LoadIconA(module, "QK_SIZES"), nullptr);

  // Cleared first, so the code read below must come from the failed load and not from an earlier
  // call.
  SetLastError(0);
  EXPECT_EQ(LoadBitmapA(module, "QK_SIZES"), nullptr);  // an icon, not a bitmap
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(32754)), nullptr);  // OBM_CLOSE: no OEM art
}

}  // namespace
