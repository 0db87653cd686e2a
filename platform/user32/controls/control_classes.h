// Family header of the registration of the layer's own controls, each in its class's file in
// this folder (button_class.cpp, static_class.cpp, scroll_bar_class.cpp).
#pragma once

namespace quenkar::layer {

void RegisterButtonClass();     // "Button"
void RegisterStaticClass();     // "Static"
void RegisterScrollBarClass();  // "ScrollBar"

}  // namespace quenkar::layer
