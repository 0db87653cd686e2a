// What tests observe: every message a window procedure receives, its result, and the Win32 calls
// the layer chooses to trace. Off unless a test turns it on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct JournalEntry {
  enum class Kind { Message, Result, Call };
  Kind kind = Kind::Message;
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  int depth = 0;     // nesting of window-procedure calls, 0 for the outermost
  std::string call;  // for calls: the function name, then its arguments
};

struct Journal {
  bool recording = false;
  std::vector<JournalEntry> entries;
  std::function<void(const JournalEntry&)> observer;
  int depth = 0;

  void Record(JournalEntry entry) {
    if (observer) observer(entry);
    if (recording) entries.push_back(std::move(entry));
  }
  bool Active() const { return recording || observer; }
};

}  // namespace quenkar::layer
