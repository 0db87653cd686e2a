// The thread's message queue: posted messages, input, timers, quit state and key state.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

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

// The window TrackMouseEvent watches for the cursor leaving its client or non-client area.
struct LeaveWatch {
  HWND hwnd = nullptr;
  bool nonClient = false;
};

struct QueueState {
  std::deque<MSG> posted;
  bool quitPending = false;
  int quitCode = 0;

  std::deque<InputEvent> input;  // raw events, converted when a retrieval reaches them
  std::deque<MSG> converted;     // converted input that a filter has not taken yet

  std::vector<Timer> timers;
  UINT_PTR lastThreadTimerId = 0;

  DWORD lastMessageTime = 0;
  POINT lastMessagePos{};

  POINT cursor{};
  std::array<BYTE, 256> keyState{};       // as far as the retrieved input says
  std::array<BYTE, 256> asyncKeyState{};  // as injected
  // What the keyboard said each key typed at its last press, by scan code (bit 8: extended), for
  // TranslateMessage; -1 where it said nothing.
  std::array<short, 512> typedCharacters = MakeUnknownCharacters();
  LastPress lastPress;
  LeaveWatch leave;
};

}  // namespace quenkar::layer
