// The buttons of each message-box type and what Escape answers.
#pragma once

#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct MessageBoxButton {
  int id;
  const char* label;  // "&" marks the mnemonic
};

struct MessageBoxButtonSet {
  std::vector<MessageBoxButton> buttons;
  int escapeAnswer;  // 0: Escape and the close box do nothing
};

// False for a type beyond MB_CANCELTRYCONTINUE.
bool ButtonSetFor(UINT flags, MessageBoxButtonSet& set);

// The identifier Enter presses at first: MB_DEFBUTTONn, or the first button beyond the count.
int DefaultButtonFor(UINT flags, const MessageBoxButtonSet& set);

}  // namespace quenkar::layer
