/*
 * Rebuilds the process state around a new headless display with virtual time, then lets tests
 * change that display's size, work area and DPI.
 */
#include "platform/testing/environment.h"

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace quenkar::testing {

namespace {

// The reference cast throws std::bad_cast when the current display is not a headless one.
layer::HeadlessDisplay& Headless() {
  return dynamic_cast<layer::HeadlessDisplay&>(layer::GetDisplay());
}

}  // namespace

void ResetLayer() {
  layer::ResetProcess(std::make_unique<layer::HeadlessDisplay>());
  layer::GetProcess().clock.isVirtual = true;  // tests decide when time passes
}

void SetScreenSize(int width, int height) {
  Headless().SetScreenSize({width, height});
  Headless().SetWorkArea({0, 0, width, height});
}

void SetWorkArea(const RECT& area) {
  Headless().SetWorkArea(area);
}

void SetDpi(int dpi) {
  Headless().SetDpi(dpi);
}

}  // namespace quenkar::testing
