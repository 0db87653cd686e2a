#include "platform/display/x11/x11_keyboard.h"

// The XKB protocol header names a member `explicit`, which C++ reserves. Clang warns about any
// macro named like a keyword; here that is the point.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>

#include "platform/core/windows_1252.h"
#include "platform/display/x11/x11_key_codes.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer::x11 {

namespace {

void SelectXkbEvents(xcb_connection_t* connection, std::int32_t device) {
  constexpr std::uint16_t kEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY |
                                    XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
  constexpr std::uint16_t kMapParts =
      XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
      XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
      XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
  constexpr std::uint16_t kStateDetails =
      XCB_XKB_STATE_PART_MODIFIER_BASE | XCB_XKB_STATE_PART_MODIFIER_LATCH |
      XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_BASE |
      XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
  xcb_xkb_select_events_details_t details{};
  details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
  details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
  details.affectState = kStateDetails;
  details.stateDetails = kStateDetails;
  xcb_xkb_select_events_aux(connection, xcb_xkb_device_spec_t(device), kEvents, 0, 0, kMapParts,
                            kMapParts, &details);
  // Held keys repeat as presses without releases in between, as Windows reports them.
  constexpr std::uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  std::free(xcb_xkb_per_client_flags_reply(
      connection,
      xcb_xkb_per_client_flags(connection, xcb_xkb_device_spec_t(device), kDetectable, kDetectable,
                               0, 0, 0),
      nullptr));
}

// Keys that type nothing on Windows even where the X keymap gives them a character (Delete).
bool TypesNothing(std::uint8_t vk) {
  return (vk >= 0x10 && vk <= 0x14) || (vk >= 0x21 && vk <= 0x2F) || (vk >= 0x5B && vk <= 0x5D) ||
         (vk >= 0x70 && vk <= 0x87) || vk == 0x90 || vk == 0x91;
}

bool IsKeypad(xkb_keysym_t keysym) {
  return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_9;
}

// Windows' AltGr is the right Alt key, wherever the X keymap puts the level-3 shift; it types
// nothing itself.
KeyInput AltGr(KeyInput key) {
  key.scanCode = 0x38;
  key.extended = true;
  key.altGr = true;
  return key;
}

}  // namespace

// Shift+Tab types a tab on Windows; its X symbol has no character.
unsigned char Keyboard::CharacterOf(xkb_keysym_t keysym, xcb_keycode_t keycode) const {
  if (keysym == XKB_KEY_ISO_Left_Tab) return '\t';
  return UnicodeToWindows1252(xkb_state_key_get_utf32(state_, keycode));
}

Keyboard::Keyboard(xcb_connection_t* connection) : connection_(connection) {
  if (!xkb_x11_setup_xkb_extension(
          connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &eventBase_, nullptr)) {
    return;
  }
  device_ = xkb_x11_get_core_keyboard_device_id(connection);
  if (device_ < 0) return;
  SelectXkbEvents(connection, device_);
  setUp_ = true;
  keymapStale_ = true;
}

Keyboard::~Keyboard() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

bool Keyboard::Ready() {
  if (keymapStale_) {
    keymapStale_ = false;
    LoadKeymap();
  }
  return state_ != nullptr;
}

void Keyboard::LoadKeymap() {
  if (!context_) context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!context_) return;
  xkb_keymap* keymap =
      xkb_x11_keymap_new_from_device(context_, connection_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return;
  xkb_state* state = xkb_x11_state_new_from_device(keymap, connection_, device_);
  if (!state) {
    xkb_keymap_unref(keymap);
    return;
  }
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = state;
}

bool Keyboard::HandleEvent(const xcb_generic_event_t& event) {
  if (!setUp_ || (event.response_type & 0x7f) != eventBase_) return false;
  // Every XKB event carries its kind in the second byte.
  const std::uint8_t kind = event.pad0;
  if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) {
    keymapStale_ = true;
  } else if (kind == XCB_XKB_STATE_NOTIFY && state_ && !keymapStale_) {
    const auto& s = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
    xkb_state_update_mask(state_, s.baseMods, s.latchedMods, s.lockedMods,
                          xkb_layout_index_t(s.baseGroup), xkb_layout_index_t(s.latchedGroup),
                          s.lockedGroup);
  }
  return true;
}

KeyInput Keyboard::Translate(xcb_keycode_t keycode, bool down) {
  Ready();
  KeyInput key;
  key.down = down;
  key.repeat = down && down_[keycode];
  down_[keycode] = down;
  const ScanCode scan = ScanCodeOf(keycode);
  key.scanCode = scan.code;
  key.extended = scan.extended;
  if (!state_) return key;

  // Letters and named keys by the layout's unshifted symbol; the keypad by its current one
  // (Num Lock decides between digits and movement); the digit row and punctuation by position.
  const xkb_keysym_t current = xkb_state_key_get_one_sym(state_, keycode);
  const xkb_keysym_t* syms = nullptr;
  const int count = xkb_keymap_key_get_syms_by_level(
      keymap_, keycode, xkb_state_key_get_layout(state_, keycode), 0, &syms);
  const xkb_keysym_t base = count > 0 ? syms[0] : XKB_KEY_NoSymbol;
  key.virtualKey = VirtualKeyOfKeysym(IsKeypad(current) ? current : base);
  if (base == XKB_KEY_ISO_Level3_Shift) return AltGr(key);
  if (key.virtualKey == 0) key.virtualKey = VirtualKeyOfPosition(keycode);
  if (down && !TypesNothing(key.virtualKey)) key.character = CharacterOf(current, keycode);
  return key;
}

std::vector<BYTE> Keyboard::ReleaseKeysUpIn(const std::uint8_t* keymap) {
  std::vector<BYTE> released;
  for (unsigned keycode = 8; keycode < 256; ++keycode) {
    if (!down_[keycode] || (keymap[keycode / 8] >> (keycode % 8) & 1)) continue;
    const KeyInput key = Translate(xcb_keycode_t(keycode), false);
    if (key.virtualKey) released.push_back(key.virtualKey);
    if (key.altGr) released.push_back(VK_LCONTROL);
  }
  return released;
}

}  // namespace quenkar::layer::x11
