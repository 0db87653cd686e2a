// Fonts: sizes in points against GDI heights, reading GDI fonts back, and change notification.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"

namespace quenkar {
namespace {

using FontTest = ToolkitTest;

// The structure starts zeroed, so a handle GDI does not know reads back as height 0 with an empty
// face name instead of stray memory.
LOGFONTA DescriptionOf(HFONT font) {
  LOGFONTA description{};
  ::GetObjectA(font, sizeof(LOGFONTA), &description);
  return description;
}

// The caller owns the returned font and must delete it. A negative height asks for the em height,
// a positive one for the cell height.
HFONT FontOfHeight(LONG height, LONG weight = FW_NORMAL) {
  LOGFONTA description{};
  description.lfHeight = height;
  description.lfWeight = weight;
  std::strcpy(description.lfFaceName, "Tahoma");
  return ::CreateFontIndirectA(&description);
}

TEST_F(FontTest, NewFontIsEightPointTahoma) {
  TFont font;
  EXPECT_EQ(font.Name, "Tahoma");
  EXPECT_EQ(font.Size, 8);
  EXPECT_EQ(font.Color, 0u);
  EXPECT_EQ(font.Bold, 0);
  EXPECT_EQ(font.Italic, 0);
  EXPECT_EQ(font.Underline, 0);
  EXPECT_EQ(font.StrikeOut, 0);
  const LOGFONTA description = DescriptionOf(font.Handle);
  // 8 points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The minus sign makes it an
  // em height.
  EXPECT_EQ(description.lfHeight, -11);
  EXPECT_EQ(description.lfWeight, FW_NORMAL);
  EXPECT_STREQ(description.lfFaceName, "Tahoma");
}

TEST_F(FontTest, HeightFollowsTheScreenResolution) {
  struct Case {
    int dpi;
    std::int32_t size;
    LONG height;
  };
  // 8 * 120 / 72 = 13.33 gives 13, and 1 * 108 / 72 = 1.5 gives 2.
  for (const Case& c : {Case{96, 8, -11}, Case{120, 8, -13}, Case{108, 1, -2}}) {
    testing::SetDpi(c.dpi);
    TFont font;
    SetSize(font, c.size);
    EXPECT_EQ(DescriptionOf(font.Handle).lfHeight, c.height) << c.dpi;
  }
}

TEST_F(FontTest, ReadingAGdiFontRoundsHalvesToEven) {
  struct Case {
    LONG height;
    std::int32_t size;
  };
  // The size is -height * 72 / 96. Height -6 gives 4.5 and goes down to 4, while -10 gives 7.5 and
  // goes up to 8, so both ties land on the even number. The positive height 12 comes back as the
  // negative size -9.
  for (const Case& c : {Case{-11, 8}, Case{-6, 4}, Case{-10, 8}, Case{-2, 2}, Case{12, -9}}) {
    HFONT source = FontOfHeight(c.height);
    TFont font;
    AssignHandle(font, source);
    EXPECT_EQ(font.Size, c.size) << c.height;
    // AssignHandle takes a copy, so the source stays alive and remains the test's to delete.
    EXPECT_NE(::GetObjectType(source), 0u);
    ::DeleteObject(source);
  }
}

// A size whose height has no positive counterpart is bad input, not a reason to crash: GDI
// makes the font at one pixel an em, as Windows does, and the next size makes a font again.
TEST_F(FontTest, SizeAtTheEndOfTheRangeStillMakesAFont) {
  TFont font;
  SetSize(font, -1610612736);  // at 96 dpi exactly the most negative height
  ASSERT_NE(font.Handle, nullptr);
  // -1610612736 * 96 / 72 is -2147483648. Negating that does not fit in 32 bits, so the height
  // keeps the same value.
  EXPECT_EQ(DescriptionOf(font.Handle).lfHeight, INT32_MIN);
  SetSize(font, 8);
  EXPECT_EQ(DescriptionOf(font.Handle).lfHeight, -11);
}

TEST_F(FontTest, CharacterSetReachesGdi) {
  TFont font;
  EXPECT_EQ(font.CharSet, DEFAULT_CHARSET);
  EXPECT_EQ(DescriptionOf(font.Handle).lfCharSet, DEFAULT_CHARSET);
  SetCharSet(font, SYMBOL_CHARSET);
  EXPECT_EQ(DescriptionOf(font.Handle).lfCharSet, SYMBOL_CHARSET);

  LOGFONTA greek{};
  greek.lfHeight = -11;
  greek.lfCharSet = GREEK_CHARSET;
  std::strcpy(greek.lfFaceName, "Tahoma");
  HFONT source = ::CreateFontIndirectA(&greek);
  AssignHandle(font, source);
  SetBold(font, 1);  // rebuilt from the fields, which keep the copied character set
  EXPECT_EQ(font.CharSet, GREEK_CHARSET);
  EXPECT_EQ(DescriptionOf(font.Handle).lfCharSet, GREEK_CHARSET);
  ::DeleteObject(source);
}

TEST_F(FontTest, AnyWeightButNormalReadsAsBold) {
  HFONT light = FontOfHeight(-11, 300);
  TFont font;
  AssignHandle(font, light);
  // Bold is a flag with no room for the weight 300: whatever differs from FW_NORMAL sets it.
  EXPECT_EQ(font.Bold, 1);
  EXPECT_EQ(DescriptionOf(font.Handle).lfWeight, 300);
  SetItalic(font, 1);
  // A setter rebuilds the font from the fields, where only the bold flag is left, so the copied
  // weight 300 turns into FW_BOLD.
  EXPECT_EQ(DescriptionOf(font.Handle).lfWeight, FW_BOLD);
  ::DeleteObject(light);
}

TEST_F(FontTest, LongFaceNameIsCutForGdiOnly) {
  TFont font;
  const std::string name(40, 'n');
  SetName(font, name);
  EXPECT_EQ(font.Name, name);
  // lfFaceName has 32 characters including the terminating zero, which leaves 31 for the name. The
  // field itself keeps all 40.
  EXPECT_EQ(std::string(DescriptionOf(font.Handle).lfFaceName), name.substr(0, 31));
}

TEST_F(FontTest, ChangesAreSentToTheWindowAndTheListener) {
  TForm form;
  SetParent(form, nullptr);
  TFont font;
  int changes = 0;
  font.OnChange = [&](TFont&) { ++changes; };
  testing::StartJournal();
  SetWindow(font, nullptr);
  EXPECT_TRUE(testing::JournalEntries().empty());
  // Attaching a window sends it the current font at once but does not call OnChange, which is why
  // one change is counted below against two messages.
  SetWindow(font, form.Handle);
  const HFONT before = font.Handle;
  // Colour is no part of a GDI font description, yet setting it still makes a new font and
  // notifies both sides.
  SetColor(font, 0x000000FF);
  EXPECT_NE(font.Handle, before);
  EXPECT_EQ(changes, 1);
  std::vector<WPARAM> sent;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == testing::JournalEntry::Kind::Message && entry.message == WM_SETFONT &&
        entry.hwnd == form.Handle) {
      EXPECT_EQ(entry.lParam, 1);
      sent.push_back(entry.wParam);
    }
  }
  // Order matters here: first the font held when the window was attached, then the one made by
  // SetColor.
  EXPECT_EQ(sent, (std::vector<WPARAM>{reinterpret_cast<WPARAM>(before),
                                       reinterpret_cast<WPARAM>(font.Handle)}));
}

TEST_F(FontTest, AssignKeepsTheDestinationsWindowAndListener) {
  TFont source;
  SetSize(source, 12);
  SetColor(source, 0x00445566);
  TFont font;
  int changes = 0;
  font.OnChange = [&](TFont&) { ++changes; };
  const HFONT before = font.Handle;
  font = source;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font.Size, 12);
  EXPECT_EQ(font.Color, 0x00445566u);
  EXPECT_TRUE(font.OnChange);
  // The destination's old font is deleted, while the source keeps its own and the destination gets
  // a separate one.
  EXPECT_EQ(::GetObjectType(before), 0u);
  EXPECT_NE(::GetObjectType(source.Handle), 0u);
  EXPECT_NE(font.Handle, source.Handle);

  // A null handle is ignored, so the listener's count stays at 1.
  AssignHandle(font, nullptr);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace quenkar
