// The stock objects: made once per process, never destroyed.
#pragma once

#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// Creates the stock objects on first use.
void EnsureStockObjects();

HGDIOBJ StockObject(int index);
HBITMAP DefaultBitmap();

}  // namespace quenkar::layer
