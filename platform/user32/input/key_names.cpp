// What the US keyboard layout says about its keys: MapVirtualKeyA between virtual keys, scan
// codes and characters, VkKeyScanA from a character back to a key, GetKeyNameTextA's names.
#include <cctype>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/user32/input/key_characters.h"
#include "platform/user32/input/key_codes.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

constexpr UINT kExtendedPrefix = 0xE000;

bool IsGenericModifier(UINT vk) {
  return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

// The numeric keypad's Num Lock meanings share scan codes with the keys they stand in for.
bool IsKeypadNumber(UINT vk) {
  return (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) || vk == VK_DECIMAL;
}

// The key a scan code names; `sided` tells left from right Shift, Ctrl and Alt. Keys with and
// without the extended prefix are told apart where the layout does, like the two slashes.
UINT KeyForScan(UINT scan, bool extended, bool sided) {
  if (scan == 0x4C && !extended) return VK_CLEAR;  // keypad 5 without Num Lock
  UINT fallback = 0;
  for (UINT vk = 1; vk < 256; ++vk) {
    if (ScanCode(vk) != scan || IsKeypadNumber(vk) || (sided && IsGenericModifier(vk))) continue;
    const UINT key = sided ? vk : GenericKey(vk);
    if (IsExtendedKey(vk) == extended) return key;
    if (!fallback) fallback = key;
  }
  return fallback;
}

UINT MapKey(UINT code, UINT type) {
  switch (type) {
    case MAPVK_VK_TO_VSC:
      return ScanCode(code);
    case MAPVK_VK_TO_VSC_EX: {
      const UINT scan = ScanCode(code);
      return scan && IsExtendedKey(code) ? scan | kExtendedPrefix : scan;
    }
    case MAPVK_VSC_TO_VK:
      return code > 0xFF ? 0 : KeyForScan(code, false, false);
    case MAPVK_VSC_TO_VK_EX: {
      const bool extended = (code & 0xFF00) == kExtendedPrefix;
      if ((code & 0xFF00) && !extended) return 0;
      return KeyForScan(code & 0xFF, extended, true);
    }
    case MAPVK_VK_TO_CHAR: {
      const char c = CharacterForKey(code, {});
      return UINT(std::toupper(static_cast<unsigned char>(c)));
    }
    default:
      return 0;
  }
}

// VkKeyScan's shift states, in the order a character is looked for.
constexpr BYTE kShiftStates[] = {0, 1, 2, 3};

SHORT ScanCharacter(char ch) {
  for (BYTE state : kShiftStates) {
    const Modifiers m{(state & 1) != 0, (state & 2) != 0, false, false};
    for (UINT vk = 1; vk < 256; ++vk) {
      if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) continue;  // the keypad types what others do
      if (CharacterForKey(vk, m) == ch) return SHORT((state << 8) | vk);
    }
  }
  return -1;
}

struct KeyName {
  UINT scan;
  bool extended;
  const char* name;
};

constexpr KeyName kKeyNames[] = {
    {0x01, false, "Esc"},          {0x0E, false, "Backspace"},   {0x0F, false, "Tab"},
    {0x1C, false, "Enter"},        {0x1D, false, "Ctrl"},        {0x2A, false, "Shift"},
    {0x36, false, "Right Shift"},  {0x37, false, "Num *"},       {0x38, false, "Alt"},
    {0x39, false, "Space"},        {0x3A, false, "Caps Lock"},   {0x3B, false, "F1"},
    {0x3C, false, "F2"},           {0x3D, false, "F3"},          {0x3E, false, "F4"},
    {0x3F, false, "F5"},           {0x40, false, "F6"},          {0x41, false, "F7"},
    {0x42, false, "F8"},           {0x43, false, "F9"},          {0x44, false, "F10"},
    {0x45, false, "Pause"},        {0x46, false, "Scroll Lock"}, {0x47, false, "Num 7"},
    {0x48, false, "Num 8"},        {0x49, false, "Num 9"},       {0x4A, false, "Num -"},
    {0x4B, false, "Num 4"},        {0x4C, false, "Num 5"},       {0x4D, false, "Num 6"},
    {0x4E, false, "Num +"},        {0x4F, false, "Num 1"},       {0x50, false, "Num 2"},
    {0x51, false, "Num 3"},        {0x52, false, "Num 0"},       {0x53, false, "Num Del"},
    {0x54, false, "Sys Req"},      {0x57, false, "F11"},         {0x58, false, "F12"},
    {0x1C, true, "Num Enter"},     {0x1D, true, "Right Ctrl"},   {0x35, true, "Num /"},
    {0x37, true, "Prnt Scrn"},     {0x38, true, "Right Alt"},    {0x45, true, "Num Lock"},
    {0x46, true, "Break"},         {0x47, true, "Home"},         {0x48, true, "Up"},
    {0x49, true, "Page Up"},       {0x4B, true, "Left"},         {0x4D, true, "Right"},
    {0x4F, true, "End"},           {0x50, true, "Down"},         {0x51, true, "Page Down"},
    {0x52, true, "Insert"},        {0x53, true, "Delete"},       {0x5B, true, "Left Windows"},
    {0x5C, true, "Right Windows"}, {0x5D, true, "Application"},
};

// The key's name: the table's, or the character a typing key gives, as a capital.
bool NameOf(UINT scan, bool extended, char (&buffer)[2], const char*& name) {
  for (const KeyName& k : kKeyNames) {
    if (k.scan == scan && k.extended == extended) {
      name = k.name;
      return true;
    }
  }
  if (extended) return false;
  const char c = CharacterForKey(KeyForScan(scan, false, true), {});
  if (c <= ' ') return false;
  buffer[0] = char(std::toupper(static_cast<unsigned char>(c)));
  buffer[1] = '\0';
  name = buffer;
  return true;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

UINT WINAPI MapVirtualKeyA(UINT uCode, UINT uMapType) {
  const EntryCall entryCall("MapVirtualKeyA", uCode, uMapType);
  return MapKey(uCode, uMapType);
}

SHORT WINAPI VkKeyScanA(CHAR ch) {
  const EntryCall entryCall("VkKeyScanA", ch);
  return ScanCharacter(ch);
}

// lParam as WM_KEYDOWN carries it: the scan code in bits 16-23, the extended flag in bit 24,
// and in bit 25 "do not care" about left and right Shift and Ctrl.
int WINAPI GetKeyNameTextA(LONG lParam, LPSTR lpString, int cchSize) {
  const EntryCall entryCall("GetKeyNameTextA", lParam, lpString, cchSize);
  if (!lpString || cchSize <= 0) return Fail(ERROR_INVALID_PARAMETER, 0);
  UINT scan = (UINT(lParam) >> 16) & 0xFF;
  bool extended = (lParam >> 24) & 1;
  if ((lParam >> 25) & 1) {
    if (scan == 0x36) scan = 0x2A;
    if (scan == 0x1D) extended = false;
  }
  char buffer[2];
  const char* name = nullptr;
  if (!NameOf(scan, extended, buffer, name)) {
    lpString[0] = '\0';
    return 0;
  }
  const std::size_t copied = std::min<std::size_t>(std::strlen(name), std::size_t(cchSize) - 1);
  std::memcpy(lpString, name, copied);
  lpString[copied] = '\0';
  return int(copied);
}
}
