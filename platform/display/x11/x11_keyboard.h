// The server's keyboard through xkbcommon: its keymap and modifier state follow the server's
// XKB notifications, and each key event becomes a virtual key, scan code and character.
#pragma once

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <bitset>
#include <vector>

#include "platform/display/display_events.h"

namespace quenkar::layer::x11 {

class Keyboard {
 public:
  explicit Keyboard(xcb_connection_t* connection);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // The keymap is read at the first key that needs it, not at start: reading it takes the
  // server a hundred requests, and a program nobody types into keeps most of xkbcommon's pages
  // out of memory. False when the server's keyboard cannot be read.
  bool Ready();

  // Takes XKB notifications (keymap or state changed); false for any other event.
  bool HandleEvent(const xcb_generic_event_t& event);
  KeyInput Translate(xcb_keycode_t keycode, bool down);
  // The keys held as far as our events said but up in the server's keymap (32 bytes, a bit a
  // keycode), now marked released; their virtual keys.
  std::vector<BYTE> ReleaseKeysUpIn(const std::uint8_t* keymap);

 private:
  void LoadKeymap();
  unsigned char CharacterOf(xkb_keysym_t keysym, xcb_keycode_t keycode) const;

  xcb_connection_t* connection_;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  std::int32_t device_ = -1;
  std::uint8_t eventBase_ = 0;
  bool setUp_ = false;        // XKB events are selected
  bool keymapStale_ = false;  // the server's keymap changed since it was read, or was never read
  std::bitset<256> down_;
};

}  // namespace quenkar::layer::x11
