// MapVirtualKeyA, VkKeyScanA and GetKeyNameTextA against the US layout's documented tables.
#include <string>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

// Each row feeds one code and one map type to MapVirtualKeyA. The plain types fold left and right
// keys together where the _EX types tell them apart: scan code 0x36 gives VK_SHIFT with
// MAPVK_VSC_TO_VK but VK_RSHIFT with MAPVK_VSC_TO_VK_EX.
TEST(KeyboardLayout, MapVirtualKeyTranslatesEachWay) {
  struct Case {
    UINT code, type, expected;
  };
  // A zero result means no translation: a mouse button has no scan code, 0x7F no key, F5 no
  // character, and 9 is not a map type. An 0xE0 high byte marks an extended key, so VK_LEFT gives
  // 0xE04B and VK_NUMPAD4 plain 0x4B.
  const Case cases[] = {
      {'A', MAPVK_VK_TO_VSC, 0x1E},
      {VK_SHIFT, MAPVK_VK_TO_VSC, 0x2A},
      {VK_RSHIFT, MAPVK_VK_TO_VSC, 0x36},
      {VK_F1, MAPVK_VK_TO_VSC, 0x3B},
      {VK_LBUTTON, MAPVK_VK_TO_VSC, 0},
      {VK_LEFT, MAPVK_VK_TO_VSC_EX, 0xE04B},
      {VK_NUMPAD4, MAPVK_VK_TO_VSC_EX, 0x4B},
      {0x1E, MAPVK_VSC_TO_VK, 'A'},
      {0x36, MAPVK_VSC_TO_VK, VK_SHIFT},
      {0x1D, MAPVK_VSC_TO_VK, VK_CONTROL},
      {0x47, MAPVK_VSC_TO_VK, VK_HOME},
      {0x4C, MAPVK_VSC_TO_VK, VK_CLEAR},
      {0x35, MAPVK_VSC_TO_VK, VK_OEM_2},
      {0x02, MAPVK_VSC_TO_VK, '1'},
      {0x7F, MAPVK_VSC_TO_VK, 0},
      {0x36, MAPVK_VSC_TO_VK_EX, VK_RSHIFT},
      {0x2A, MAPVK_VSC_TO_VK_EX, VK_LSHIFT},
      {0x1D, MAPVK_VSC_TO_VK_EX, VK_LCONTROL},
      {0xE01D, MAPVK_VSC_TO_VK_EX, VK_RCONTROL},
      {0xE038, MAPVK_VSC_TO_VK_EX, VK_RMENU},
      {0xE035, MAPVK_VSC_TO_VK_EX, VK_DIVIDE},
      {'A', MAPVK_VK_TO_CHAR, 'A'},
      {'7', MAPVK_VK_TO_CHAR, '7'},
      {VK_OEM_1, MAPVK_VK_TO_CHAR, ';'},
      {VK_SPACE, MAPVK_VK_TO_CHAR, ' '},
      {VK_RETURN, MAPVK_VK_TO_CHAR, '\r'},
      {VK_NUMPAD3, MAPVK_VK_TO_CHAR, '3'},
      {VK_F5, MAPVK_VK_TO_CHAR, 0},
      {'A', 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapVirtualKeyA(c.code, c.type), c.expected) << c.code << " " << c.type;
}

TEST(KeyboardLayout, VkKeyScanGivesTheKeyAndTheShiftStateThatType) {
  struct Case {
    char ch;
    SHORT expected;
  };
  // The low byte is the virtual key and the high byte the shift state, 1 for Shift and 2 for Ctrl.
  // So 'A' is 0x141, Shift with 0x41, and '\n' is 0x20D, Ctrl with VK_RETURN. A character no key
  // types gives -1.
  const Case cases[] = {
      {'a', 0x041},    {'A', 0x141},  {'!', 0x131},    {'0', 0x030},  {' ', 0x020},
      {'/', 0x0BF},    {'?', 0x1BF},  {'*', 0x138},    {'\r', 0x00D}, {'\b', 0x008},
      {'\x01', 0x241}, {'\n', 0x20D}, {'\x1B', 0x01B}, {'\x80', -1},
  };
  // The cast prints the character as a number, since several of these are control characters.
  for (const Case& c : cases) EXPECT_EQ(VkKeyScanA(c.ch), c.expected) << int(c.ch);
}

TEST(KeyboardLayout, GetKeyNameTextNamesKeysByScanCodeAndExtendedFlag) {
  struct Case {
    LONG lParam;
    const char* name;
  };
  // The value is laid out like the lParam of a key message, with the scan code from bit 16 up. Bit
  // 25 asks for a name that ignores left and right, which turns "Right Shift" into "Shift".
  constexpr LONG kExtended = 1 << 24, kEitherSide = 1 << 25;
  const Case cases[] = {
      {0x1E << 16, "A"},
      {0x02 << 16, "1"},
      {0x27 << 16, ";"},
      {0x01 << 16, "Esc"},
      {0x1C << 16, "Enter"},
      {(0x1C << 16) | kExtended, "Num Enter"},
      {0x47 << 16, "Num 7"},
      {(0x47 << 16) | kExtended, "Home"},
      {0x36 << 16, "Right Shift"},
      {(0x36 << 16) | kEitherSide, "Shift"},
      {(0x1D << 16) | kExtended, "Right Ctrl"},
      {(0x1D << 16) | kExtended | kEitherSide, "Ctrl"},
      {0x3B << 16, "F1"},
      {0x58 << 16, "F12"},
      {0x39 << 16, "Space"},
      {0x7E << 16, ""},
  };
  for (const Case& c : cases) {
    // The buffer starts filled so that the nameless key 0x7E has to overwrite it with an empty
    // string to pass.
    char name[32] = "unchanged";
    const int length = GetKeyNameTextA(c.lParam, name, sizeof name);
    EXPECT_STREQ(name, c.name) << std::hex << c.lParam;
    EXPECT_EQ(length, int(std::string(c.name).size()));
  }
  // Four bytes leave room for three characters and the terminator, and the result counts the
  // three.
  char small[4];
  EXPECT_EQ(GetKeyNameTextA(0x3A << 16, small, sizeof small), 3);  // "Caps Lock", cut
  EXPECT_STREQ(small, "Cap");
}

}  // namespace
}  // namespace quenkar::test_support
