// Where the parts of a message box go: the classic geometry, icon 32 x 32 at the left, the text
// beside it, push buttons of 75 x 23 centred in a row at the bottom.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct MessageBoxLayout {
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT window{};  // screen coordinates
  bool hasIcon = false;
  RECT icon{};  // client coordinates of the box, like the rest
  RECT text{};
  std::vector<RECT> buttons;  // left to right
};

MessageBoxLayout LayOutMessageBox(std::string_view text, UINT flags, size_t buttonCount,
                                  const RECT& workArea);

// The text's size in the box's font, wrapped to `maxWidth`.
SIZE MeasureMessageText(std::string_view text, int maxWidth);

}  // namespace quenkar::layer
