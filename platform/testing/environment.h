// Resetting the layer and staging the screen for a test.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::testing {

// A fresh layer on a headless screen of 1280 x 1024 at 96 DPI, work area the whole screen.
void ResetLayer();

void SetScreenSize(int width, int height);  // also makes the work area the whole screen
void SetWorkArea(const RECT& area);
void SetDpi(int dpi);

}  // namespace quenkar::testing
