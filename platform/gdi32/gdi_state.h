// GDI's process state: stock objects and the font engine's caches.
#pragma once

namespace quenkar::layer {

struct GdiState {};

}  // namespace quenkar::layer
