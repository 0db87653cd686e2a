#include "platform/display/headless_display.h"

#include <chrono>
#include <thread>

namespace quenkar::layer {

bool HeadlessDisplay::WaitForEvents(int timeoutMs) {
  // No input ever arrives here, so waiting is sleeping until the caller's next deadline.
  if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
  return true;
}

}  // namespace quenkar::layer
