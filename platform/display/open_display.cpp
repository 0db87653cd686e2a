#include "platform/display/open_display.h"

#include "platform/display/headless_display.h"

namespace quenkar::layer {

std::unique_ptr<Display> OpenDisplay() {
  return std::make_unique<HeadlessDisplay>();
}

}  // namespace quenkar::layer
