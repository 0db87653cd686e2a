#include "platform/display/display.h"

#include "platform/core/process.h"
#include "platform/display/open_display.h"

namespace quenkar::layer {

namespace {

// The display is attached to the process like a DLL, so that a reset closes it.
struct DisplayState {
  std::unique_ptr<Display> display;
};

}  // namespace

Display& GetDisplay() {
  DisplayState& state = DllState<DisplayState>();
  if (!state.display) state.display = OpenDisplay();
  return *state.display;
}

void ResetProcess(std::unique_ptr<Display> display) {
  ResetProcess();
  DllState<DisplayState>().display = std::move(display);
}

}  // namespace quenkar::layer
