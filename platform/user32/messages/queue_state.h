// The thread's message queue: posted messages, input, timers, quit state, key state, the clock
// and the message boxes that are open.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/user32/dialogs/message_box_state.h"
#include "platform/user32/input/input_event.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

struct Timer {
  HWND hwnd = nullptr;  // null for a thread timer
  UINT_PTR id = 0;
  UINT period = 0;
  std::uint64_t due = 0;  // clock milliseconds
  TIMERPROC procedure = nullptr;
};

struct ClockState {
  bool isVirtual = false;  // tests run on a clock that moves only when told to
  std::uint64_t virtualNow = 0;
};

// The previous button press, for telling double clicks apart.
struct LastPress {
  HWND hwnd = nullptr;
  UINT button = 0;  // the button's client down message
  bool client = true;
  std::uint64_t time = 0;
  POINT point{};
  bool wasDoubleClick = false;
};

inline std::array<short, 512> MakeUnknownCharacters() {
  std::array<short, 512> characters;
  characters.fill(-1);
  return characters;
}

struct QueueState {
  std::deque<MSG> posted;
  bool quitPending = false;
  int quitCode = 0;

  std::deque<InputEvent> input;  // raw events, converted when a retrieval reaches them
  std::deque<MSG> converted;     // converted input that a filter has not taken yet

  std::vector<Timer> timers;
  UINT_PTR lastThreadTimerId = 0;

  ClockState clock;
  std::function<void()> idleHook;

  DWORD lastMessageTime = 0;
  POINT lastMessagePos{};

  POINT cursor{};
  std::array<BYTE, 256> keyState{};       // as far as the retrieved input says
  std::array<BYTE, 256> asyncKeyState{};  // as injected
  // What the keyboard said each key typed at its last press, by scan code (bit 8: extended), for
  // TranslateMessage; -1 where it said nothing.
  std::array<short, 512> typedCharacters = MakeUnknownCharacters();
  LastPress lastPress;

  MessageBoxState messageBoxes;
};

}  // namespace quenkar::layer
