/*
 * Plain lookups turn X keysyms and key codes into Windows virtual keys and set-1 scan codes,
 * keeping no state between calls. Runs of consecutive codes are mapped by arithmetic, the
 * remaining keys by a linear search of small constant tables. Keyboard::Translate tries the keysym
 * first and falls back on the key's position when that gives 0. A key without a mapping is no
 * error: it yields 0 or an empty ScanCode.
 */
#include "platform/display/x11/x11_key_codes.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <utility>

namespace quenkar::layer::x11 {

namespace {

constexpr xkb_keycode_t kEvdevOffset = 8;

// Several keysyms may share a virtual key: left and right Shift both give 0x10, and KP_Home gives
// 0x24 just like Home. The scan code still tells the last two apart, as only Home's 0x47 is marked
// extended.
constexpr std::pair<xkb_keysym_t, std::uint8_t> kKeysyms[] = {
    {XKB_KEY_BackSpace, 0x08},    {XKB_KEY_Tab, 0x09},
    {XKB_KEY_ISO_Left_Tab, 0x09}, {XKB_KEY_Clear, 0x0C},
    {XKB_KEY_Return, 0x0D},       {XKB_KEY_Shift_L, 0x10},
    {XKB_KEY_Shift_R, 0x10},      {XKB_KEY_Control_L, 0x11},
    {XKB_KEY_Control_R, 0x11},    {XKB_KEY_Alt_L, 0x12},
    {XKB_KEY_Alt_R, 0x12},        {XKB_KEY_Meta_L, 0x12},
    {XKB_KEY_Meta_R, 0x12},       {XKB_KEY_ISO_Level3_Shift, 0xA5},
    {XKB_KEY_Pause, 0x13},        {XKB_KEY_Caps_Lock, 0x14},
    {XKB_KEY_Escape, 0x1B},       {XKB_KEY_space, 0x20},
    {XKB_KEY_Prior, 0x21},        {XKB_KEY_Next, 0x22},
    {XKB_KEY_End, 0x23},          {XKB_KEY_Home, 0x24},
    {XKB_KEY_Left, 0x25},         {XKB_KEY_Up, 0x26},
    {XKB_KEY_Right, 0x27},        {XKB_KEY_Down, 0x28},
    {XKB_KEY_Select, 0x29},       {XKB_KEY_Print, 0x2C},
    {XKB_KEY_Insert, 0x2D},       {XKB_KEY_Delete, 0x2E},
    {XKB_KEY_Help, 0x2F},         {XKB_KEY_Super_L, 0x5B},
    {XKB_KEY_Super_R, 0x5C},      {XKB_KEY_Menu, 0x5D},
    {XKB_KEY_KP_Multiply, 0x6A},  {XKB_KEY_KP_Add, 0x6B},
    {XKB_KEY_KP_Separator, 0x6C}, {XKB_KEY_KP_Subtract, 0x6D},
    {XKB_KEY_KP_Decimal, 0x6E},   {XKB_KEY_KP_Divide, 0x6F},
    {XKB_KEY_KP_Enter, 0x0D},     {XKB_KEY_KP_Insert, 0x2D},
    {XKB_KEY_KP_End, 0x23},       {XKB_KEY_KP_Down, 0x28},
    {XKB_KEY_KP_Next, 0x22},      {XKB_KEY_KP_Left, 0x25},
    {XKB_KEY_KP_Begin, 0x0C},     {XKB_KEY_KP_Right, 0x27},
    {XKB_KEY_KP_Home, 0x24},      {XKB_KEY_KP_Up, 0x26},
    {XKB_KEY_KP_Prior, 0x21},     {XKB_KEY_KP_Delete, 0x2E},
    {XKB_KEY_Num_Lock, 0x90},     {XKB_KEY_Scroll_Lock, 0x91},
};

// US positions by evdev code: the digit row and the punctuation keys.
constexpr std::pair<xkb_keycode_t, std::uint8_t> kPositions[] = {
    {2, '1'},   {3, '2'},   {4, '3'},   {5, '4'},   {6, '5'},   {7, '6'},   {8, '7'},   {9, '8'},
    {10, '9'},  {11, '0'},  {12, 0xBD}, {13, 0xBB}, {26, 0xDB}, {27, 0xDD}, {39, 0xBA}, {40, 0xDE},
    {41, 0xC0}, {43, 0xDC}, {51, 0xBC}, {52, 0xBE}, {53, 0xBF}, {86, 0xE2},
};

// Evdev codes beyond the range that equals set 1.
constexpr std::pair<xkb_keycode_t, ScanCode> kExtendedScanCodes[] = {
    {96, {0x1C, true}},  {97, {0x1D, true}},  {98, {0x35, true}},  {99, {0x37, true}},
    {100, {0x38, true}}, {102, {0x47, true}}, {103, {0x48, true}}, {104, {0x49, true}},
    {105, {0x4B, true}}, {106, {0x4D, true}}, {107, {0x4F, true}}, {108, {0x50, true}},
    {109, {0x51, true}}, {110, {0x52, true}}, {111, {0x53, true}}, {119, {0x45, false}},
    {125, {0x5B, true}}, {126, {0x5C, true}}, {127, {0x5D, true}},
};

}  // namespace

// Both letter cases give the capital's code, so XKB_KEY_c and XKB_KEY_C are both 0x43.
std::uint8_t VirtualKeyOfKeysym(xkb_keysym_t keysym) {
  if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z) return std::uint8_t('A' + (keysym - XKB_KEY_a));
  if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z) return std::uint8_t('A' + (keysym - XKB_KEY_A));
  if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) return std::uint8_t('0' + (keysym - XKB_KEY_0));
  // Keypad digits keep their own range: KP_7 gives 0x67, while the 7 of the digit row gives 0x37.
  if (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9) {
    return std::uint8_t(0x60 + (keysym - XKB_KEY_KP_0));
  }
  if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F24) {
    return std::uint8_t(0x70 + (keysym - XKB_KEY_F1));
  }
  for (const auto& [sym, vk] : kKeysyms) {
    if (sym == keysym) return vk;
  }
  return 0;
}

// The offset is added to the table's code rather than taken from `keycode`, so key codes below 8
// cannot wrap around and simply match nothing. X key code 10 is evdev 2 and gives '1', even on a
// layout where that key types an ampersand.
std::uint8_t VirtualKeyOfPosition(xkb_keycode_t keycode) {
  for (const auto& [evdev, vk] : kPositions) {
    if (evdev + kEvdevOffset == keycode) return vk;
  }
  return 0;
}

ScanCode ScanCodeOf(xkb_keycode_t keycode) {
  // The type is unsigned, so subtracting from a smaller key code would wrap to a huge number.
  if (keycode < kEvdevOffset) return {};
  const xkb_keycode_t evdev = keycode - kEvdevOffset;
  // X key code 38 is evdev 30 and gives 0x1E unchanged. Codes 84 and 85 are left out here and have
  // no table entry either, so they end as an empty ScanCode.
  if (evdev <= 88 && evdev != 84 && evdev != 85) return {std::uint8_t(evdev), false};
  for (const auto& [code, scan] : kExtendedScanCodes) {
    if (code == evdev) return scan;
  }
  return {};
}

}  // namespace quenkar::layer::x11
