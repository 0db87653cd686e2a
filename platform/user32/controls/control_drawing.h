// How the layer's Button and Static controls look, drawn into a DC from a description of the
// control; the WM_PAINT handlers fill the description from the window.
#pragma once

#include <string>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct ButtonLook {
  enum class Kind { Push, CheckBox, RadioButton, GroupBox };
  Kind kind = Kind::Push;
  bool defaultButton = false;  // the black frame of the button Enter presses
  bool pushed = false;
  bool focused = false;
  bool checked = false;
  bool indeterminate = false;
  bool enabled = true;
  bool multiline = false;
  bool noPrefix = false;
  std::string text;
  HFONT font = nullptr;
};

// Draws the whole control into `client` (client coordinates of its DC).
void DrawButton(HDC hdc, const RECT& client, const ButtonLook& look);

struct StaticLook {
  enum class Kind {
    Text,
    Icon,
    BlackRect,
    GrayRect,
    WhiteRect,
    BlackFrame,
    GrayFrame,
    WhiteFrame,
    EtchedHorizontal,
    EtchedVertical,
    EtchedFrame
  };
  Kind kind = Kind::Text;
  enum class Align { Left, Center, Right };
  Align align = Align::Left;
  bool wordWrap = true;
  bool noPrefix = false;
  bool centerVertically = false;
  bool endEllipsis = false;
  bool enabled = true;
  std::string text;
  HFONT font = nullptr;
  HICON icon = nullptr;
  HBRUSH background = nullptr;  // from the parent's WM_CTLCOLORSTATIC; null: none painted
};

void DrawStatic(HDC hdc, const RECT& client, const StaticLook& look);

}  // namespace quenkar::layer
