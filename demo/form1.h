// The demonstration's one global form.
#pragma once

#include "window/window.h"

namespace quenkar {

extern TForm Form1;

}  // namespace quenkar
