// The icon, cursor and image calls with no memory to be had.
#include <vector>

#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Puts icon, cursor, bitmap and image list calls through starvation, one table of entries per
// test. An entry names a call and gives a lambda that is true when the call reports failure by its
// own convention, such as null, FALSE or -1. Calls with no telling result are wrapped in Returns,
// and an entry may add a check that is told whether the call failed. Handles are made and asserted
// before the table runs, and calls that destroy something come last and take a handle that no
// later entry needs.
TEST(StarvedImages, IconsCursorsAndBitmaps) {
  const HDC dc = CreateCompatibleDC(nullptr);
  // Large enough for the 32 by 32 DrawIconEx at the origin to land wholly inside it.
  const HBITMAP canvas = CreateBitmap(48, 48, 1, 32, nullptr);
  // A new memory DC holds a one-pixel monochrome bitmap, so without this selection the draw calls
  // would have almost no surface to work on.
  SelectObject(dc, canvas);
  const HBITMAP colour = CreateBitmap(16, 16, 1, 32, nullptr);
  const HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  // TRUE asks for an icon rather than a cursor, so the two hot spot zeros are ignored.
  // CreateIconIndirect copies both bitmaps, which lets the table build from the same parts again.
  ICONINFO parts{TRUE, 0, 0, mask, colour};
  const HICON icon = CreateIconIndirect(&parts);
  // A copy for DestroyIcon to consume, so that icon itself stays valid for the copying and drawing
  // entries.
  const HICON spare = CopyIcon(icon);
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  // Checked while memory is plentiful, so a failed setup is not taken for the result of a starved
  // call.
  ASSERT_TRUE(icon && spare && arrow);
  ICONINFO read{};
  // SetCursor returns the previous cursor, and null is a proper answer when there was none. Its
  // entry therefore counts null as failure only together with a last error.
  ExpectEachSurvivesStarvation({
      {"CreateIconIndirect", [&] { return CreateIconIndirect(&parts) == nullptr; }},
      {"CopyIcon", [&] { return CopyIcon(icon) == nullptr; }},
      {"CopyImage", [&] { return CopyImage(colour, IMAGE_BITMAP, 32, 32, 0) == nullptr; }},
      {"CopyImage to a DIB section",
       [&] { return CopyImage(colour, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION) == nullptr; }},
      {"GetIconInfo", [&] { return !GetIconInfo(icon, &read); }},
      {"DrawIconEx", [&] { return !DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL); }},
      {"DrawIcon", [&] { return !DrawIcon(dc, 4, 4, icon); }},
      {"LoadIconA", [] { return LoadIconA(nullptr, IDI_WARNING) == nullptr; }},
      {"LoadCursorA", [] { return LoadCursorA(nullptr, IDC_IBEAM) == nullptr; }},
      {"LoadBitmapA", [] { return LoadBitmapA(GetModuleHandleA(nullptr), "LOGO") == nullptr; }},
      {"LoadImageA",
       [] { return LoadImageA(nullptr, IDI_QUESTION, IMAGE_ICON, 0, 0, LR_SHARED) == nullptr; }},
      {"LoadImageA as a DIB section",
       [] {
         return LoadImageA(GetModuleHandleA(nullptr), "LOGO", IMAGE_BITMAP, 0, 0,
                           LR_CREATEDIBSECTION) == nullptr;
       }},
      {"SetCursor", [&] { return SetCursor(arrow) == nullptr && GetLastError() != 0; }},
      {"GetCursor", [] { return GetCursor() == nullptr; }},
      {"DestroyIcon", [&] { return !DestroyIcon(spare); }},
      {"DestroyCursor", Returns([&] { DestroyCursor(arrow); })},  // a shared cursor stays
  });
  // The DC goes first because a bitmap cannot be deleted while it is selected into one.
  DeleteDC(dc);
  DeleteObject(canvas);
}

TEST(StarvedImages, ImageLists) {
  // Room for two images, growing by two. The strip added below fills it, so the next addition has
  // to allocate.
  const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
  // Exists only to be destroyed by the last entry; list is still needed by the others and is
  // destroyed after the table.
  const HIMAGELIST spare = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  // At an image width of 16, this 32-pixel strip counts as two images, so each ImageList_Add of it
  // raises the count by two.
  const HBITMAP strip = CreateBitmap(32, 16, 1, 32, nullptr);
  const HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  ICONINFO parts{TRUE, 0, 0, mask, CreateBitmap(16, 16, 1, 32, nullptr)};
  const HICON icon = CreateIconIndirect(&parts);
  ASSERT_TRUE(list && spare && icon);
  // ImageList_Add returns the index of the first new image, which is 0 for an empty list. From
  // here the list holds images 0 and 1.
  ASSERT_EQ(ImageList_Add(list, strip, nullptr), 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP canvas = CreateBitmap(48, 48, 1, 32, nullptr);
  SelectObject(dc, canvas);
  IMAGEINFO info{};
  int cx = 0;
  int cy = 0;
  // A list that could not grow takes the next image once memory is back.
  const auto grows = [&](bool failed) {
    // After a failed add the list must still hold 2 images, so the retry puts the strip at indexes
    // 2 and 3: it returns 2 and the count becomes 4. After a successful add the left side is
    // already true, and no second strip is added.
    return !failed ||
           (ImageList_Add(list, strip, nullptr) == 2 && ImageList_GetImageCount(list) == 4);
  };
  // The order matters near the end. ImageList_SetIconSize removes all images from the list, so the
  // entries that draw, describe or remove image 0 or 1 have to run before it.
  ExpectEachSurvivesStarvation({
      {"InitCommonControls", Returns([] { InitCommonControls(); })},
      {"InitCommonControlsEx",
       [] {
         const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
         return !InitCommonControlsEx(&init);
       }},
      {"ImageList_Create", [] { return ImageList_Create(16, 16, ILC_COLOR32, 4, 4) == nullptr; }},
      {"ImageList_Add", [&] { return ImageList_Add(list, strip, nullptr) == -1; }, grows},
      {"ImageList_AddMasked", [&] { return ImageList_AddMasked(list, strip, RGB(0, 0, 0)) == -1; }},
      {"ImageList_ReplaceIcon", [&] { return ImageList_ReplaceIcon(list, -1, icon) == -1; }},
      {"ImageList_GetIcon", [&] { return ImageList_GetIcon(list, 0, ILD_NORMAL) == nullptr; }},
      {"ImageList_Draw", [&] { return !ImageList_Draw(list, 0, dc, 0, 0, ILD_NORMAL); }},
      {"ImageList_DrawEx",
       [&] {
         // Zero width and height mean the whole image. CLR_NONE draws it without a background
         // colour, and CLR_DEFAULT keeps the default foreground.
         return !ImageList_DrawEx(list, 1, dc, 0, 0, 0, 0, CLR_NONE, CLR_DEFAULT, ILD_NORMAL);
       }},
      {"ImageList_GetImageInfo", [&] { return !ImageList_GetImageInfo(list, 0, &info); }},
      {"ImageList_GetImageCount", [&] { return ImageList_GetImageCount(list) == 0; }},
      {"ImageList_GetIconSize", [&] { return !ImageList_GetIconSize(list, &cx, &cy); }},
      {"ImageList_SetBkColor", Returns([&] { ImageList_SetBkColor(list, RGB(1, 2, 3)); })},
      {"ImageList_GetBkColor", Returns([&] { ImageList_GetBkColor(list); })},
      {"ImageList_Remove", [&] { return !ImageList_Remove(list, 0); }},
      {"ImageList_SetIconSize", [&] { return !ImageList_SetIconSize(list, 24, 24); }},
      {"ImageList_Destroy", [&] { return !ImageList_Destroy(spare); }},
  });
  ImageList_Destroy(list);
  DeleteDC(dc);
  DeleteObject(canvas);
}

}  // namespace
}  // namespace quenkar::test_support
