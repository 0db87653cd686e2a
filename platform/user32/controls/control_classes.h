// The layer's own controls and dialog class, registered with the predefined classes.
#pragma once

namespace quenkar::layer {

void RegisterButtonClass();     // "Button"
void RegisterStaticClass();     // "Static"
void RegisterScrollBarClass();  // "ScrollBar"
void RegisterDialogClass();     // "#32770", the class of message boxes

}  // namespace quenkar::layer
