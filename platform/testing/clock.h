// The layer clock seen by tests: virtual time that a test advances, and what a retrieval does
// when it finds nothing to deliver.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/win32/base.h"

namespace quenkar::testing {

// Virtual (the default after ResetLayer) or real milliseconds. Switching keeps the reading.
void SetVirtualClock(bool on);
void AdvanceClock(DWORD milliseconds);

// Called when GetMessageA or PeekMessageA finds nothing to deliver; it may post messages,
// inject input, call PostQuitMessage or advance the clock. Empty to remove.
void SetIdleHook(std::function<void()> hook);

}  // namespace quenkar::testing
