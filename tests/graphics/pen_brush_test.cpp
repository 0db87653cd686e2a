// Pens, brushes and the colour functions.
#include <gtest/gtest.h>

#include "graphics/brush.h"
#include "graphics/colors.h"
#include "graphics/pen.h"
#include "tests/support/toolkit_test.h"

namespace quenkar {
namespace {

using PenBrushTest = ToolkitTest;

// GetObjectType returns zero for a handle that names no GDI object, which is how the tests see
// that an object was deleted.
bool IsLive(HGDIOBJ object) {
  return ::GetObjectType(object) != 0;
}

// If the read fails, the zeroed result looks like a solid black pen of width 0, so style and
// colour alone cannot prove that a pen exists.
LOGPEN DescriptionOf(HPEN pen) {
  LOGPEN description{};
  ::GetObjectA(pen, sizeof(LOGPEN), &description);
  return description;
}

LOGBRUSH DescriptionOf(HBRUSH brush) {
  LOGBRUSH description{};
  ::GetObjectA(brush, sizeof(LOGBRUSH), &description);
  return description;
}

TEST_F(PenBrushTest, NewPenMatchesItsFields) {
  TPen pen(PS_SOLID, 0, 1);
  // The drawing mode is not a constructor argument; a new pen starts with R2_COPYPEN.
  EXPECT_EQ(pen.Mode, R2_COPYPEN);
  EXPECT_EQ(pen.Color, 0u);
  EXPECT_EQ(pen.Style, PS_SOLID);
  EXPECT_EQ(pen.Width, 1);
  ASSERT_NE(pen.Handle, nullptr);
  EXPECT_EQ(DescriptionOf(pen.Handle).lopnWidth.x, 1);
}

TEST_F(PenBrushTest, EverySetterReplacesTheObject) {
  TPen pen(PS_SOLID, 0x00102030, 1);
  // The unary plus turns each lambda into a plain function pointer, giving the list one element
  // type. The first entry sets the colour the pen already has: even an unchanged value replaces
  // the object.
  for (auto apply : {+[](TPen& p) { SetColor(p, p.Color); }, +[](TPen& p) { SetStyle(p, PS_DOT); },
                     +[](TPen& p) { SetWidth(p, 3); }}) {
    const HPEN before = pen.Handle;
    apply(pen);
    EXPECT_NE(pen.Handle, before);
    EXPECT_FALSE(IsLive(before));
  }
  // The setters ran one after another on the same pen, so the last object must carry the dotted
  // style and width 3 along with the original colour.
  const LOGPEN description = DescriptionOf(pen.Handle);
  EXPECT_EQ(description.lopnColor, 0x00102030u);
  EXPECT_EQ(description.lopnStyle, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(description.lopnWidth.x, 3);

  TBrush brush(BS_SOLID, 0x00405060, 0);
  // The hatch is set while the brush is still solid. It has to be kept in the field so that the
  // later change to BS_HATCHED can use it.
  for (auto apply :
       {+[](TBrush& b) { SetColor(b, b.Color); }, +[](TBrush& b) { SetHatch(b, HS_CROSS); },
        +[](TBrush& b) { SetStyle(b, BS_HATCHED); }}) {
    const HBRUSH before = brush.Handle;
    apply(brush);
    EXPECT_NE(brush.Handle, before);
    EXPECT_FALSE(IsLive(before));
  }
  const LOGBRUSH brushDescription = DescriptionOf(brush.Handle);
  EXPECT_EQ(brushDescription.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(brushDescription.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));
  EXPECT_EQ(brushDescription.lbColor, 0x00405060u);
}

// The mode belongs to the device context a pen draws on, not to the GDI pen, so changing it needs
// no new object.
TEST_F(PenBrushTest, ModeLeavesTheObjectAlone) {
  TPen pen(PS_SOLID, 0, 1);
  const HPEN before = pen.Handle;
  SetMode(pen, R2_XORPEN);
  EXPECT_EQ(pen.Handle, before);
  EXPECT_EQ(Mode(pen), R2_XORPEN);
}

TEST_F(PenBrushTest, AssignCopiesTheAttributesIntoAnObjectOfItsOwn) {
  TPen source(PS_DASH, 0x00AABBCC, 1);
  TPen pen(PS_SOLID, 0, 5);
  // This differs from the source's default R2_COPYPEN, so the check below can tell that assignment
  // leaves the mode alone.
  SetMode(pen, R2_NOT);
  pen = source;
  EXPECT_EQ(pen.Color, 0x00AABBCCu);
  EXPECT_EQ(pen.Style, PS_DASH);
  EXPECT_EQ(pen.Width, 1);
  EXPECT_EQ(pen.Mode, R2_NOT);
  EXPECT_NE(pen.Handle, source.Handle);

  TBrush brushSource(BS_HATCHED, 0x00010203, HS_VERTICAL);
  TBrush brush(BS_SOLID, 0, 0);
  brush = brushSource;
  EXPECT_EQ(brush.Color, 0x00010203u);
  EXPECT_EQ(brush.Style, static_cast<std::uint32_t>(BS_HATCHED));
  EXPECT_EQ(brush.Hatch, HS_VERTICAL);
  EXPECT_NE(brush.Handle, brushSource.Handle);
}

TEST_F(PenBrushTest, NullSourcesChangeNothingAndForeignOnesStayValid) {
  TPen pen(PS_DOT, 0x00111111, 1);
  TPen empty(PS_SOLID, 0, 1);
  ::DeleteObject(empty.Handle);
  // The field is cleared after the object is deleted, so that `empty` does not go on holding a
  // dead handle.
  empty.Handle = nullptr;
  const HPEN before = pen.Handle;
  Assign(pen, empty);
  AssignHandle(pen, nullptr);
  EXPECT_EQ(pen.Handle, before);
  EXPECT_EQ(pen.Color, 0x00111111u);

  // The width is a POINT of which GDI uses only x, here 2.
  LOGPEN foreignDescription{PS_SOLID, {2, 0}, 0x00FF0000};
  HPEN foreign = ::CreatePenIndirect(&foreignDescription);
  AssignHandle(pen, foreign);
  EXPECT_EQ(pen.Color, 0x00FF0000u);
  EXPECT_EQ(pen.Width, 2);
  EXPECT_TRUE(IsLive(foreign));
  ::DeleteObject(foreign);

  TBrush brush(BS_SOLID, 0x00222222, 0);
  const HBRUSH brushBefore = brush.Handle;
  AssignHandle(brush, nullptr);
  EXPECT_EQ(brush.Handle, brushBefore);
  HBRUSH foreignBrush = ::CreateSolidBrush(0x00345678);
  // The attributes are copied into the brush's own object; the foreign brush stays alive and is
  // deleted by the test.
  AssignHandle(brush, foreignBrush);
  EXPECT_EQ(brush.Color, 0x00345678u);
  EXPECT_TRUE(IsLive(foreignBrush));
  ::DeleteObject(foreignBrush);
}

TEST_F(PenBrushTest, DestructionReleasesTheObject) {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  {
    TPen p(PS_SOLID, 0, 1);
    TBrush b(BS_SOLID, 0, 0);
    // The raw handles are copied out of the block so they can be examined after both destructors
    // have run.
    pen = p.Handle;
    brush = b.Handle;
  }
  EXPECT_FALSE(IsLive(pen));
  EXPECT_FALSE(IsLive(brush));
}

TEST_F(PenBrushTest, ColorToRgbConvertsSystemColoursOnly) {
  struct Case {
    std::int32_t value;
    COLORREF expected;
  };
  // With the high bit set, the low byte is the system colour index: 0x80000005 gives 5,
  // COLOR_WINDOW. 0xFFFFFF05 gives the same, so the bits between are ignored. Values without the
  // high bit pass through unchanged.
  const Case cases[] = {
      {0x00123456, 0x00123456},
      {0, 0},
      {static_cast<std::int32_t>(0x80000005), ::GetSysColor(COLOR_WINDOW)},
      {static_cast<std::int32_t>(0xFFFFFF05), ::GetSysColor(COLOR_WINDOW)},
      {static_cast<std::int32_t>(0x8000000F), ::GetSysColor(COLOR_BTNFACE)},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.value), c.expected) << std::hex << c.value;
}

TEST_F(PenBrushTest, ColourBytes) {
  // The arguments run blue, green, red, and red ends up in the lowest byte, as in a COLORREF.
  const COLORREF color = ColorFromBGR(0x12, 0x34, 0x56);
  EXPECT_EQ(color, 0x00123456u);
  EXPECT_EQ(GetRed(color), 0x56);
  EXPECT_EQ(GetGreen(color), 0x34);
  EXPECT_EQ(GetBlue(color), 0x12);
  // No system-colour conversion in the byte extractors.
  EXPECT_EQ(GetRed(0x80000005), 0x05);
  // Blue is bits 16 to 23, so the marker 0x80 in the top byte does not show up in it.
  EXPECT_EQ(GetBlue(0x80000005), 0x00);
}

}  // namespace
}  // namespace quenkar
