// The system icons and cursors, and the current cursor.
#include <gtest/gtest.h>

#include <set>

#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

// The first test counts distinct handles against this array, so an alias of an entry already here
// must not be added. IDI_HAND, for instance, has the value of IDI_ERROR and would load the same
// icon, leaving the set one short.
const LPCSTR kIcons[] = {IDI_APPLICATION, IDI_ERROR,   IDI_QUESTION, IDI_WARNING,
                         IDI_INFORMATION, IDI_WINLOGO, IDI_SHIELD};
const LPCSTR kCursors[] = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,        IDC_CROSS,  IDC_UPARROW,
                           IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE,      IDC_SIZENS, IDC_SIZEALL,
                           IDC_NO,       IDC_HAND,     IDC_APPSTARTING, IDC_HELP};

// Serves icons and cursors alike, since HCURSOR is the same type as HICON. GetIconInfo makes new
// bitmaps that the caller owns, so a call here is paired with Release. A failure is recorded
// without ending the test, and the zeroed structure comes back.
ICONINFO Info(HICON h) {
  ICONINFO info{};
  EXPECT_TRUE(GetIconInfo(h, &info));
  return info;
}
void Release(const ICONINFO& info) {
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST(ImagesSystem, EachIdentifierHasOneSharedColourImageOf32By32) {
  std::set<HICON> seen;
  for (LPCSTR id : kIcons) {
    HICON icon = LoadIconA(nullptr, id);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(nullptr, id), icon);
    // LR_SHARED is not passed, yet a system icon must still come back as the shared handle and not
    // as a fresh copy.
    EXPECT_EQ(LoadImageA(nullptr, id, IMAGE_ICON, 0, 0, 0), icon);
    seen.insert(icon);
    const ICONINFO info = Info(icon);
    EXPECT_TRUE(info.fIcon);
    EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, 32);
    EXPECT_EQ(BitmapInfo(info.hbmColor).bmHeight, 32);
    // A colour image has a mask of its own height. A monochrome one would stack two halves in a
    // mask of 64 rows.
    EXPECT_EQ(BitmapInfo(info.hbmMask).bmHeight, 32);
    Release(info);
  }
  EXPECT_EQ(seen.size(), std::size(kIcons));  // IDI_WINLOGO has a handle of its own
  for (LPCSTR id : kCursors) {
    HCURSOR cursor = LoadCursorA(nullptr, id);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, id), cursor);
    // The set still holds the icons here. IDI_APPLICATION and IDC_ARROW are the same number,
    // 32512, so this catches a lookup that ignores which kind was asked for.
    EXPECT_EQ(seen.count(cursor), 0u);
    seen.insert(cursor);
    const ICONINFO info = Info(cursor);
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, 32);
    Release(info);
  }
}

TEST(ImagesSystem, UnknownIdentifiersGiveNull) {
  // 32519 comes right after IDI_SHIELD, and 32647 below falls in the gap between IDC_SIZEALL and
  // IDC_NO, so a plain range check would not pass.
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCE(32519)), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCE(32647)), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCE(1)), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, "APPLICATION"), nullptr);
  // The number is valid for an icon and for a cursor, but the type asked for has to match as well.
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCE(32512), IMAGE_BITMAP, 0, 0, 0), nullptr);
}

TEST(ImagesSystem, CursorsPointWithTheirHotSpots) {
  struct Case {
    LPCSTR id;
    DWORD x, y;
  };
  for (const Case& c : {Case{IDC_ARROW, 0, 0}, Case{IDC_IBEAM, 15, 16}, Case{IDC_CROSS, 15, 15},
                        Case{IDC_SIZEALL, 16, 16}}) {
    const ICONINFO info = Info(LoadCursorA(nullptr, c.id));
    EXPECT_EQ(info.xHotspot, c.x);
    EXPECT_EQ(info.yHotspot, c.y);
    Release(info);
  }
  // The arrow is white inside a black outline, starting at its tip.
  DrawTarget target(32, 32, RGB(0, 128, 0));
  // Drawn at the origin with zero sizes and no DI_DEFAULTSIZE, the image keeps its own size, so
  // target coordinates equal image coordinates.
  ASSERT_TRUE(
      DrawIconEx(target.dc(), 0, 0, LoadCursorA(nullptr, IDC_ARROW), 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.At(2, 6), RGB(255, 255, 255));
  EXPECT_EQ(target.At(20, 2), RGB(0, 128, 0));
}

TEST(ImagesSystem, SharedImagesSurviveDestroyAndDeleteObject) {
  HICON icon = LoadIconA(nullptr, IDI_QUESTION);
  HCURSOR cursor = LoadCursorA(nullptr, IDC_WAIT);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_TRUE(DestroyCursor(cursor));
  // An icon handle is not a GDI object, so this fails, while the two destroy calls report success
  // and leave the shared image in place.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(icon)));
  EXPECT_EQ(LoadIconA(nullptr, IDI_QUESTION), icon);
  const ICONINFO info = Info(icon);
  Release(info);
}

TEST(ImagesSystem, IconPicturesHaveTheirClassicColours) {
  struct Case {
    LPCSTR id;
    int x, y;
    COLORREF color;
  };
  for (const Case& c :
       {Case{IDI_ERROR, 6, 16, RGB(255, 0, 0)}, Case{IDI_WARNING, 10, 24, RGB(255, 255, 0)},
        Case{IDI_QUESTION, 6, 10, RGB(255, 255, 255)}, Case{IDI_QUESTION, 16, 5, RGB(0, 0, 255)},
        Case{IDI_INFORMATION, 16, 14, RGB(0, 0, 255)}}) {
    // A fresh target for each case keeps earlier pictures out. Its green is none of the expected
    // colours, so a green corner shows that the icon is transparent there.
    DrawTarget target(32, 32, RGB(0, 128, 0));
    ASSERT_TRUE(
        DrawIconEx(target.dc(), 0, 0, LoadIconA(nullptr, c.id), 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(target.At(c.x, c.y), c.color) << c.x << "," << c.y;
    EXPECT_EQ(target.At(0, 0), RGB(0, 128, 0));
  }
}

TEST(ImagesSystem, SetCursorReturnsThePreviousOneAndRefusesBadHandles) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
  EXPECT_EQ(GetCursor(), arrow);  // the arrow until someone sets another
  EXPECT_EQ(SetCursor(beam), arrow);
  EXPECT_EQ(GetCursor(), beam);
  EXPECT_EQ(SetCursor(beam), beam);
  // Null is also the answer when there was no cursor before, so the GetCursor check that follows
  // is what proves the refusal changed nothing.
  EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(0x999)), nullptr);
  EXPECT_EQ(GetCursor(), beam);
  EXPECT_EQ(SetCursor(nullptr), beam);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_EQ(SetCursor(arrow), nullptr);
}

// The cursor on screen survives both calls that would destroy it; once replaced, it goes.
TEST(ImagesSystem, TheCurrentCursorCannotBeDestroyed) {
  // Without a colour bitmap the mask holds two halves, one above the other, so these four rows
  // make a cursor 2 pixels high.
  HBITMAP mask = MaskBitmap({"..", "..", "##", "##"});
  ICONINFO info{FALSE, 1, 1, mask, nullptr};
  HCURSOR own = CreateIconIndirect(&info);
  // CreateIconIndirect copies the bitmaps, so the source can go at once.
  DeleteObject(mask);
  SetCursor(own);
  EXPECT_FALSE(DestroyCursor(own));
  EXPECT_FALSE(DestroyIcon(own));
  EXPECT_EQ(GetCursor(), own);
  ICONINFO back{};
  EXPECT_TRUE(GetIconInfo(own, &back));
  DeleteObject(back.hbmMask);
  // Replacing the cursor ends its protection but does not destroy it; that still takes the call
  // below.
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_TRUE(DestroyCursor(own));
  EXPECT_FALSE(GetIconInfo(own, &back));
}

}  // namespace
}  // namespace quenkar::test_support
