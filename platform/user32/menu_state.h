// Menus live in the handle table; this is what the thread keeps besides them.
#pragma once

namespace quenkar::layer {

struct MenuState {};

}  // namespace quenkar::layer
