// A DIB section's own memory, which the program reads and writes through a pointer while GDI
// draws on the bitmap's surface, and the sync that keeps the two in step. Windows promises the
// bits only after GdiFlush; here they are current as every entry point returns.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi32/objects/pixel_rows.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct BitmapObject;

struct DibSection {
  BITMAPINFOHEADER header{};          // as GetObjectA reports it: biSizeImage filled
  ChannelMasks bitfields;             // dsBitfields: the masks the rows are read with
  std::vector<std::uint32_t> colors;  // the colour table as surface pixels; 1, 4 and 8 bits
  RowFormat format;                   // its table is `colors`
  long long stride = 0;               // bytes a row, DWORD-aligned
  bool bottomUp = true;
  BYTE* bits = nullptr;  // the program's, zeroed at creation
  // 32-bit top-down BI_RGB bits are the surface's own pixels, lent to it: nothing to sync.
  bool sharedWithSurface = false;
  std::unique_ptr<BYTE[]> storage;   // the bits, when not shared
  std::unique_ptr<BYTE[]> lastSeen;  // the bits as the last sync left them
  // The surface as the last sync left it, rows in the order of the bits: what tells GDI's
  // changes without decoding. 32-bit BI_RGB rows need none, their bits being surface pixels.
  std::vector<std::uint32_t> shown;
  std::vector<std::uint32_t> decoded;  // one row, for the sync
  HBITMAP handle = nullptr;
  unsigned long long syncedIn = 0;  // the entry point that synced it last
  int listedAt = 0;                 // the shallowest entry depth using it; 0 when none is
  // Where GDI's changes are looked for as a call returns. Drawing reports the surface rows it
  // touched; any other use may change any row, until the entry point that made it returns.
  int drawnTop = 0;
  int drawnBottom = 0;
  int anyRowUntil = 0;  // the shallowest entry depth of such a use; 0 when none runs
};

// Whose changes a sync looks for: the program's, as GDI is about to use the bitmap, or GDI's,
// as an entry point that used it returns. Neither can write while the other is running but
// through callbacks, and a change not looked for is merged by the next sync that does.
enum class DibChanges { Program, Gdi };

// Brings the bits and the surface together in the rows `side` changed. Pixels the program
// changed since the last sync go to the surface; pixels GDI changed go to the bits (and back
// to the surface as the bits hold them: nearest table colour, fewer bits of a channel). The
// program wins where both did. GDI's side looks only at the rows drawing reported, unless a
// use that reports nothing has run since.
void SyncDibSection(BitmapObject& bitmap, DibChanges side) noexcept;

// Decodes every row of the bits onto the surface: at creation and after the colour table
// changed.
void DecodeDibSection(BitmapObject& bitmap) noexcept;

// How GDI is about to use a bitmap: in any way, or drawing through a canvas, which reports
// the rows it touches (AddDamage).
enum class BitmapUse { Any, ReportedDrawing };

// A lookup of a bitmap for GDI's use: a DIB section is synced once an entry point, and its
// bits written back as the entry point that first used it returns.
void NoteBitmapUse(BitmapObject& bitmap, BitmapUse use = BitmapUse::Any) noexcept;

// Drawing changed surface rows [top, bottom) of the section.
void NoteRowsDrawn(DibSection& dib, int top, int bottom) noexcept;

}  // namespace quenkar::layer
