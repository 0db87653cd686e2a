// GDI's process state: stock objects, the system colour brushes and the screen's own pixels.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/surface.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

class FontEngine;

struct GdiState {
  bool stockReady = false;
  std::array<HGDIOBJ, 20> stock{};  // by GetStockObject index; gaps stay null
  HBITMAP defaultBitmap = nullptr;  // the 1x1 monochrome bitmap of a fresh memory DC
  std::array<HBRUSH, 31> sysColorBrushes{};
  std::size_t stockHandles = 0;  // of the handles held, those of stock objects (outside the quota)
  Surface screen;                // what GetDC(NULL) draws on: the desktop under the windows
  std::shared_ptr<FontEngine> fonts;  // realised fonts, made on first use of text
  // The last brush deleted, kept for the next one made: a canvas recolours its brush by
  // deleting it and creating another, often once for each thing it draws.
  std::unique_ptr<BrushObject> spareBrush;
  // The DIB sections entry points running now use (some perhaps deleted since): their bits are
  // written back as those return. Room for the handle quota is made with the first section,
  // so that a lookup lists one without allocating.
  std::vector<HBITMAP> dibSectionsInUse;
};

GdiState& Gdi();

}  // namespace quenkar::layer
