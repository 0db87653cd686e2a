// The "#32770" dialog class, registered with the predefined classes.
#pragma once

namespace quenkar::layer {

void RegisterDialogClass();  // "#32770", the class of message boxes

}  // namespace quenkar::layer
