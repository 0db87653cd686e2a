// The toolkit's image list: construction, repaints after the changes that ask for them, and the
// bitmaps, masks and icons it hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/image_list.h"
#include "tests/platform/user32/images/images_fixture.h"
#include "tests/support/memory_canvas.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using test_support::ColorBitmap;
using test_support::MaskBitmap;
using test_support::MemoryCanvas;
using test_support::PixelOf;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBackdrop = 0x00336699;
constexpr COLORREF kWhite = RGB(255, 255, 255);

std::vector<std::string> TracedCreations() {
  std::vector<std::string> calls;
  for (const auto& entry : testing::JournalEntries())
    if (entry.kind == testing::JournalEntry::Kind::Call &&
        entry.call.starts_with("ImageList_Create"))
      calls.push_back(entry.call);
  return calls;
}

// Images of 16 x 16: red with its left column masked, then green without a mask.
class ImageListTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    std::vector<std::uint32_t> pixels(32 * 16, 0x00FF0000);
    for (int y = 0; y < 16; ++y)
      for (int x = 16; x < 32; ++x) pixels[std::size_t(y * 32 + x)] = 0x0000FF00;
    // The handles go straight into the fields: SetHandle would build masks over them.
    strip.Handle = ColorBitmap(32, 16, pixels);
    mask.Handle = MaskBitmap(std::vector<std::string>(16, "#" + std::string(31, '.')));
  }
  void TearDown() override {
    for (TBitmap* bitmap : {&strip, &mask}) {
      ::DeleteObject(bitmap->Handle);
      bitmap->Handle = nullptr;
    }
  }

  // Whether the form's window waits for a repaint, after which it is made valid again.
  bool RepaintAsked() {
    RECT update{};
    const bool asked = ::GetUpdateRect(form.Handle, &update, FALSE);
    ::ValidateRect(form.Handle, nullptr);
    return asked;
  }
  void ShowForm() {
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    ::UpdateWindow(form.Handle);
  }

  TBitmap strip, mask;
  TForm form;
};

TEST_F(ImageListTest, ANewListIsEmptySixteenSquareWithDeviceColourAndMasks) {
  testing::StartJournal();
  TImageList list;
  EXPECT_EQ(TracedCreations(), std::vector<std::string>{"ImageList_Create(16, 16, 255, 4, 4)"});
  EXPECT_EQ(Width(list), 16);
  EXPECT_EQ(Height(list), 16);
  EXPECT_EQ(list.AllocBy, 4);
  EXPECT_EQ(Count(list), 0);
  EXPECT_EQ(BkColor(list), CLR_NONE);
}

TEST_F(ImageListTest, RecreateEmptiesTheListAtTheCurrentSizeWithThirtyTwoBitColour) {
  TImageList list;
  Add(list, strip, mask);
  list.Width = 24;
  list.AllocBy = 2;
  testing::StartJournal();
  Recreate(list);
  EXPECT_EQ(TracedCreations(), std::vector<std::string>{"ImageList_Create(24, 16, 33, 2, 2)"});
  EXPECT_EQ(Count(list), 0);
  int cx = 0, cy = 0;
  ::ImageList_GetIconSize(list.Handle, &cx, &cy);
  EXPECT_EQ(cx, 24);
}

TEST_F(ImageListTest, AddsFromBitmapsIconsAndCursorsAndClearsToNone) {
  TImageList list;
  TIcon icon;
  TCursor cursor;
  EXPECT_EQ(AddIcon(list, icon), 0);
  EXPECT_EQ(Count(list), 1);
  EXPECT_EQ(AddCursor(list, cursor), 1);
  EXPECT_EQ(Add(list, strip, mask), 2);
  EXPECT_EQ(Count(list), 4);
  EXPECT_TRUE(Remove(list, 0));
  EXPECT_FALSE(Remove(list, 3));
  Clear(list);
  EXPECT_EQ(::ImageList_GetImageCount(list.Handle), 0);
  EXPECT_EQ(list.Count, 3);  // the cache as Clear read it
}

TEST_F(ImageListTest, OnlySizeBackgroundWindowAndMaskedAdditionsRepaint) {
  ShowForm();
  TImageList list;
  SetWindow(list, form.Handle);
  EXPECT_TRUE(RepaintAsked());
  TIcon icon;
  TCursor cursor;
  Add(list, strip, mask);
  AddIcon(list, icon);
  AddCursor(list, cursor);
  Remove(list, 0);
  Clear(list);
  EXPECT_FALSE(RepaintAsked());
  AddMasked(list, strip, kGreen);
  EXPECT_TRUE(RepaintAsked());
  SetBkColor(list, kWhite);
  EXPECT_TRUE(RepaintAsked());
  EXPECT_EQ(BkColor(list), kWhite);
  EXPECT_EQ(Count(list), 2);
  SetWidth(list, 32);
  EXPECT_TRUE(RepaintAsked());
  EXPECT_EQ(Count(list), 0);
  int cx = 0, cy = 0;
  ::ImageList_GetIconSize(list.Handle, &cx, &cy);
  EXPECT_EQ(cx, 32);
  EXPECT_EQ(cy, 16);
  SetHeight(list, 8);
  EXPECT_TRUE(RepaintAsked());
}

TEST_F(ImageListTest, DrawsWithTheStyleFlagsTransparentByDefault) {
  TImageList list;
  Add(list, strip, mask);
  MemoryCanvas target(16, 16, kBackdrop);
  EXPECT_TRUE(Draw(list, 0, target.dc(), 0, 0));
  EXPECT_EQ(target.At(0, 4), kBackdrop);
  EXPECT_EQ(target.At(1, 4), kRed);
  list.DrawMode = ILD_MASK;
  Draw(list, 0, target.dc(), 0, 0);
  EXPECT_EQ(target.At(0, 4), kWhite);
  EXPECT_EQ(target.At(1, 4), 0u);
  list.DrawMode = 0;
  EXPECT_TRUE(DrawEx(list, 1, target.dc(), 0, 0, 4, 4, kWhite, CLR_DEFAULT));
  EXPECT_EQ(target.At(3, 3), kGreen);
  EXPECT_EQ(target.At(4, 4), 0u);
  EXPECT_FALSE(Draw(list, 2, target.dc(), 0, 0));
}

// A bitmap assigned to a TBitmap has its transparent colour blackened already, its mask
// recording where the colour was: masking by that colour goes through the bitmap's mask, and
// masking by another colour of the bitmap takes that colour out as the list itself does.
TEST_F(ImageListTest, AddMaskedShowsTheBackgroundWhereTheMaskedColourWas) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  std::vector<std::uint32_t> pixels(16 * 16, 0x00FF00FF);  // magenta, red middle, black eye
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) pixels[std::size_t(y * 16 + x)] = 0x00FF0000;
  pixels[6 * 16 + 6] = 0;
  HBITMAP drawn = ColorBitmap(16, 16, pixels);
  TBitmap face;
  AssignHandle(face, drawn);
  ::DeleteObject(drawn);
  struct Case {
    COLORREF maskColor;
    UINT drawStyle;
    COLORREF listBackground;
    COLORREF corner, middle, eye;
  } const cases[] = {
      {kMagenta, ILD_TRANSPARENT, kWhite, kBackdrop, kRed, 0},
      {kMagenta, ILD_NORMAL, CLR_NONE, kBackdrop, kRed, 0},
      {kMagenta, ILD_NORMAL, kWhite, kWhite, kRed, 0},
      {kRed, ILD_TRANSPARENT, CLR_NONE, 0, kBackdrop, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask colour " << c.maskColor << ", style " << c.drawStyle
                                      << ", background " << c.listBackground);
    TImageList list;
    SetBkColor(list, c.listBackground);
    AddMasked(list, face, c.maskColor);
    ASSERT_EQ(Count(list), 1);
    list.DrawStyle = c.drawStyle;
    MemoryCanvas target(16, 16, kBackdrop);
    EXPECT_TRUE(Draw(list, 0, target.dc(), 0, 0));
    EXPECT_EQ(target.At(0, 0), c.corner);
    EXPECT_EQ(target.At(8, 8), c.middle);
    EXPECT_EQ(target.At(6, 6), c.eye);
  }
  EXPECT_EQ(PixelOf(face.Handle, 0, 0), 0u);  // the list copied, and left the bitmap's mask
}

// The copies hold only the entry's rectangle; the list's own strips stay as they are.
TEST_F(ImageListTest, GetBitmapAndGetMaskCopyOnlyTheEntry) {
  TImageList list;
  Add(list, strip, mask);
  const auto image = GetBitmap(list, 1);
  ASSERT_NE(image->Handle, nullptr);
  EXPECT_EQ(Width(*image), 16);
  EXPECT_EQ(Height(*image), 16);
  // Its mask was built from its top-left colour, green, so the copy is black with a white mask.
  EXPECT_EQ(PixelOf(image->MaskHandle, 5, 5), kWhite);
  const auto first = GetBitmap(list, 0);
  EXPECT_EQ(first->TransparentColor, kRed);
  const auto masks = GetMask(list, 0);
  EXPECT_EQ(BitsPerPixel(*masks), 1);
  EXPECT_EQ(Width(*masks), 16);
  EXPECT_EQ(PixelOf(masks->MaskHandle, 0, 0), kWhite);
  EXPECT_EQ(PixelOf(masks->MaskHandle, 1, 0), 0u);
  MemoryCanvas target(16, 16, kBackdrop);
  Draw(list, 1, target.dc(), 0, 0);
  EXPECT_EQ(target.At(5, 5), kGreen);
  EXPECT_EQ(GetBitmap(list, 2)->Handle, nullptr);
  EXPECT_EQ(GetMask(list, 2)->Handle, nullptr);
}

TEST_F(ImageListTest, IconsFromTheListBelongToTheObjectsThatHoldThem) {
  TImageList list;
  Add(list, strip, mask);
  HICON made = nullptr;
  {
    auto icon = GetIcon(list, 0);
    made = icon->Handle;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(icon->Width, 0);
    TIcon kept;
    Assign(kept, *icon);
    icon.reset();
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(made, &info));  // still held by `kept`
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
  }
  ICONINFO info{};
  EXPECT_FALSE(::GetIconInfo(made, &info));
  EXPECT_EQ(GetCursor(list, 5)->Handle, nullptr);
  auto cursor = GetCursor(list, 0);
  EXPECT_NE(cursor->Handle, nullptr);
  EXPECT_EQ(cursor->HotSpotX, 0);
}

}  // namespace
}  // namespace quenkar
