/*
 * Answers questions about virtual keys from fixed rules and tables, keeping no state between
 * calls. A scan code comes from arithmetic for digits and F1 to F10, from the keyboard row for
 * letters, and from a table for the rest. The codes carry no extended prefix, so a caller that
 * must tell keys with the same code apart also needs the extended-key test.
 */
#include "platform/user32/input/key_codes.h"

#include <cstring>

#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

// Letters in the order they sit on the keyboard, one string per row. The embedded NUL ends a row,
// so a search stays within it.
constexpr char kLetterRows[] = "QWERTYUIOP\0ASDFGHJKL\0ZXCVBNM";

UINT LetterScanCode(UINT vk) {
  static constexpr UINT kRowStart[] = {0x10, 0x1E, 0x2C};
  const char* row = kLetterRows;
  for (UINT start : kRowStart) {
    // Neighbouring keys have neighbouring scan codes, so the column is added to the row's start:
    // 'S' is column 1 of the second row, giving 0x1E + 1 = 0x1F.
    if (const char* found = std::strchr(row, static_cast<int>(vk)))
      return start + static_cast<UINT>(found - row);
    row += std::strlen(row) + 1;
  }
  return 0;
}

struct ScanEntry {
  UINT virtualKey;
  UINT scanCode;
};

// Searched by virtual key, so several keys may share a scan code, as Home and keypad 7 do.
constexpr ScanEntry kScanCodes[] = {
    {VK_ESCAPE, 0x01},   {VK_OEM_MINUS, 0x0C}, {VK_OEM_PLUS, 0x0D},   {VK_BACK, 0x0E},
    {VK_TAB, 0x0F},      {VK_OEM_4, 0x1A},     {VK_OEM_6, 0x1B},      {VK_RETURN, 0x1C},
    {VK_CONTROL, 0x1D},  {VK_LCONTROL, 0x1D},  {VK_RCONTROL, 0x1D},   {VK_OEM_1, 0x27},
    {VK_OEM_7, 0x28},    {VK_OEM_3, 0x29},     {VK_SHIFT, 0x2A},      {VK_LSHIFT, 0x2A},
    {VK_OEM_5, 0x2B},    {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},
    {VK_DIVIDE, 0x35},   {VK_RSHIFT, 0x36},    {VK_MULTIPLY, 0x37},   {VK_MENU, 0x38},
    {VK_LMENU, 0x38},    {VK_RMENU, 0x38},     {VK_SPACE, 0x39},      {VK_CAPITAL, 0x3A},
    {VK_NUMLOCK, 0x45},  {VK_SCROLL, 0x46},    {VK_HOME, 0x47},       {VK_NUMPAD7, 0x47},
    {VK_UP, 0x48},       {VK_NUMPAD8, 0x48},   {VK_PRIOR, 0x49},      {VK_NUMPAD9, 0x49},
    {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},      {VK_NUMPAD4, 0x4B},    {VK_NUMPAD5, 0x4C},
    {VK_RIGHT, 0x4D},    {VK_NUMPAD6, 0x4D},   {VK_ADD, 0x4E},        {VK_END, 0x4F},
    {VK_NUMPAD1, 0x4F},  {VK_DOWN, 0x50},      {VK_NUMPAD2, 0x50},    {VK_NEXT, 0x51},
    {VK_NUMPAD3, 0x51},  {VK_INSERT, 0x52},    {VK_NUMPAD0, 0x52},    {VK_DELETE, 0x53},
    {VK_DECIMAL, 0x53},  {VK_F11, 0x57},       {VK_F12, 0x58},        {VK_LWIN, 0x5B},
    {VK_RWIN, 0x5C},     {VK_APPS, 0x5D},
};

}  // namespace

UINT GenericKey(UINT vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

UINT ScanCode(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return LetterScanCode(vk);
  if (vk >= '1' && vk <= '9') return 0x02 + vk - '1';
  // On the keyboard 0 follows 9, whose code is 0x02 + 8 = 0x0A, although its character comes
  // before '1'.
  if (vk == '0') return 0x0B;
  if (vk >= VK_F1 && vk <= VK_F10) return 0x3B + vk - VK_F1;
  for (const ScanEntry& entry : kScanCodes)
    if (entry.virtualKey == vk) return entry.scanCode;
  return 0;
}

// Separates keys to which ScanCode gives the same number: VK_DIVIDE and VK_OEM_2 are both 0x35,
// but only the first is extended.
bool IsExtendedKey(UINT vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_DIVIDE:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

bool IsToggleKey(UINT vk) {
  return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL;
}

UINT ButtonKey(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return VK_LBUTTON;
    case MouseButton::Right:
      return VK_RBUTTON;
    case MouseButton::Middle:
      return VK_MBUTTON;
    case MouseButton::X1:
      return VK_XBUTTON1;
    case MouseButton::X2:
      return VK_XBUTTON2;
  }
  return VK_LBUTTON;
}

}  // namespace quenkar::layer
