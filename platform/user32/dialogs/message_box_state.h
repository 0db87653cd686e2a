// Message boxes: the log of every box shown and the boxes open now.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

// An answer given for the user: a button identifier, or kEscapeAnswer for "press Escape".
inline constexpr int kEscapeAnswer = -1;

struct MessageBoxRecord {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT flags = 0;
  int answer = 0;
};

// One box whose modal loop is running.
struct OpenMessageBox {
  HWND box = nullptr;
  std::vector<int> buttons;  // identifiers, left to right
  int defaultButton = 0;
  int escapeAnswer = 0;  // 0 when Escape and the close box do nothing
  int answer = 0;        // 0 while the box waits
};

struct MessageBoxState {
  std::vector<MessageBoxRecord> log;
  std::vector<OpenMessageBox> open;  // innermost last
};

}  // namespace quenkar::layer
