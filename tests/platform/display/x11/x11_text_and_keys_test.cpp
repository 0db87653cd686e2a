// The X11 display's tables: Windows-1252 against Unicode, keysyms and key codes against
// Windows' virtual keys and scan codes.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include "platform/core/windows_1252.h"
#include "platform/display/x11/x11_key_codes.h"

namespace quenkar::layer::x11 {
namespace {

// Byte 0 is left out because 0 is also the answer for a character the code page lacks. The bytes
// Windows-1252 leaves unassigned are in the loop too, so each needs a code that leads back to it.
TEST(Windows1252, RoundTripsEveryAssignedByte) {
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t code = Windows1252ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_EQ(UnicodeToWindows1252(code), byte) << byte;
  }
  EXPECT_EQ(Windows1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Windows1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(UnicodeToWindows1252(U'\u4E2D'), 0);  // no such character in the code page
  EXPECT_EQ(UnicodeToWindows1252(0x110000), 0);
}

// The bytes 0xE9, 0x80 and 0x93 become two, three and three bytes of UTF-8. The explicit length 3
// carries the embedded zero byte into the string. Latin-1 has no euro sign, so it turns into a
// question mark.
TEST(Windows1252, ConvertsTitlesForTheWindowManager) {
  EXPECT_EQ(Windows1252ToUtf8("Wellcome"), "Wellcome");
  EXPECT_EQ(Windows1252ToUtf8("\xe9\x80\x93"), "\xc3\xa9\xe2\x82\xac\xe2\x80\x9c");
  EXPECT_EQ(Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(Windows1252ToLatin1("caf\xe9 \x80"), "caf\xe9 ?");
}

// Both letter cases give the capital's code, and left and right modifiers share one key. A keysym
// with no virtual key, such as eacute, gives 0.
TEST(KeyCodes, VirtualKeysOfKeysyms) {
  const std::pair<xkb_keysym_t, int> cases[] = {
      {XKB_KEY_a, 'A'},        {XKB_KEY_Z, 'Z'},          {XKB_KEY_7, '7'},
      {XKB_KEY_F1, 0x70},      {XKB_KEY_F4, 0x73},        {XKB_KEY_F12, 0x7B},
      {XKB_KEY_KP_0, 0x60},    {XKB_KEY_KP_9, 0x69},      {XKB_KEY_Return, 0x0D},
      {XKB_KEY_Escape, 0x1B},  {XKB_KEY_Tab, 0x09},       {XKB_KEY_ISO_Left_Tab, 0x09},
      {XKB_KEY_Shift_R, 0x10}, {XKB_KEY_Control_L, 0x11}, {XKB_KEY_Alt_L, 0x12},
      {XKB_KEY_Left, 0x25},    {XKB_KEY_Down, 0x28},      {XKB_KEY_Delete, 0x2E},
      {XKB_KEY_Prior, 0x21},   {XKB_KEY_KP_Enter, 0x0D},  {XKB_KEY_eacute, 0},
  };
  for (const auto& [keysym, vk] : cases) EXPECT_EQ(VirtualKeyOfKeysym(keysym), vk) << keysym;
}

TEST(KeyCodes, UsPositionsAndScanCodes) {
  // X key codes are the kernel's evdev codes plus 8.
  constexpr xkb_keycode_t kOffset = 8;
  EXPECT_EQ(VirtualKeyOfPosition(kOffset + 2), '1');
  EXPECT_EQ(VirtualKeyOfPosition(kOffset + 11), '0');
  EXPECT_EQ(VirtualKeyOfPosition(kOffset + 39), 0xBA);  // ; :
  EXPECT_EQ(VirtualKeyOfPosition(kOffset + 30), 0);     // A goes by its keysym
  struct Case {
    xkb_keycode_t evdev;
    int scan;
    bool extended;
  };
  // The plain keys here have equal evdev and scan codes; the extended ones share a code with
  // another key and differ by the flag.
  const Case cases[] = {{1, 0x01, false},  {30, 0x1E, false}, {56, 0x38, false}, {62, 0x3E, false},
                        {87, 0x57, false}, {88, 0x58, false}, {97, 0x1D, true},  {100, 0x38, true},
                        {103, 0x48, true}, {105, 0x4B, true}, {111, 0x53, true}, {96, 0x1C, true},
                        {84, 0, false},    {240, 0, false}};
  for (const Case& c : cases) {
    const ScanCode scan = ScanCodeOf(kOffset + c.evdev);
    EXPECT_EQ(scan.code, c.scan) << c.evdev;
    EXPECT_EQ(scan.extended, c.extended) << c.evdev;
  }
  // Key code 0 lies below the offset, where an unsigned 0 - 8 would wrap round.
  EXPECT_EQ(ScanCodeOf(0).code, 0);
}

}  // namespace
}  // namespace quenkar::layer::x11
